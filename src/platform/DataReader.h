#pragma once
// Checked reading of the game's data files (maps, templates, animators, string tables). Every
// getter refuses a missing, ill-typed or out-of-bounds value by throwing DataReader::Refused with
// the value's path ("towers.CANNON_TOWER.fireRate must be a number above 0"); a file's loader
// catches it once and puts the file's name in front, so bad content is reported at load, never
// discovered in play. Numbers are checked before they are narrowed: 4294967297 is refused as too
// large, never read as 1, and 1e39 is refused rather than read as an infinite float.
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace nk {

// The values a number may take: Above(0), AtLeast(1), Range(1, 64), AnyNumber().
struct Bound {
  double low;
  double high;
  bool lowIncluded;

  bool Admits(double value) const;
  // Whether the bound has an upper end of its own.
  bool Ranged() const;
  // "above 0", "at least 1", "from 1 to 64"
  std::string Describe() const;
};
Bound Above(double low);
Bound AtLeast(double low);
Bound Range(double low, double high);
Bound AnyNumber();

class DataReader {
 public:
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // Deeper documents are refused before they are parsed: the readers of nested layers and the
  // library's own copies and comparisons walk them by recursion.
  static constexpr int kMaxNesting = 64;

  // `path` names the object in messages; empty for the file's root.
  DataReader(const nlohmann::json& object, std::string path);

  DataReader Object(const std::string& key) const;
  std::string Text(const std::string& key) const;
  // A finite number that fits a float.
  float Number(const std::string& key, Bound bound) const;
  // A whole number that fits an int.
  int Whole(const std::string& key, Bound bound) const;
  bool Flag(const std::string& key) const;
  // The file's "version": a whole number of at least 1 that must be `expected`.
  void Version(int expected) const;
  Color Colour(const std::string& key) const;
  Vec2 Point(const std::string& key) const;
  // An array of at least `minSize` entries.
  const nlohmann::json& List(const std::string& key, size_t minSize) const;
  bool Has(const std::string& key) const { return object_->contains(key); }

  // The message path of `key` inside this object, and of entry `i` of a list.
  std::string Name(const std::string& key) const;
  static std::string At(const std::string& list, size_t i);
  const nlohmann::json& raw() const { return *object_; }
  const std::string& path() const { return path_; }

  // The same checks for a value found elsewhere (a list entry), named by `where`.
  static std::string TextAt(const nlohmann::json& value, const std::string& where);
  static float NumberAt(const nlohmann::json& value, const std::string& where, Bound bound);
  static int WholeAt(const nlohmann::json& value, const std::string& where, Bound bound);
  static Vec2 PointAt(const nlohmann::json& value, const std::string& where);

  // A document from text, refused when it is not JSON or nests too deep.
  static nlohmann::json Parse(const std::string& text);
  // A document from a file, refused when the file cannot be read or Parse refuses it.
  static nlohmann::json ReadFile(const std::string& path);

  // While one lives, the path of every file ReadFile opens, in order: how a test sees what a
  // whole flow (a stage start) reads. Logs nest; the newest one hears of the reads.
  class FileLog {
   public:
    FileLog();
    ~FileLog();
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    const std::vector<std::string>& paths() const { return paths_; }

   private:
    friend class DataReader;
    std::vector<std::string> paths_;
    FileLog* outer_;
  };

 private:
  const nlohmann::json& Required(const std::string& key) const;

  const nlohmann::json* object_;
  std::string path_;
};

// Runs `make`, a read of one data file; any refusal becomes the result's error with the file's
// path in front. Result is {std::optional<T> value, std::string error}.
template <class Result, class Make>
Result ReadOrRefuse(const std::string& path, Make make) {
  try {
    return {make(), ""};
  } catch (const std::exception& e) {
    return {std::nullopt, path + ": " + e.what()};
  }
}

// Reads the data file at `path` and hands its document to `read`.
template <class Result, class Reader>
Result LoadDataFile(const std::string& path, Reader read) {
  return ReadOrRefuse<Result>(path, [&] { return read(DataReader::ReadFile(path)); });
}

// The same for a file's text already in memory; `path` only names it.
template <class Result, class Reader>
Result LoadDataText(const std::string& text, const std::string& path, Reader read) {
  return ReadOrRefuse<Result>(path, [&] { return read(DataReader::Parse(text)); });
}

}  // namespace nk

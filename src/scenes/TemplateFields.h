#pragma once
// Checked reading of one object of a template file (assets/templates/*.json). Every getter
// refuses a missing or ill-typed value by throwing TemplateFields::Refused with the value's path
// ("towers.CANNON_TOWER.fireRate is missing"); the file's loader catches it once and prefixes the
// file name, so bad content is reported at load, never discovered in play.
#include <nlohmann/json.hpp>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/Math.h"

namespace nk {

class TemplateFields {
 public:
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // `path` names the object in messages; empty for the file's root.
  TemplateFields(const nlohmann::json& object, std::string path);

  // A nested object.
  TemplateFields Object(const std::string& key) const;
  std::string Text(const std::string& key) const;
  // A number above `min`, or at least `min` when `inclusive`.
  float Number(const std::string& key, float min, bool inclusive = false) const;
  int Whole(const std::string& key, int min) const;
  bool Flag(const std::string& key) const;
  Color Colour(const std::string& key) const;
  Vec2 Point(const std::string& key) const;
  // An array of at least `minSize` entries.
  const nlohmann::json& List(const std::string& key, size_t minSize) const;
  bool Has(const std::string& key) const { return object_->contains(key); }

  // The message path of `key` inside this object.
  std::string Name(const std::string& key) const;
  // A Vec2 from a [x, y] entry found at `where`.
  static Vec2 PointAt(const nlohmann::json& value, const std::string& where);
  const nlohmann::json& raw() const { return *object_; }

 private:
  const nlohmann::json& Required(const std::string& key) const;

  const nlohmann::json* object_;
  std::string path_;
};

// Reads a template file and hands its document to `read`; any refusal, or a file that cannot be
// read or is not JSON, becomes the result's error with the file's path in front.
template <class Result, class Reader>
Result LoadTemplateFile(const std::string& path, Reader read) {
  std::ifstream in(path);
  if (!in) return {std::nullopt, path + ": cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  const nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
  if (data.is_discarded()) return {std::nullopt, path + ": is not valid JSON"};
  try {
    return {read(data), ""};
  } catch (const std::runtime_error& e) {
    return {std::nullopt, path + ": " + e.what()};
  }
}

}  // namespace nk

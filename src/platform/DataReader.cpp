/*
 * Turns JSON into checked game values. A keyed getter fetches its member through Required and
 * builds the message path with Name; most then pass both to a static checker such as NumberAt,
 * which readers of list entries can call directly. A reader keeps only a pointer into the parsed
 * document, so that document must outlive the reader and those made from it by Object. Text comes
 * in through Parse, which ReadFile also uses once the file has passed its own checks.
 */
#include "platform/DataReader.h"

#include <string>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>

namespace nk {

using nlohmann::json;

namespace {

// The newest FileLog alive, if any.
DataReader::FileLog* currentLog = nullptr;

std::string Shown(double value) {
  std::ostringstream text;
  // Ten significant digits print the largest int in full, 2147483647; the stream's default of six
  // would give 2.14748e+09.
  text << std::setprecision(10) << value;
  return text.str();
}

// The deepest nesting of arrays and objects in a JSON text, brackets inside strings not counted.
int Nesting(const std::string& text) {
  // Bracket kinds are not matched against each other; unbalanced text is left for the parser to
  // refuse.
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and the brackets behind it stay uncounted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// The value as a 64-bit integer when it is one that fits; nullopt for fractions and giants.
std::optional<std::int64_t> Integer(const json& value) {
  // Must come before the signed test: the library also calls unsigned values integers, and reading
  // 2^63 as signed would turn it negative.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(n);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  // 3.0 ends here too, since the library stores it as a floating-point number.
  return std::nullopt;
}

}  // namespace

bool Bound::Admits(double value) const {
  return (lowIncluded ? value >= low : value > low) && value <= high;
}

// The largest float serves as the mark for "no upper end", so Above and AtLeast count as unranged.
bool Bound::Ranged() const { return high < std::numeric_limits<float>::max(); }

std::string Bound::Describe() const {
  if (Ranged()) return "from " + Shown(low) + " to " + Shown(high);
  return (lowIncluded ? "at least " : "above ") + Shown(low);
}

Bound Above(double low) { return {low, std::numeric_limits<float>::max(), false}; }
Bound AtLeast(double low) { return {low, std::numeric_limits<float>::max(), true}; }
Bound Range(double low, double high) { return {low, high, true}; }
Bound AnyNumber() { return AtLeast(-std::numeric_limits<float>::max()); }

DataReader::DataReader(const json& object, std::string path) : object_(&object), path_(std::move(path)) {
  if (!object.is_object()) throw Refused((path_.empty() ? "the file" : path_) + " must be an object");
}

DataReader DataReader::Object(const std::string& key) const { return {Required(key), Name(key)}; }

std::string DataReader::Text(const std::string& key) const { return TextAt(Required(key), Name(key)); }

float DataReader::Number(const std::string& key, Bound bound) const {
  return NumberAt(Required(key), Name(key), bound);
}

int DataReader::Whole(const std::string& key, Bound bound) const { return WholeAt(Required(key), Name(key), bound); }

void DataReader::Version(int expected) const {
  // Version 0 is refused by the bound, as not at least 1, before it is compared with the expected
  // number.
  if (Whole("version", AtLeast(1)) != expected) throw Refused("version must be " + std::to_string(expected));
}

bool DataReader::Flag(const std::string& key) const {
  const json& value = Required(key);
  if (!value.is_boolean()) throw Refused(Name(key) + " must be true or false");
  return value.get<bool>();
}

Color DataReader::Colour(const std::string& key) const {
  const json& value = Required(key);
  // The shape is checked as a whole first, so a short list or a text entry gets the message naming
  // all four parts.
  const bool fourNumbers = value.is_array() && value.size() == 4 &&
                           std::all_of(value.begin(), value.end(), [](const json& c) { return c.is_number(); });
  if (!fourNumbers) throw Refused(Name(key) + " must be [red, green, blue, opacity]");
  const std::string where = Name(key);
  const Bound unit = Range(0.0, 1.0);
  return {NumberAt(value[0], where, unit), NumberAt(value[1], where, unit), NumberAt(value[2], where, unit),
          NumberAt(value[3], where, unit)};
}

Vec2 DataReader::Point(const std::string& key) const { return PointAt(Required(key), Name(key)); }

const json& DataReader::List(const std::string& key, size_t minSize) const {
  const json& value = Required(key);
  if (!value.is_array() || value.size() < minSize) {
    throw Refused(Name(key) + " must be a list of at least " + std::to_string(minSize));
  }
  return value;
}

std::string DataReader::Name(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

std::string DataReader::At(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

std::string DataReader::TextAt(const json& value, const std::string& where) {
  // The type test has to come first, because get_ref throws the library's own exception on
  // anything but a string.
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    throw Refused(where + " must be a non-empty text");
  }
  return value.get<std::string>();
}

float DataReader::NumberAt(const json& value, const std::string& where, Bound bound) {
  if (!value.is_number()) throw Refused(where + " must be a number");
  const double number = value.get<double>();
  // Tested before the bound, so 1e39 under AtLeast(0) is reported as too large and not as failing
  // "at least 0".
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
    throw Refused(where + " is too large");
  }
  // The bound sees the double, before rounding: 1.00000001 is refused by Range(0, 1) although it
  // would narrow to 1.
  if (!bound.Admits(number)) throw Refused(where + " must be " + (bound.Ranged() ? "a number " : "") + bound.Describe());
  return static_cast<float>(number);
}

int DataReader::WholeAt(const json& value, const std::string& where, Bound bound) {
  constexpr double kLeast = std::numeric_limits<int>::min();
  constexpr double kMost = std::numeric_limits<int>::max();
  // The bound cut down to what an int holds. When the int's own minimum replaces a lower end, that
  // minimum is itself allowed, even if the original end was excluded.
  const Bound held{std::max(bound.low, kLeast), std::min(bound.high, kMost), bound.lowIncluded || bound.low < kLeast};
  const std::optional<std::int64_t> number = Integer(value);
  if (!number || !held.Admits(static_cast<double>(*number))) {
    // Under AtLeast(1), 4294967297 is told "from 1 to 2147483647", which shows the limit it broke,
    // while 0 is told "of at least 1".
    const bool outside = number && (*number < kLeast || *number > kMost);
    const Bound shown = outside ? held : bound;
    throw Refused(where + " must be a whole number " + (shown.Ranged() || !shown.lowIncluded ? "" : "of ") +
                  shown.Describe());
  }
  return static_cast<int>(*number);
}

Vec2 DataReader::PointAt(const json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 2) throw Refused(where + " must be [x, y]");
  return {NumberAt(value[0], where + "[0]", AnyNumber()), NumberAt(value[1], where + "[1]", AnyNumber())};
}

json DataReader::Parse(const std::string& text) {
  if (Nesting(text) > kMaxNesting) throw Refused("nests deeper than " + std::to_string(kMaxNesting) + " levels");
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    // A syntax error, or a number too large for a double (1e400); the library's message ends with
    // where and why: "parse error at line 3, column 7: ...".
    const std::string what = e.what();
    // Drops the library's bracketed error tag by starting after the first "] "; a message without
    // one is kept whole.
    throw Refused("is not valid JSON: " + what.substr(what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2));
  }
}

// The logs form a stack through outer_, so they must end in the reverse order of their making.
DataReader::FileLog::FileLog() : outer_(currentLog) { currentLog = this; }
DataReader::FileLog::~FileLog() { currentLog = outer_; }

json DataReader::ReadFile(const std::string& path) {
  // Noted before the checks, so a path that is then refused is listed as well.
  if (currentLog != nullptr) currentLog->paths_.push_back(path);
  // A map may name its tileset by any path; a device or a pipe there would be read forever.
  std::error_code error;
  // With the error code passed in, a failed query returns false instead of throwing a filesystem
  // exception, so a missing file is refused like a directory.
  if (!std::filesystem::is_regular_file(path, error)) throw Refused("cannot be read");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Refused("cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file arrives here as empty text, which Parse refuses as invalid JSON.
  return Parse(text.str());
}

const json& DataReader::Required(const std::string& key) const {
  const auto it = object_->find(key);
  // A key that is present with the value null is not missing; it is left to the caller's type
  // check.
  if (it == object_->end()) throw Refused(Name(key) + " is missing");
  return *it;
}

}  // namespace nk

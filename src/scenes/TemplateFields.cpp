/*
 * Reads typed values out of one JSON object and throws Refused when a value is absent, has the
 * wrong type or lies below its bound. The getters fetch their value through Required, test it, and
 * convert it only after the test has passed. Name supplies the dotted path used in the messages,
 * and Object hands that path on to a reader for a nested object.
 */
#include "scenes/TemplateFields.h"

#include <algorithm>
#include <sstream>

namespace nk {

using nlohmann::json;

namespace {

// Streams the number so that a bound reads as 0.5 in a message, where std::to_string would give
// 0.500000.
std::string Shown(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

// Keeps a pointer to the object, not a copy, so the JSON document must outlive this reader and the
// ones made by Object.
TemplateFields::TemplateFields(const json& object, std::string path) : object_(&object), path_(std::move(path)) {
  if (!object.is_object()) throw Refused((path_.empty() ? "the file" : path_) + " must be an object");
}

TemplateFields TemplateFields::Object(const std::string& key) const { return {Required(key), Name(key)}; }

std::string TemplateFields::Text(const std::string& key) const {
  const json& value = Required(key);
  if (!value.is_string() || value.get<std::string>().empty()) throw Refused(Name(key) + " must be a non-empty text");
  return value.get<std::string>();
}

float TemplateFields::Number(const std::string& key, float min, bool inclusive) const {
  const json& value = Required(key);
  if (!value.is_number()) throw Refused(Name(key) + " must be a number");
  const float number = value.get<float>();
  // With min 0, a value of 0 passes when inclusive and is otherwise refused with "must be above
  // 0".
  const bool fits = inclusive ? number >= min : number > min;
  if (!fits) throw Refused(Name(key) + " must be " + (inclusive ? "at least " : "above ") + Shown(min));
  return number;
}

int TemplateFields::Whole(const std::string& key, int min) const {
  const json& value = Required(key);
  if (!value.is_number_integer() || value.get<int>() < min) {
    throw Refused(Name(key) + " must be a whole number of at least " + std::to_string(min));
  }
  return value.get<int>();
}

bool TemplateFields::Flag(const std::string& key) const {
  const json& value = Required(key);
  if (!value.is_boolean()) throw Refused(Name(key) + " must be true or false");
  return value.get<bool>();
}

Color TemplateFields::Colour(const std::string& key) const {
  const json& value = Required(key);
  // The array test comes first because an object with four members also has size 4.
  const bool fourNumbers = value.is_array() && value.size() == 4 &&
                           std::all_of(value.begin(), value.end(), [](const json& c) { return c.is_number(); });
  if (!fourNumbers) throw Refused(Name(key) + " must be [red, green, blue, opacity]");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

Vec2 TemplateFields::Point(const std::string& key) const { return PointAt(Required(key), Name(key)); }

Vec2 TemplateFields::PointAt(const json& value, const std::string& where) {
  // The size is tested before the elements, since indexing a const array past its end is
  // undefined.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    throw Refused(where + " must be [x, y]");
  }
  return {value[0].get<float>(), value[1].get<float>()};
}

const json& TemplateFields::List(const std::string& key, size_t minSize) const {
  const json& value = Required(key);
  if (!value.is_array() || value.size() < minSize) {
    throw Refused(Name(key) + " must be a list of at least " + std::to_string(minSize));
  }
  return value;
}

// At the root the key stands alone; under the path "towers" the key "fireRate" becomes
// "towers.fireRate".
std::string TemplateFields::Name(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

const json& TemplateFields::Required(const std::string& key) const {
  const auto it = object_->find(key);
  if (it == object_->end()) throw Refused(Name(key) + " is missing");
  return *it;
}

}  // namespace nk

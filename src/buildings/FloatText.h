#pragma once
// A float as the game writes it in panels and saved lines: the general form with at most seven
// significant digits and a point as the separator whatever the device's language (350, 87.5,
// -3.5, 0.3333333).
#include <charconv>
#include <string>

namespace nk {

inline std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return std::string(buffer, result.ptr);
}

}  // namespace nk

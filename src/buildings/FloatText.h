#pragma once
// A float as the game writes it in panels and saved lines: the general form with at most seven
// significant digits and a point as the separator whatever the device's language (350, 87.5,
// -3.5, 0.3333333).
#include <algorithm>
#include <cstdio>
#include <string>

namespace nk {

inline std::string FloatText(float value) {
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  std::string text(buffer, static_cast<size_t>(length));
  // The C library writes the separator of the locale in force; the game's is always a point.
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace nk

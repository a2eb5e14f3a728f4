#pragma once
// A float or double read from text the way std::from_chars reads one: the plain or exponent form with an
// optional minus ("-3.5", ".5", "2e-3"), "inf" or "nan", a point as the separator whatever the
// locale, no plus sign or spaces, and the whole text or nothing. The browser build's C++ library
// has no floating from_chars, so both builds read them through these.
#include <optional>
#include <string_view>

namespace nk {

// The value, or none when the text is not a float or lies beyond a float's range.
std::optional<float> ParseFloatText(std::string_view text);
std::optional<double> ParseDoubleText(std::string_view text);

}  // namespace nk

#include "platform/FloatParse.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace nk {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool IsSpecial(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "inf" || lower == "infinity" || lower == "nan";
}

// Digits with at most one point and at least one digit, then an optional exponent with digits.
bool IsDecimal(std::string_view text) {
  size_t i = 0, digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i == text.size()) return true;
  if (text[i] != 'e' && text[i] != 'E') return false;
  if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t exponentStart = i;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
  }
  return i > exponentStart && i == text.size();
}

// The text in the form strtof and strtod read under the locale in force, or none.
std::optional<std::string> LocaleForm(std::string_view text) {
  const std::string_view magnitude = text.substr(text.starts_with('-') ? 1 : 0);
  if (!IsSpecial(magnitude) && !IsDecimal(magnitude)) return std::nullopt;
  std::string copy(text);
  if (const char point = *std::localeconv()->decimal_point; point != '.') {
    for (char& c : copy) c = c == '.' ? point : c;
  }
  return copy;
}

template <class Number, class Convert>
std::optional<Number> Read(std::string_view text, Convert convert) {
  const std::optional<std::string> form = LocaleForm(text);
  if (!form) return std::nullopt;
  errno = 0;
  const Number value = convert(form->c_str());
  // Out of range: from_chars refuses values that overflow or vanish to zero, not the tiny ones.
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return std::nullopt;
  return value;
}

}  // namespace

std::optional<float> ParseFloatText(std::string_view text) {
  return Read<float>(text, [](const char* form) { return std::strtof(form, nullptr); });
}

std::optional<double> ParseDoubleText(std::string_view text) {
  return Read<double>(text, [](const char* form) { return std::strtod(form, nullptr); });
}

}  // namespace nk

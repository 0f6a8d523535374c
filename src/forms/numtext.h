// Number text: strict parsing of decimal text, the game's fixed patterns, and plain text for computed numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The whole string must be a finite decimal number (optional sign, digits, one point, optional exponent).
std::optional<double> parseNumber(std::string_view text);

// Parses a field's text; a text that is not a number raises FieldError naming the field.
double toNumber(std::string_view text, std::string_view fieldName);

// Formats with one of the game's patterns: "#0", "0", "##0", "0.0", "##0.0", "##0.0#", "###.0".
// The value is first rounded to 15 significant digits, then halves round away from zero.
std::string formatNumber(double value, std::string_view pattern);

// A fraction to a whole number, halves to even (2.5 -> 2, 3.5 -> 4).
long long roundHalfEven(double value);

// Plain decimal text of a computed number: no grouping, at most 15 significant digits, no trailing zeros.
std::string plainText(double value);

}  // namespace forms

// Number text: the decimal parsing and pattern formatting that every field of the game goes through.
#include "forms/numtext.h"

#include "forms/assert.h"
#include "forms/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace forms {

std::optional<double> parseNumber(std::string_view text) {
    std::string_view body = text;
    bool signed_ = false;
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        signed_ = true;
    }
    if (body.empty() || body.front() == '+' || (body.front() == '-' && (signed_ || body.size() == 1))) {
        return std::nullopt;
    }
    // Whole numbers, most of what the fields hold, are read digit by digit: any whole number of up to
    // fifteen digits is exact in a double, so this is the value from_chars gives, "-0" as -0 too.
    constexpr std::size_t kExactDigits = 15;
    const bool negative = body.front() == '-';
    const std::string_view digits = body.substr(negative ? 1 : 0);
    if (digits.size() <= kExactDigits &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t whole = 0;
        for (char c : digits) {
            whole = whole * 10 + (c - '0');
        }
        const double value = static_cast<double>(whole);
        return negative ? -value : value;
    }
    // from_chars also reads "inf" and "nan"; a field of the game never holds them.
    for (char c : body) {
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) {
            return std::nullopt;
        }
    }
    double value = 0;
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double toNumber(std::string_view text, std::string_view fieldName) {
    if (auto value = parseNumber(text)) {
        return *value;
    }
    throw FieldError(std::string(fieldName) + " holds \"" + std::string(text) + "\", which is not a number");
}

namespace {

struct Pattern {
    int minimumIntegerDigits = 0;  // the '0's before the point
    int requiredDecimals = 0;      // the '0's after the point
    int optionalDecimals = 0;      // the '#'s after the point
};

Pattern parsePattern(std::string_view pattern) {
    Pattern result;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') {
            VELTRICK_ASSERT(!afterPoint);
            afterPoint = true;
        } else if (c == '0') {
            (afterPoint ? result.requiredDecimals : result.minimumIntegerDigits) += 1;
        } else if (c == '#') {
            if (afterPoint) {
                result.optionalDecimals += 1;
            }
        } else {
            VELTRICK_ASSERT(!"unsupported number pattern character");
        }
    }
    return result;
}

// A whole number below this in magnitude has at most 15 digits, so its text at 15 significant digits is
// its exact integer digits, with no exponent and no rounding.
constexpr double kWholeDigitsLimit = 1e15;

bool isShortWholeNumber(double value) {
    return std::fabs(value) < kWholeDigitsLimit && std::trunc(value) == value;
}

// The digits of a whole number that isShortWholeNumber() accepts, with a minus sign when negative.
std::string wholeNumberText(double value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    VELTRICK_ASSERT(error == std::errc{});
    return std::string(buffer, end);
}

// The magnitude as exact decimal digits: 15 significant digits, the point after `pointAt` of them.
struct Decimal {
    std::string digits;
    int pointAt = 0;
};

Decimal fifteenDigits(double magnitude) {
    // The same digits as printf's "%.14e": to_chars with a precision rounds exactly as printf does.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14);
    VELTRICK_ASSERT(error == std::errc{});
    *end = '\0';
    std::string_view text(buffer, end);
    std::size_t e = text.find('e');
    Decimal result;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            result.digits += c;
        }
    }
    result.pointAt = 1 + std::atoi(buffer + e + 1);
    return result;
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern) {
    const Pattern shape = parsePattern(pattern);
    const int decimals = shape.requiredDecimals + shape.optionalDecimals;
    const bool negative = value < 0;

    std::string integerPart;
    std::string fractionPart;
    if (value != 0 && isShortWholeNumber(value)) {
        // Exact digits and no fraction to round: the common case of a count or a score.
        integerPart = wholeNumberText(std::fabs(value));
        fractionPart = std::string(static_cast<std::size_t>(decimals), '0');
    } else if (value != 0) {
        Decimal decimal = fifteenDigits(std::fabs(value));
        // Lay the digits out around the point, then keep `decimals` places, halves rounding up in magnitude.
        std::string whole;
        std::string fraction;
        if (decimal.pointAt <= 0) {
            whole = "0";
            fraction = std::string(static_cast<std::size_t>(-decimal.pointAt), '0') + decimal.digits;
        } else if (decimal.pointAt >= static_cast<int>(decimal.digits.size())) {
            whole = decimal.digits + std::string(decimal.pointAt - decimal.digits.size(), '0');
        } else {
            whole = decimal.digits.substr(0, decimal.pointAt);
            fraction = decimal.digits.substr(decimal.pointAt);
        }
        fraction.resize(std::max<std::size_t>(fraction.size(), decimals + 1), '0');
        bool roundUp = fraction[decimals] >= '5';
        std::string kept = whole + fraction.substr(0, decimals);
        if (roundUp) {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[i] == '9') {
                kept[i] = '0';
                --i;
            }
            if (i < 0) {
                kept.insert(kept.begin(), '1');
            } else {
                kept[i] += 1;
            }
        }
        integerPart = kept.substr(0, kept.size() - decimals);
        fractionPart = kept.substr(kept.size() - decimals);
    } else {
        integerPart = "0";
        fractionPart = std::string(decimals, '0');
    }

    std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "" : integerPart.substr(firstNonZero);
    if (static_cast<int>(integerPart.size()) < shape.minimumIntegerDigits) {
        integerPart.insert(0, shape.minimumIntegerDigits - integerPart.size(), '0');
    }
    while (static_cast<int>(fractionPart.size()) > shape.requiredDecimals && fractionPart.back() == '0') {
        fractionPart.pop_back();
    }

    std::string result = negative ? "-" : "";
    result += integerPart;
    if (decimals > 0 && !fractionPart.empty()) {
        result += '.';
        result += fractionPart;
    }
    return result;
}

long long roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which the game never changes from round-to-nearest-even.
    return static_cast<long long>(std::nearbyint(value));
}

std::string plainText(double value) {
    if (value == 0) {
        return "0";
    }
    if (isShortWholeNumber(value)) {
        return wholeNumberText(value);
    }
    // The same text as printf's "%.15g".
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    VELTRICK_ASSERT(error == std::errc{});
    std::string text(buffer, end);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

}  // namespace forms

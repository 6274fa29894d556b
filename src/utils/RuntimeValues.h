#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace utils {

// The value rules the app's logic leans on, in one place: how text becomes a number, how numbers
// round, narrow to whole numbers and print. Everything that converts or compares loosely goes
// through here, so the rules are the same wherever a configuration value, a filter or a log line
// meets a number.
//
// A text that is no number becomes NaN, and every comparison with NaN is false (plain C++ double
// comparisons already behave so; looseEquals keeps it for text against number).
class RuntimeValues {
public:
    // Surrounding white space is ignored and an empty text is 0. Accepted: a decimal with an
    // optional sign, fraction and exponent ("-1.5e3", ".5", "5."), "0x" or "0X" followed by hex
    // digits, and "Infinity" with an optional sign. Anything else is NaN.
    static double toNumber(std::string_view text);

    // The leading whole number of a text, as the configuration reads integers: leading white space
    // skipped, an optional sign, then decimal digits, or hex digits after "0x"; the rest is ignored.
    // No digits: NaN.
    static double parseInt(std::string_view text);
    // The leading decimal number of a text (sign, digits, fraction, exponent, or "Infinity"); the
    // rest is ignored. None: NaN.
    static double parseFloat(std::string_view text);

    // floor(x + 0.5): halves go up, also below zero (-2.5 gives -2). NaN stays NaN.
    static double round(double x);

    // A text of decimal digits only ("7", "007") as an unsigned whole number; anything else (a sign,
    // a space, a point, hex, an empty text, a value past 2^32 - 1) gives 0 rather than wrapping round.
    static std::uint32_t parseUnsigned(std::string_view text);

    // The whole part taken modulo 2^32; NaN and the infinities give 0.
    static std::int32_t toInt(double x);
    static std::uint32_t toUint(double x);

    // Whole numbers without a point, other numbers in the shortest form that reads back the same
    // ("12.5", "0.1", "-102.4"); exponent form from 1e21 up and below 1e-6 ("1e+21", "1e-7");
    // "NaN", "Infinity", "-Infinity"; negative zero prints as "0".
    static std::string toString(double x);
    static std::string toString(bool b) { return b ? "true" : "false"; }

    // Text against number: the text is converted first, so "7" equals 7 and "x" equals nothing.
    static bool looseEquals(std::string_view text, double number) { return toNumber(text) == number; }
};

} // namespace utils

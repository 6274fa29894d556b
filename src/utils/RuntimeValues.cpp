/*
 * Converts between text and numbers without throwing on bad text. toNumber demands that the whole
 * trimmed text is a number, while parseInt and parseFloat read the longest numeric start and
 * ignore the rest; parseFloat only measures that start and hands it to toNumber. Text without a
 * number gives NaN, except in parseUnsigned, which gives 0. toUint and toInt wrap at 2^32.
 */
#include "utils/RuntimeValues.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace utils {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A decimal that was checked to be well formed but lies outside the double range: either it is
// too large (infinity) or too small (zero). The decimal exponent of its first significant digit
// tells which.
double outOfRange(std::string_view digits, bool negative)
{
    // Positions count digits only, not the point. "1e400" has its point at 1, its first
    // significant digit at 0 and exponent 400, so 401 means infinity; "0.001e-400" gives 1 - 3 -
    // 400 = -402 and means zero.
    long long pointPos = -1;
    long long firstSignificant = -1;
    long long index = 0;
    std::size_t i = 0;
    for (; i < digits.size(); ++i) {
        char c = digits[i];
        if (c == '.') {
            pointPos = index;
            continue;
        }
        if (!isDigit(c))
            break;
        if (c != '0' && firstSignificant < 0)
            firstSignificant = index;
        ++index;
    }
    if (pointPos < 0)
        pointPos = index;
    long long exponent = 0;
    if (i < digits.size()) { // 'e' or 'E'
        ++i;
        bool expNegative = false;
        if (i < digits.size() && (digits[i] == '+' || digits[i] == '-'))
            expNegative = digits[i++] == '-';
        for (; i < digits.size(); ++i) {
            // Further digits are ignored once the exponent is this large, so a very long one
            // cannot overflow; its sign still decides.
            if (exponent < 100000000)
                exponent = exponent * 10 + (digits[i] - '0');
        }
        if (expNegative)
            exponent = -exponent;
    }
    double magnitude = firstSignificant < 0 ? 0 : (pointPos - firstSignificant + exponent > 0 ? INF : 0);
    return negative ? -magnitude : magnitude;
}

} // namespace

double RuntimeValues::toNumber(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // Blank text counts as 0, not NaN.
    if (text.empty())
        return 0;

    // A bare "0x" is too short for this branch and ends as NaN below, as does a signed "-0x10".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double value = 0;
        for (char c : text.substr(2)) {
            int d = hexDigit(c);
            if (d < 0)
                return NaN;
            // Summed in a double, so nothing wraps at 32 bits: "0x100000000" gives 4294967296.
            value = value * 16 + d;
        }
        return value;
    }

    bool negative = false;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity")
        return negative ? -INF : INF;

    // digits [. digits] | . digits, then an optional exponent with at least one digit.
    std::size_t i = 0;
    std::size_t intDigits = 0;
    std::size_t fracDigits = 0;
    while (i < body.size() && isDigit(body[i])) {
        ++i;
        ++intDigits;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i])) {
            ++i;
            ++fracDigits;
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass and "." does not.
    // This also turns away "inf" and "nan", which from_chars would accept.
    if (intDigits + fracDigits == 0)
        return NaN;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < body.size() && isDigit(body[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return NaN;
    }
    if (i != body.size())
        return NaN;

    // from_chars refuses a leading '+', which is why the sign was taken off above.
    double value = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // from_chars does not say whether the number was too large or too small and leaves value
    // unset, so the text is examined again.
    if (ec == std::errc::result_out_of_range)
        return outOfRange(body, negative);
    if (ec != std::errc() || ptr != body.data() + body.size())
        return NaN;
    return negative ? -value : value;
}

double RuntimeValues::parseInt(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double value = 0;
    std::size_t digits = 0;
    // Unlike toNumber, a sign may stand before the prefix: "-0x10" is -16. Without a hex digit
    // after it, as in "0xg", the decimal branch reads the leading 0 and stops at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && hexDigit(text[2]) >= 0) {
        for (std::size_t i = 2; i < text.size() && hexDigit(text[i]) >= 0; ++i, ++digits)
            value = value * 16 + hexDigit(text[i]);
    } else {
        for (std::size_t i = 0; i < text.size() && isDigit(text[i]); ++i, ++digits)
            value = value * 10 + (text[i] - '0');
    }
    // Tells "0", which is zero, from text such as "px", which has no digits and is NaN.
    if (digits == 0)
        return NaN;
    return negative ? -value : value;
}

double RuntimeValues::parseFloat(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Cut right after the word, so "-Infinityx" still gives minus infinity.
    if (text.substr(i).substr(0, 8) == "Infinity")
        return toNumber(text.substr(0, i + 8));
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return NaN;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        // j looks ahead and i follows only when a digit is found. "2e+" is therefore cut to "2";
        // passed on whole, toNumber would make it NaN.
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return toNumber(text.substr(0, i));
}

double RuntimeValues::round(double x)
{
    // Halves go up for negative numbers too: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return std::floor(x + 0.5);
}

std::uint32_t RuntimeValues::parseUnsigned(std::string_view text)
{
    if (text.empty())
        return 0;
    std::uint64_t value = 0;
    for (char c : text) {
        // A sign, a space or any other character makes the whole text 0, so a failure looks the
        // same as a real "0".
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit, which also keeps the 64-bit sum from overflowing on long text.
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t RuntimeValues::toUint(double x)
{
    // NaN and infinity have no remainder, and converting NaN to an integer is undefined.
    if (!std::isfinite(x))
        return 0;
    double whole = std::trunc(x);
    double m = std::fmod(whole, 4294967296.0);
    // fmod keeps the sign of its input: -1 stays -1 and becomes 4294967295 here, while 4294967296
    // gives 0.
    if (m < 0)
        m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t RuntimeValues::toInt(double x)
{
    // Values from 2^31 up come out negative: 4294967295 becomes -1.
    return static_cast<std::int32_t>(toUint(x));
}

std::string RuntimeValues::toString(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal to 0 as well, so its sign is not written.
    if (x == 0)
        return "0";

    // Shortest round-trip digits and the decimal exponent, from the scientific form d.ddde±XX.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.')
            digits += c;
    int exp10 = 0;
    // from_chars refuses a "+", so it is skipped; a "-" is left for it to read.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exp10);

    const int k = static_cast<int>(digits.size());
    const int n = exp10 + 1; // the value is 0.digits × 10^n
    std::string out = x < 0 ? "-" : "";
    // Whole numbers up to 21 digits are padded with zeros: 1200 has digits "12" and n = 4, so two
    // are added.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 12.5 has "125" and n = 2.
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.00012 has digits "12" and n = -3, so three zeros follow the point. The smallest power
        // of ten written this way is 0.000001.
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // What is left is very large or very small: 1e21 has n = 22 and gives "1e+21", and 1e-7
        // has n = -6 and gives "1e-7".
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

} // namespace utils

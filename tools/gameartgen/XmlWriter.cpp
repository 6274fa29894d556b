/*
 * Formats numbers compactly and collects indented lines of text, two spaces per indent level.
 */
#include "XmlWriter.h"

#include <cmath>
#include <cstdio>

namespace gameartgen {

std::string num(double v)
{
    if (std::fabs(v) < 0.005)
        v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // The two decimals guarantee a point, which stops this loop: 100.00 becomes "100." and keeps
    // its whole zeros.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

XmlWriter& XmlWriter::line(const std::string& text, int indent)
{
    _out << std::string(static_cast<std::size_t>(indent) * 2, ' ') << text << '\n';
    return *this;
}

std::string XmlWriter::str() const
{
    return _out.str();
}

} // namespace gameartgen

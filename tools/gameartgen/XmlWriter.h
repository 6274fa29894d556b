#pragma once

#include <sstream>
#include <string>

namespace gameartgen {

// Numbers as the library files write them: at most two decimals, no trailing zeros.
std::string num(double v);

// A library file being written: symbols appended as text.
class XmlWriter {
public:
    XmlWriter& line(const std::string& text, int indent = 0);
    std::string str() const;

private:
    std::ostringstream _out;
};

} // namespace gameartgen

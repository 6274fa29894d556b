#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace app {

// The two text steps that filter and highlight texts share.
class VoxText {
public:
    // Every stretch between separators, empty ones included ("a,,b" gives "a", "", "b").
    static std::vector<std::string> split(const std::string& text, char sep)
    {
        std::vector<std::string> out;
        std::string::size_type start = 0;
        while (true) {
            auto at = text.find(sep, start);
            out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos)
                return out;
            start = at + 1;
        }
    }

    static std::string withoutSpaces(std::string text)
    {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    }
};

} // namespace app

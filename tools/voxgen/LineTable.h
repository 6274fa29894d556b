#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace voxgen {

// One line the host says: its sound id, the words, and an optional subtitle (the text to show
// where it differs from the words).
struct Line {
    std::string id;
    std::string text;
    std::string subtitle;
    int sourceLine = 0;
};

// A fault in the table; the text starts with "file:line: ".
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The host's line table: one line per row, "id<TAB>text[<TAB>subtitle]"; rows starting with "#" and
// blank rows are skipped. Ids are letters, digits and "_", each once; every line has words.
std::vector<Line> parseLineTable(const std::string& content, const std::string& fileName);
std::vector<Line> readLineTable(const std::string& path);

} // namespace voxgen

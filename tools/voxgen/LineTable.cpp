/*
 * Turns tab-separated text into checked Line records. The file reader loads the whole content and
 * hands it to the parser, which goes row by row, splits and trims the cells, and checks them
 * before storing the line. The first bad row throws TableError, so a caller gets either the
 * complete table or none of it.
 */
#include "voxgen/LineTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace voxgen {

namespace {

std::string trimmed(const std::string& s)
{
    auto b = s.find_first_not_of(" \r");
    if (b == std::string::npos)
        return {};
    auto e = s.find_last_not_of(" \r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> columns(const std::string& row)
{
    std::vector<std::string> out;
    std::stringstream in(row);
    std::string cell;
    // A tab at the very end of a row opens no further cell: an id, a tab, words and a last tab
    // give two cells, while an id and a tab give one and fail the column count.
    while (std::getline(in, cell, '\t'))
        out.push_back(trimmed(cell));
    return out;
}

bool validId(const std::string& id)
{
    return !id.empty() &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

std::vector<Line> parseLineTable(const std::string& content, const std::string& fileName)
{
    std::vector<Line> lines;
    std::set<std::string> seen;
    std::stringstream in(content);
    std::string row;
    int number = 0;
    while (std::getline(in, row)) {
        // Skipped rows are counted too, so messages and sourceLine match the row numbers in the
        // file.
        ++number;
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        if (trimmed(row).empty() || trimmed(row)[0] == '#')
            continue;
        auto cells = columns(row);
        if (cells.size() < 2 || cells.size() > 3)
            throw TableError(where + "expected \"id<TAB>text[<TAB>subtitle]\"");
        Line line{cells[0], cells[1], cells.size() == 3 ? cells[2] : std::string(), number};
        if (!validId(line.id))
            throw TableError(where + "the id \"" + line.id + "\" may hold only letters, digits and \"_\"");
        if (line.text.empty())
            throw TableError(where + "\"" + line.id + "\" has no words");
        if (!seen.insert(line.id).second)
            throw TableError(where + "\"" + line.id + "\" is in the table twice");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Line> readLineTable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TableError(path + ":0: cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path serves
    // as the name.
    return parseLineTable(text.str(), path.substr(path.find_last_of('/') + 1));
}

} // namespace voxgen

/*
 * Parses a file's text as XML and turns offsets in that text into line numbers. parse() fills the
 * line table before it runs the parser, because a parse error is itself reported through lineOf().
 */
#include "platform/library/LibrarySource.h"

#include "platform/library/LibraryLoadError.h"

#include <algorithm>

namespace platform {

std::unique_ptr<LibrarySource> LibrarySource::parse(std::string file, std::string text)
{
    auto source = std::make_unique<LibrarySource>();
    source->file = std::move(file);
    source->text = std::move(text);
    source->lineStarts.push_back(0);
    for (std::size_t i = 0; i < source->text.size(); ++i)
        if (source->text[i] == '\n')
            source->lineStarts.push_back(i + 1);
    auto result =
        source->doc.load_buffer(source->text.data(), source->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw LibraryLoadError(source->file, source->lineOf(result.offset),
                               std::string("the XML is malformed: ") + result.description());
    return source;
}

int LibrarySource::lineOf(std::ptrdiff_t offset) const
{
    if (offset < 0)
        return 0;
    // The count of line starts at or before the offset is the line number. With starts 0, 5 and 9,
    // offset 4 gives 1 and offset 5 gives 2.
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), std::size_t(offset));
    return int(it - lineStarts.begin());
}

} // namespace platform

#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One library file's text and its parsed XML, kept together so faults can be reported by line.
struct LibrarySource {
    std::string file;
    std::string text;
    pugi::xml_document doc;
    std::vector<std::size_t> lineStarts;

    // Throws LibraryLoadError for malformed XML, naming the line.
    static std::unique_ptr<LibrarySource> parse(std::string file, std::string text);
    // 1-based; 0 for an unknown offset.
    int lineOf(std::ptrdiff_t offset) const;
};

} // namespace platform

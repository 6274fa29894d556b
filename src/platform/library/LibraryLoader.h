#pragma once

#include "platform/library/SymbolDefinition.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads one batch of library files into symbol definitions and checks them; the library merges the
// result only when the whole batch is good. Everything wrong throws LibraryLoadError.
class LibraryLoader {
public:
    using SymbolMap = std::map<std::string, std::shared_ptr<const SymbolDefinition>, std::less<>>;

    // How deep symbols may be placed inside one another. Building recurses once per level, so a
    // longer chain is refused before it can overflow the stack; our art nests a handful deep.
    static constexpr std::size_t MAX_NESTING = 64;

    // existing: the symbols loaded before, which the batch may use but not redefine.
    LibraryLoader(const SymbolMap& existing, std::string assetsDir);
    ~LibraryLoader();
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    // Parses one file's text and registers its symbols; they are built by finish().
    void addSource(std::string file, std::string text);
    // Builds every symbol of the batch, instanced symbols first.
    SymbolMap finish();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace platform

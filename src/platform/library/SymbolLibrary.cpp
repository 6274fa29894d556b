/*
 * Keeps loaded symbols by name and makes instances of them. Folder, file and string loads all end
 * in loadSources(), which merges a batch only after finish() has returned, so a throw leaves the
 * loaded symbols as they were. The create methods look the name up through find() and forward to a
 * SymbolClass.
 */
#include "platform/library/SymbolLibrary.h"

#include "platform/audio/SoundData.h"
#include "platform/audio/SoundLoadError.h"
#include "platform/core/AssetFault.h"

#include "platform/library/LibraryLoadError.h"
#include "platform/library/LibraryLoader.h"
#include "platform/library/SymbolDefinition.h"
#include "platform/library/UnknownSymbolError.h"
#include "platform/timeline/MovieClip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

SymbolLibrary::SymbolLibrary() = default;
SymbolLibrary::~SymbolLibrary() = default;

void SymbolLibrary::loadFolder(const std::string& assetsDir)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::path(assetsDir) / "library";
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        throw LibraryLoadError(dir.string(), 0, "the library folder does not exist");
    std::vector<std::string> files;
    // Subfolders are not searched, and the extension must match exactly, so "a.XML" is passed
    // over.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path().string());
    // On failure the iterator becomes the end iterator and the loop simply stops. Without this
    // check an unreadable folder would look like an empty one.
    if (ec)
        throw LibraryLoadError(dir.string(), 0, "the library folder cannot be read: " + ec.message());
    // Directory order is unspecified. Sorting fixes the order in which files reach the loader, and
    // so which fault is met first.
    std::sort(files.begin(), files.end());
    loadFiles(files, assetsDir);
}

void SymbolLibrary::loadFiles(const std::vector<std::string>& files, const std::string& assetsDir)
{
    // All files are read before any is parsed, so one unreadable file stops the whole batch.
    std::vector<Source> sources;
    for (const auto& f : files) {
        // Binary mode keeps the bytes unchanged, so parse offsets refer to the file as it is on
        // disk.
        std::ifstream in(f, std::ios::binary);
        if (!in)
            throw LibraryLoadError(f, 0, "the file cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back({f, text.str()});
    }
    loadSources(std::move(sources), assetsDir);
}

// The file is a batch of its own, so its symbols can use only each other and those loaded earlier.
void SymbolLibrary::loadFile(const std::string& file, const std::string& assetsDir)
{
    loadFiles({file}, assetsDir);
}

void SymbolLibrary::loadString(std::string_view xml, const std::string& fileName, const std::string& assetsDir)
{
    loadSources({{fileName, std::string(xml)}}, assetsDir);
}

void SymbolLibrary::loadSources(std::vector<Source> sources, const std::string& assetsDir)
{
    LibraryLoader loader(_symbols, assetsDir);
    for (auto& s : sources)
        loader.addSource(std::move(s.file), std::move(s.text));
    auto added = loader.finish();
    // For a name already present, merge() would quietly keep the old symbol. The loader refuses
    // redefinitions, so that case does not get this far.
    _symbols.merge(added);
}

void SymbolLibrary::clear()
{
    _symbols.clear();
}

// The reference points into the map and dies with clear(). Copy the pointer to hold the symbol
// longer.
const std::shared_ptr<const SymbolDefinition>& SymbolLibrary::find(std::string_view name) const
{
    auto it = _symbols.find(name);
    if (it == _symbols.end())
        throw UnknownSymbolError(std::string(name));
    return it->second;
}

bool SymbolLibrary::exists(std::string_view name) const
{
    return _symbols.find(name) != _symbols.end();
}

SymbolKind SymbolLibrary::kind(std::string_view name) const
{
    return find(name)->kind;
}

SymbolClass SymbolLibrary::getClass(std::string_view name) const
{
    return SymbolClass(find(name));
}

std::shared_ptr<DisplayObject> SymbolLibrary::createDisplayObject(std::string_view name) const
{
    return getClass(name).createDisplayObject();
}

// An unknown name throws from find(), while a known symbol that is not a clip gives null.
std::shared_ptr<MovieClip> SymbolLibrary::createMovieClip(std::string_view name) const
{
    return getClass(name).createMovieClip();
}

std::shared_ptr<BitmapData> SymbolLibrary::createBitmapData(std::string_view name) const
{
    return getClass(name).createBitmapData();
}

std::shared_ptr<Sound> SymbolLibrary::createSound(std::string_view name) const
{
    return getClass(name).createSound();
}

// A failed probe is reported and counted, and the loop moves on to the next symbol. The count is
// by symbol, so two symbols with the same bad path add 2.
int SymbolLibrary::checkSounds() const
{
    int faults = 0;
    for (const auto& [name, definition] : _symbols) {
        if (definition->kind != SymbolKind::Sound)
            continue;
        try {
            SoundData::probeFile(definition->soundPath);
        } catch (const SoundLoadError& e) {
            AssetFault::report(e.path(), e.reason());
            ++faults;
        }
    }
    return faults;
}

// The names come out sorted, since they follow the map's order.
std::vector<std::string> SymbolLibrary::names() const
{
    std::vector<std::string> out;
    for (const auto& [n, d] : _symbols)
        out.push_back(n);
    return out;
}

// Built on the first call and the same object from then on. resetDefault() empties it in place, so
// references to the library stay valid.
SymbolLibrary& SymbolLibrary::defaultLibrary()
{
    static SymbolLibrary library;
    return library;
}

void SymbolLibrary::resetDefault()
{
    defaultLibrary().clear();
}

} // namespace platform

#pragma once

#include "platform/library/SymbolClass.h"
#include "platform/library/SymbolKind.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapData;
class DisplayObject;
class MovieClip;
class Sound;
class SymbolDefinition;

// The symbols of the app's library files, by linkage name, in one namespace.
//
// Files are read and checked when they are loaded: a malformed file, an unknown element or attribute,
// a reference to a symbol that does not exist, a bad frame label or frame, a missing or unreadable art
// or sound file, a symbol that contains itself, or a name defined twice throws LibraryLoadError naming
// the file, line and element. A load that fails adds nothing. Paths inside the files (src) are relative
// to the assets folder given with them.
//
// Asking for a name the library lacks throws UnknownSymbolError carrying the name.
class SymbolLibrary {
public:
    SymbolLibrary();
    ~SymbolLibrary();
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // Every *.xml file in <assetsDir>/library, in name order, as one batch.
    void loadFolder(const std::string& assetsDir);
    // These files as one batch: their symbols may refer to each other and to symbols loaded before.
    void loadFiles(const std::vector<std::string>& files, const std::string& assetsDir);
    void loadFile(const std::string& file, const std::string& assetsDir);
    // Library text that did not come from a file; fileName is used in messages.
    void loadString(std::string_view xml, const std::string& fileName, const std::string& assetsDir);
    void clear();

    bool exists(std::string_view name) const;
    // Without making anything. Throws UnknownSymbolError.
    SymbolKind kind(std::string_view name) const;
    // A factory handle for the symbol. Throws UnknownSymbolError.
    SymbolClass getClass(std::string_view name) const;
    // Fresh instances, as SymbolClass makes them: null when the symbol is of another kind.
    // Each throws UnknownSymbolError for an unknown name.
    std::shared_ptr<DisplayObject> createDisplayObject(std::string_view name) const;
    std::shared_ptr<MovieClip> createMovieClip(std::string_view name) const;
    std::shared_ptr<BitmapData> createBitmapData(std::string_view name) const;
    std::shared_ptr<Sound> createSound(std::string_view name) const;

    // Checks every sound file without decoding it (SoundData::probeFile) and reports each that cannot
    // be used as an asset fault; how many there were.
    int checkSounds() const;

    // Every linkage name, sorted.
    std::vector<std::string> names() const;
    std::size_t size() const { return _symbols.size(); }

    // The process-wide library the app loads at start and everything else reads.
    static SymbolLibrary& defaultLibrary();
    // Empties the process-wide library (tests).
    static void resetDefault();

private:
    struct Source {
        std::string file;
        std::string text;
    };
    void loadSources(std::vector<Source> sources, const std::string& assetsDir);
    const std::shared_ptr<const SymbolDefinition>& find(std::string_view name) const;

    std::map<std::string, std::shared_ptr<const SymbolDefinition>, std::less<>> _symbols;
};

} // namespace platform

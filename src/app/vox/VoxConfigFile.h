#pragma once

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class SymbolLibrary;
}

namespace app {

// A voice-over file that cannot be used; the text starts with "file:line: ".
class VoxConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a scene's voice-over XML and checks it before any scene plays from it, so authoring faults
// surface at load time with the file and line instead of as a silent line mid-play:
// - elements other than `sound` below the root, and attributes a `sound` does not take;
// - filters that can never work as meant: an empty test (a stray comma), a test without a
//   comparator, a mode other than "all", "any", "none" and "not" (modes are case-sensitive);
// - selection and sequence modes other than the two each knows, `loops` other than a whole number
//   from 0 or "max";
// - a line without id, or whose id names no sound;
// - a top-level collection whose id another collection also carries: the player's registry keeps
//   only the one that ends later, so a request for the id could play the wrong one. Inner
//   collections may share ids among themselves (they are played from the tree, never by id).
class VoxConfigFile {
public:
    using Xml = std::shared_ptr<const pugi::xml_document>;
    using SoundExists = std::function<bool(const std::string& id)>;

    // Throws VoxConfigError with the first problem.
    static Xml parse(const std::string& text, const std::string& fileName, const SoundExists& soundExists);
    static Xml load(const std::string& path, const SoundExists& soundExists);
    // Every problem, one "file:line: message" each; empty for a good file.
    static std::vector<std::string> check(const std::string& text, const std::string& fileName,
                                          const SoundExists& soundExists);

    // Sound symbols of a library.
    static SoundExists librarySounds(const platform::SymbolLibrary& library);
    // A scene's file, its lines checked against the library's sounds (every id passes without one).
    static Xml loadForLibrary(const std::string& path, const platform::SymbolLibrary* library);
};

} // namespace app

#pragma once

#include "platform/library/SymbolKind.h"

#include <memory>
#include <string>

namespace platform {

class BitmapData;
class DisplayObject;
class MovieClip;
class Sound;
class SymbolDefinition;

// A handle on one library symbol that makes fresh instances of it, like a class does. It keeps the
// symbol alive on its own, so it stays usable after the library that gave it is cleared.
class SymbolClass {
public:
    SymbolClass() = default;
    explicit SymbolClass(std::shared_ptr<const SymbolDefinition> definition);

    explicit operator bool() const { return _definition != nullptr; }
    const std::string& name() const;
    SymbolKind kind() const;

    // A fresh clip, sprite, shape or text field, or a bitmap showing the symbol's pixels; null for a sound.
    std::shared_ptr<DisplayObject> createDisplayObject() const;
    // Null unless the symbol is a clip.
    std::shared_ptr<MovieClip> createMovieClip() const;
    // A copy of the pixels; null unless the symbol is a bitmap.
    std::shared_ptr<BitmapData> createBitmapData() const;
    // Null unless the symbol is a sound. Throws SoundLoadError when the file cannot be decoded.
    std::shared_ptr<Sound> createSound() const;

    const std::shared_ptr<const SymbolDefinition>& definition() const { return _definition; }

private:
    std::shared_ptr<const SymbolDefinition> _definition;
};

} // namespace platform

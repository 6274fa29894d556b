#pragma once

#include "platform/graphics/Graphics.h"
#include "platform/library/SymbolElement.h"
#include "platform/library/SymbolKind.h"
#include "platform/timeline/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class BitmapData;
class DisplayObject;
class MovieClip;
class Sound;

// A symbol loaded from a library file, shared by every instance made of it.
class SymbolDefinition {
public:
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    std::string file; // where it was defined, for messages
    int line = 0;
    std::size_t nesting = 1; // levels of symbols in an instance of it, its own included

    std::shared_ptr<const Timeline> timeline;                   // clip
    std::vector<std::shared_ptr<const SymbolElement>> elements; // sprite children; the text of a text symbol
    Graphics graphics;                                          // shape
    std::shared_ptr<BitmapData> bitmap;                         // bitmap (the loaded pixels, never handed out)
    std::string soundPath;                                      // sound

    bool stopped() const { return timeline && timeline->stopped(); }

    // A fresh clip, sprite, shape or text field, or a bitmap over the symbol's pixels; null for a sound.
    std::shared_ptr<DisplayObject> createDisplayObject() const;
    // A copy of a bitmap symbol's pixels; null for other kinds.
    std::shared_ptr<BitmapData> createBitmapData() const;
    // A sound symbol's sound (decoded once per process); null for other kinds.
    std::shared_ptr<Sound> createSound() const;
};

} // namespace platform

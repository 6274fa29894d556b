/*
 * Makes instances of a loaded symbol according to its kind. A sprite builds its elements one by
 * one, and an element that is an instance comes back here through its own symbol, so one call can
 * build a whole tree.
 */
#include "platform/library/SymbolDefinition.h"

#include "platform/audio/SoundLoadError.h"
#include "platform/core/AssetFault.h"

#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace platform {

std::shared_ptr<DisplayObject> SymbolDefinition::createDisplayObject() const
{
    switch (kind) {
    case SymbolKind::Clip:
        return std::make_shared<MovieClip>(timeline);
    case SymbolKind::Sprite: {
        auto sprite = std::make_shared<Sprite>();
        for (const auto& e : elements) {
            auto child = e->create();
            if (!e->name.empty())
                child->setName(e->name);
            // Done here because create() returns the child unplaced.
            e->placement.applyTo(*child);
            sprite->addChild(child);
        }
        return sprite;
    }
    case SymbolKind::Shape: {
        auto shape = std::make_shared<Shape>();
        shape->graphics() = graphics;
        return shape;
    }
    case SymbolKind::Text:
        // Only the first element is used, so the list must not be empty. Its name and placement
        // are not applied.
        return elements.front()->create();
    case SymbolKind::Bitmap:
        return std::make_shared<Bitmap>(bitmap, PixelSnapping::Auto, true);
    case SymbolKind::Sound:
        return nullptr;
    }
    return nullptr;
}

std::shared_ptr<BitmapData> SymbolDefinition::createBitmapData() const
{
    return kind == SymbolKind::Bitmap ? bitmap->clone() : nullptr;
}

std::shared_ptr<Sound> SymbolDefinition::createSound() const
{
    if (kind != SymbolKind::Sound)
        return nullptr;
    // A SoundLoadError stops here, so the caller gets a Sound without data and no exception. The
    // null above is for symbols of another kind.
    try {
        return Sound::fromFile(soundPath);
    } catch (const SoundLoadError& e) {
        // Reported like every asset the app cannot use; the sound is silent.
        AssetFault::report(e.path(), e.reason());
        return Sound::fromData(nullptr);
    }
}

} // namespace platform

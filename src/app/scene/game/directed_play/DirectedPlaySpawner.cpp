/*
 * Runs one conveyor slot: update moves it left and wraps it, while show and hide switch its clip's
 * visibility. Wrapping is what refills an emptied slot, unless hideForGood has set its lasting
 * flag.
 */
#include "app/scene/game/directed_play/DirectedPlaySpawner.h"

#include "app/loading/SpriteSheetClip.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app {

// The base is initialised first and gets a copy of clip; the member then takes the original by
// move.
DirectedPlaySpawner::DirectedPlaySpawner(std::shared_ptr<SpriteSheetClip> clip, std::string type,
                                         std::shared_ptr<platform::DisplayObject> placeholder_,
                                         DirectedPlayAssetFactory clips)
    : hive::DraggableObjectSpawner(clip, nullptr), _spriteSheetClip(std::move(clip)), _type(std::move(type)),
      _clips(clips), placeholder(std::move(placeholder_))
{
}

void DirectedPlaySpawner::init()
{
    hive::DraggableObjectSpawner::init();
    if (placeholder) {
        setTransform(placeholder->transform());
        if (auto* parent = placeholder->parent())
            parent->removeChild(*placeholder);
        placeholder.reset();
    }
}

void DirectedPlaySpawner::update()
{
    // Adding the full distance keeps any overshoot, and so the gaps between slots: -120 becomes
    // 1320 and -122 becomes 1318, each then stepping 3 left.
    if (x() <= WRAP_X) {
        setX(x() + WRAP_DISTANCE);
        show();
    }
    setX(x() - SPEED);
}

void DirectedPlaySpawner::show()
{
    if (_spriteSheetClip && !_hiddenForGood)
        _spriteSheetClip->setVisible(true);
}

void DirectedPlaySpawner::hide()
{
    if (_spriteSheetClip)
        _spriteSheetClip->setVisible(false);
}

void DirectedPlaySpawner::hideForGood()
{
    _hiddenForGood = true;
    hide();
}

bool DirectedPlaySpawner::isShowing() const
{
    return _spriteSheetClip && _spriteSheetClip->visible();
}

} // namespace app

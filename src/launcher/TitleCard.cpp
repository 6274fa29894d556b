/*
 * Shows a skin with music and answers taps on the stage. init() runs after make_shared rather than
 * in a constructor, so a shared_ptr already owns the card when it adds its child; destroy() undoes
 * the listener and the two sounds that init() set up.
 */
#include "launcher/TitleCard.h"

#include "hive/sound/SoundManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>

namespace launcher {

using namespace platform;

std::shared_ptr<TitleCard> TitleCard::make(Stage& stage)
{
    auto card = std::make_shared<TitleCard>();
    card->init(stage);
    return card;
}

void TitleCard::init(Stage& stage)
{
    _skin = SymbolLibrary::defaultLibrary().createMovieClip(SKIN);
    addChild(_skin);
    layout(stage);
    _connections += stage.addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { onTap(); });

    using hive::SoundManager;
    SoundManager::quickRegisterSound(MUSIC, SoundManager::SoundClass{MUSIC});
    SoundManager::quickRegisterSound(TAP_SOUND, SoundManager::SoundClass{TAP_SOUND});
    SoundManager::playSoundOnChannel(MUSIC, SoundManager::CHANNEL_MUSIC, 0.6, 0, 0, -1);
}

void TitleCard::layout(Stage& stage)
{
    // A 1600 by 900 stage gives 900 / 800 = 1.125 and an x of (1600 - 1440) / 2 = 80.
    double scale = stage.stageHeight() / DESIGN_HEIGHT;
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1;
    setScaleX(scale);
    setScaleY(scale);
    setX((stage.stageWidth() - DESIGN_WIDTH * scale) / 2);
    setY(0);
}

void TitleCard::onTap()
{
    hive::SoundManager::playSoundOnChannel(TAP_SOUND, hive::SoundManager::CHANNEL_SFX);
    // The host hops for joy at every tap.
    if (_skin->hasLabel("hop"))
        _skin->gotoAndPlay("hop");
}

void TitleCard::destroy()
{
    // The tap listener holds a plain this, so it is dropped here before the sounds that onTap()
    // plays are released.
    _connections.clear();
    hive::SoundManager::releaseSound(MUSIC);
    hive::SoundManager::releaseSound(TAP_SOUND);
}

} // namespace launcher

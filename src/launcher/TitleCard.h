#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Connection.h"

#include <memory>

namespace platform {
class MovieClip;
class Stage;
} // namespace platform

namespace launcher {

// The first screen until the title scene takes over: the title card from the symbol library, scaled
// from the 1280 by 800 design space to the screen height and centred, with its music and a sound on
// each tap.
class TitleCard : public platform::Sprite {
public:
    static constexpr double DESIGN_WIDTH = 1280;
    static constexpr double DESIGN_HEIGHT = 800;
    static constexpr const char* SKIN = "TitleCardSkin";
    static constexpr const char* MUSIC = "MUSIC_title";
    static constexpr const char* TAP_SOUND = "sfx_title_play_button";

    static std::shared_ptr<TitleCard> make(platform::Stage& stage);
    void destroy();

private:
    void init(platform::Stage& stage);
    void layout(platform::Stage& stage);
    void onTap();

    std::shared_ptr<platform::MovieClip> _skin;
    platform::ConnectionScope _connections;
};

} // namespace launcher

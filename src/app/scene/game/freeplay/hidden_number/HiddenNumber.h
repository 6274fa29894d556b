#pragma once

#include "app/animation/KobbleMovieClip.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <memory>

namespace platform {
class DisplayObject;
class MouseEvent;
class MovieClip;
} // namespace platform

namespace app {

class HiddenNumberRound;

// One copy of the number in a hidden-number picture: from the bottom, the hint clip, the outline and
// the number clip whose labels it plays. The picture's rules decide whether a press or a release
// counts; the copy plays what they decide: "down" on a press, then at the next release anywhere on
// the stage "found" (the outline shows at its end) and numberFound.
class HiddenNumber : public KobbleMovieClip {
public:
    static constexpr const char* UP_LABEL = "up";
    static constexpr const char* DOWN_LABEL = "down";
    static constexpr const char* FOUND_LABEL = "found";
    static constexpr const char* HIGHLIGHT_LABEL = "highlight";
    static constexpr const char* DISABLED_LABEL = "disabled";

    // index: the copy's number in the picture's rules.
    HiddenNumber(std::shared_ptr<platform::MovieClip> numberClip, std::shared_ptr<platform::DisplayObject> outline,
                 std::shared_ptr<platform::MovieClip> highlight, std::shared_ptr<HiddenNumberRound> round,
                 std::size_t index);

    static std::shared_ptr<HiddenNumber> create(std::shared_ptr<platform::MovieClip> numberClip,
                                                std::shared_ptr<platform::DisplayObject> outline,
                                                std::shared_ptr<platform::MovieClip> highlight,
                                                std::shared_ptr<HiddenNumberRound> round, std::size_t index);

    // Back to "up", hint and outline off, listening for a press (once, however often it runs). It
    // does not enable the copy.
    void reset();
    // A hint on a copy that is neither found nor pressed: the hint clip plays, and the number plays
    // "highlight" once, then the hint is dropped.
    void highlightNumber();
    void unhighlightNumber();
    void destroy() override;

    bool found() const { return _found; }
    std::size_t index() const { return _index; }
    const std::shared_ptr<platform::DisplayObject>& outline() const { return _outline; }
    const std::shared_ptr<platform::MovieClip>& highlightClip() const { return _highlight; }

    platform::Signal<> numberFound;

private:
    void onPress(platform::MouseEvent& e);
    void onStageRelease(platform::MouseEvent& e);
    void find();
    void stopListeningToStage();

    std::shared_ptr<platform::DisplayObject> _outline;
    std::shared_ptr<platform::MovieClip> _highlight;
    std::shared_ptr<HiddenNumberRound> _round;
    std::size_t _index;
    bool _found = false;
    bool _hinting = false;
    bool _listeningToStage = false;
};

} // namespace app

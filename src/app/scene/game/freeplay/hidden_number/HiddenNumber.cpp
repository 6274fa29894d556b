/*
 * Turns presses and releases into label playback on one copy, asking the shared round before
 * acting on either. A press that counts marks the copy as found and listens on the stage; the
 * release then leads to find, which disables the copy, plays "found" and dispatches numberFound. A
 * hint runs beside this and returns the number to "up" only while the copy is not found. Copies
 * are built through create, because the label callbacks take weak references from the shared
 * owner.
 */
#include "app/scene/game/freeplay/hidden_number/HiddenNumber.h"

#include "app/scene/game/freeplay/hidden_number/HiddenNumberRound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"

namespace app {

HiddenNumber::HiddenNumber(std::shared_ptr<platform::MovieClip> numberClip,
                           std::shared_ptr<platform::DisplayObject> outline,
                           std::shared_ptr<platform::MovieClip> highlight, std::shared_ptr<HiddenNumberRound> round,
                           std::size_t index)
    : KobbleMovieClip(std::move(numberClip), true), _outline(std::move(outline)), _highlight(std::move(highlight)),
      _round(std::move(round)), _index(index)
{
}

std::shared_ptr<HiddenNumber> HiddenNumber::create(std::shared_ptr<platform::MovieClip> numberClip,
                                                   std::shared_ptr<platform::DisplayObject> outline,
                                                   std::shared_ptr<platform::MovieClip> highlight,
                                                   std::shared_ptr<HiddenNumberRound> round, std::size_t index)
{
    auto copy = std::make_shared<HiddenNumber>(std::move(numberClip), std::move(outline), std::move(highlight),
                                               std::move(round), index);
    // Under the number: the hint at the bottom, then the outline; the hint takes no presses.
    copy->addChildAt(copy->_outline, 0);
    copy->_highlight->setMouseEnabled(false);
    copy->_highlight->setMouseChildren(false);
    copy->_highlight->gotoAndStop(1);
    copy->addChildAt(copy->_highlight, 0);
    if (copy->_subjectClip)
        copy->_subjectClip->gotoAndStop(1);
    copy->reset();
    return copy;
}

void HiddenNumber::reset()
{
    stopListeningToStage();
    gotoAndStop(UP_LABEL);
    unhighlightNumber();
    if (_outline)
        _outline->setVisible(false);
    _found = false;
    // Connected by (this, member): a second reset adds nothing.
    addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &HiddenNumber::onPress);
}

void HiddenNumber::onPress(platform::MouseEvent&)
{
    // The enabled test comes first, so a press on a disabled copy never reaches the round.
    if (!isEnabled() || !_round || _round->press(_index) != HiddenNumberRound::PressOutcome::pressed)
        return;
    // Listening on the stage rather than on the copy catches a release made after the pointer has
    // slid off the number.
    if (platform::Stage* s = stage()) {
        s->addEventListener(platform::MouseEvent::MOUSE_UP, this, &HiddenNumber::onStageRelease);
        _listeningToStage = true;
    }
    // Set at the press, before unhighlightNumber: a hint that ends now, or whose callback comes
    // later, must not put the clip back to "up" over "down" or "found".
    _found = true;
    unhighlightNumber();
    playLabel(DOWN_LABEL);
    if (!_listeningToStage) // off the stage no release can come: the press is the find
        find();
}

void HiddenNumber::onStageRelease(platform::MouseEvent&)
{
    find();
}

void HiddenNumber::find()
{
    // Taken off before anything else, so that a later release elsewhere on the stage does not run
    // find a second time.
    stopListeningToStage();
    if (!_round || _round->release(_index) == HiddenNumberRound::ReleaseOutcome::ignored)
        return;
    disable();
    std::weak_ptr<HiddenNumber> weak = sharedAs<HiddenNumber>();
    // The callback checks _found again because reset may run while "found" is still playing; the
    // copy then has to stay at "up" with its outline hidden. The weak reference keeps the callback
    // from holding the copy alive.
    playLabel(FOUND_LABEL, 0, 0, [weak] {
        auto self = weak.lock();
        if (!self || !self->_found)
            return;
        self->gotoAndStop(DISABLED_LABEL);
        if (self->_outline)
            self->_outline->setVisible(true);
    });
    // Sent outside the callback, so listeners do not wait for the end of the label.
    numberFound.dispatch();
}

void HiddenNumber::stopListeningToStage()
{
    if (!_listeningToStage)
        return;
    _listeningToStage = false;
    if (platform::Stage* s = stage())
        s->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &HiddenNumber::onStageRelease);
}

void HiddenNumber::highlightNumber()
{
    if (_found || !_round || !_round->canHint(_index))
        return;
    _hinting = true;
    if (_highlight) {
        _highlight->setVisible(true);
        _highlight->play();
    }
    std::weak_ptr<HiddenNumber> weak = sharedAs<HiddenNumber>();
    playLabel(HIGHLIGHT_LABEL, 0, 0, [weak] {
        if (auto self = weak.lock())
            self->unhighlightNumber();
    });
}

void HiddenNumber::unhighlightNumber()
{
    if (_highlight) {
        _highlight->setVisible(false);
        _highlight->gotoAndStop(1);
    }
    // The flag is cleared and its old value tested in one step: only a call that ends a running
    // hint moves the number clip, and a further call just rewinds the hint clip.
    if (std::exchange(_hinting, false) && !_found)
        gotoAndStop(UP_LABEL);
}

void HiddenNumber::destroy()
{
    stopListeningToStage();
    removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &HiddenNumber::onPress);
    numberFound.removeAll();
    // Without the round, onPress and find return early and highlightNumber does nothing.
    _round.reset();
    KobbleMovieClip::destroy();
}

} // namespace app

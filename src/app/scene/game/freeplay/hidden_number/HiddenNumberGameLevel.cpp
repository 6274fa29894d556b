/*
 * Swaps the named slots of a skin for live number copies, then follows the finds until the round
 * is complete. Copies and round share one numbering: a copy's index is its place in
 * _hiddenNumbers. Each find comes in through onNumberFound, which plays the sounds and dispatches
 * the item-found signal; the last one also starts the timer that ends in levelComplete. The
 * picture can be played again: reset clears the finds and the timer, and enable must follow it,
 * since found copies have disabled themselves.
 */
#include "app/scene/game/freeplay/hidden_number/HiddenNumberGameLevel.h"

#include "app/definitions/SFXDefinitions.h"
#include "app/loading/IAssetProvider.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumber.h"
#include "app/scene/game/freeplay/hidden_number/HiddenNumberRound.h"
#include "hive/sound/SoundManager.h"
#include "platform/time/Scheduler.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>
#include <string>

namespace app {

using hive::SoundManager;

HiddenNumberGameLevel::HiddenNumberGameLevel(std::shared_ptr<platform::MovieClip> skin, unsigned number,
                                             unsigned numbersToFind, std::shared_ptr<IAssetProvider> assets,
                                             std::shared_ptr<ItemFoundSignal> itemFoundSignal,
                                             std::shared_ptr<platform::Signal<>> voxCompleteSignal)
    : _skin(std::move(skin)), _number(number), _numbersToFind(numbersToFind), _assets(std::move(assets)),
      _itemFoundSignal(std::move(itemFoundSignal)), _voxCompleteSignal(std::move(voxCompleteSignal))
{
}

std::shared_ptr<HiddenNumberGameLevel>
HiddenNumberGameLevel::create(std::shared_ptr<platform::MovieClip> skin, unsigned number, unsigned numbersToFind,
                              std::shared_ptr<IAssetProvider> assets, std::shared_ptr<ItemFoundSignal> itemFoundSignal,
                              std::shared_ptr<platform::Signal<>> voxCompleteSignal)
{
    auto level = std::make_shared<HiddenNumberGameLevel>(std::move(skin), number, numbersToFind, std::move(assets),
                                                         std::move(itemFoundSignal), std::move(voxCompleteSignal));
    level->init();
    return level;
}

void HiddenNumberGameLevel::init()
{
    if (!_skin)
        throw std::runtime_error("a hidden-number picture needs its skin");
    _skin->gotoAndStop(1);
    addChild(_skin);

    // Slots are gathered into a list of their own first, because the loop below removes children
    // from the skin and must not do so while walking them.
    std::vector<std::shared_ptr<platform::DisplayObject>> slots;
    for (const auto& child : _skin->children())
        if (child->name().find(SLOT_NAME) != std::string::npos)
            slots.push_back(child);
    const auto kept = HiddenNumberRound::keptSlots(slots.size(), _numbersToFind);
    std::vector<std::shared_ptr<platform::DisplayObject>> keptSlots;
    // Walks the slots and the kept indices side by side, which needs the kept indices in ascending
    // order. With 4 slots and kept {0, 2}, slots 0 and 2 stay while 1 and 3 are removed.
    for (std::size_t i = 0, k = 0; i < slots.size(); ++i) {
        if (k < kept.size() && kept[k] == i) {
            keptSlots.push_back(slots[i]);
            ++k;
        } else {
            _skin->removeChild(*slots[i]);
        }
    }
    // Throws for a picture without slots: it could never complete.
    _round = std::make_shared<HiddenNumberRound>(keptSlots.size());

    const std::string id = "HiddenNumber" + std::to_string(_number);
    for (auto it = keptSlots.rbegin(); it != keptSlots.rend(); ++it) {
        const auto& slot = *it;
        auto numberClip = _assets->getMovieClip(id);
        auto highlight = _assets->getMovieClip(id + "Highlight");
        auto outline = _assets->getClass(id + "Outline").createDisplayObject();
        if (!numberClip || !highlight || !outline)
            throw std::runtime_error("the hidden-number copy " + id + " is missing from the library");
        // The slot's colour goes to the number clip alone, so the outline and the hint keep their
        // own; the slot's transform goes to the whole copy.
        numberClip->setColorTransform(slot->colorTransform());
        highlight->stop();
        // The size before the push is the index the copy will have: 0 for the first one built,
        // which stands in for the last kept slot.
        auto copy = HiddenNumber::create(numberClip, outline, highlight, _round, _hiddenNumbers.size());
        copy->setTransform(slot->transform());
        copy->numberFound.add(this, &HiddenNumberGameLevel::onNumberFound);
        // Inserted at the slot's index before the slot is removed, so the copy keeps the slot's
        // depth among the scenery.
        _skin->addChildAt(copy, _skin->getChildIndex(*slot));
        _skin->removeChild(*slot);
        _hiddenNumbers.push_back(copy);
    }
    reset();
}

void HiddenNumberGameLevel::reset()
{
    // Cancels a completion still waiting, which would otherwise dispatch levelComplete for a
    // picture that has just been restarted.
    timeoutID.disconnect();
    if (_round)
        _round->reset();
    for (const auto& copy : _hiddenNumbers)
        copy->reset();
    _foundCount = 0;
}

void HiddenNumberGameLevel::enable()
{
    _isEnabled = true;
    for (const auto& copy : _hiddenNumbers)
        copy->enable();
}

void HiddenNumberGameLevel::disable()
{
    _isEnabled = false;
    for (const auto& copy : _hiddenNumbers)
        copy->disable();
}

void HiddenNumberGameLevel::highlightHiddenNumbers()
{
    for (const auto& copy : _hiddenNumbers)
        if (copy->isEnabled())
            copy->highlightNumber();
}

void HiddenNumberGameLevel::unhighlightHiddenNumbers()
{
    for (const auto& copy : _hiddenNumbers)
        if (copy->isEnabled())
            copy->unhighlightNumber();
}

void HiddenNumberGameLevel::onNumberFound()
{
    // Read from the round rather than counted here, so the two cannot drift apart.
    _foundCount = static_cast<unsigned>(_round->foundCount());
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_HIDDEN_TAP_SCREEN, SoundManager::CHANNEL_SFX);
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_HIDDEN_NUMBER_FOUND, SoundManager::CHANNEL_SFX);
    if (!_round->complete()) {
        // An empty function means that nothing is to follow this find. Calling it would throw
        // std::bad_function_call, so a listener has to test it first.
        if (_itemFoundSignal)
            _itemFoundSignal->dispatch(std::function<void()>());
        return;
    }
    SoundManager::playSoundOnChannel(SFXDefinitions::SFX_HIDDEN_PAYOFF, SoundManager::CHANNEL_SFX);
    std::weak_ptr<HiddenNumberGameLevel> weak = sharedAs<HiddenNumberGameLevel>();
    // The wait runs from the last find and does not depend on the voice callback passed below. The
    // weak reference lets the level go while the timer is pending.
    timeoutID = platform::callAfter(COMPLETE_DELAY_MS, [weak] {
        if (auto self = weak.lock())
            self->dispatchLevelComplete();
    });
    std::weak_ptr<platform::Signal<>> vox = _voxCompleteSignal;
    // The last find carries a callback that dispatches the voice-complete signal. It holds that
    // signal weakly, so calling it after the signal's owners are gone does nothing.
    if (_itemFoundSignal)
        _itemFoundSignal->dispatch([vox] {
            if (auto signal = vox.lock())
                signal->dispatch();
        });
}

void HiddenNumberGameLevel::dispatchLevelComplete()
{
    // Disconnected before the dispatch, so waitingToComplete() is already false when listeners
    // run.
    timeoutID.disconnect();
    levelComplete.dispatch();
}

void HiddenNumberGameLevel::destroy()
{
    timeoutID.disconnect();
    // The copies are unhooked and destroyed before the list is cleared. The level's own signal is
    // emptied, but the two signals passed in are only released, because other pictures may share
    // them.
    for (const auto& copy : _hiddenNumbers) {
        copy->numberFound.remove(this, &HiddenNumberGameLevel::onNumberFound);
        copy->destroy();
    }
    _hiddenNumbers.clear();
    levelComplete.removeAll();
    _itemFoundSignal.reset();
    _voxCompleteSignal.reset();
    _assets.reset();
}

} // namespace app

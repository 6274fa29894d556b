#pragma once

#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"
#include "platform/events/Connection.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
}

namespace app {

class HiddenNumber;
class HiddenNumberRound;
class IAssetProvider;

// One busy picture of the hidden-number game: the level skin with a copy of the number in place of
// each slot it keeps, the picture's rules, and the 4000 ms wait between the last find and the next
// picture.
class HiddenNumberGameLevel : public platform::Sprite, public hive::IEnablable {
public:
    using ItemFoundSignal = platform::Signal<std::function<void()>>;
    static constexpr const char* SLOT_NAME = "number_container";
    static constexpr double COMPLETE_DELAY_MS = 4000;

    HiddenNumberGameLevel(std::shared_ptr<platform::MovieClip> skin, unsigned number, unsigned numbersToFind,
                          std::shared_ptr<IAssetProvider> assets, std::shared_ptr<ItemFoundSignal> itemFoundSignal,
                          std::shared_ptr<platform::Signal<>> voxCompleteSignal);
    // Builds the picture: throws when the skin keeps no slot.
    static std::shared_ptr<HiddenNumberGameLevel> create(std::shared_ptr<platform::MovieClip> skin, unsigned number,
                                                         unsigned numbersToFind, std::shared_ptr<IAssetProvider> assets,
                                                         std::shared_ptr<ItemFoundSignal> itemFoundSignal,
                                                         std::shared_ptr<platform::Signal<>> voxCompleteSignal);

    void reset();
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    void highlightHiddenNumbers();
    void unhighlightHiddenNumbers();
    void destroy();

    const std::shared_ptr<platform::MovieClip>& skin() const { return _skin; }
    // In the reverse of their slots' child order.
    const std::vector<std::shared_ptr<HiddenNumber>>& hiddenNumbers() const { return _hiddenNumbers; }
    unsigned foundCount() const { return _foundCount; }
    const HiddenNumberRound& round() const { return *_round; }
    bool waitingToComplete() const { return timeoutID.connected(); }

    platform::Signal<> levelComplete;

private:
    void init();
    void onNumberFound();
    void dispatchLevelComplete();

    std::shared_ptr<platform::MovieClip> _skin;
    unsigned _number;
    unsigned _numbersToFind;
    std::shared_ptr<IAssetProvider> _assets;
    std::shared_ptr<ItemFoundSignal> _itemFoundSignal;
    std::shared_ptr<platform::Signal<>> _voxCompleteSignal;
    std::shared_ptr<HiddenNumberRound> _round;
    std::vector<std::shared_ptr<HiddenNumber>> _hiddenNumbers;
    unsigned _foundCount = 0;
    bool _isEnabled = true;
    platform::Connection timeoutID;
};

} // namespace app

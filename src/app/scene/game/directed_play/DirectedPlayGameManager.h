#pragma once

#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/DirectedPlayRules.h"
#include "app/scene/game/directed_play/FinishPlayback.h"
#include "app/scene/game/directed_play/IGameManager.h"
#include "app/scene/game/directed_play/NumberFlash.h"
#include "app/scene/game/directed_play/PieceMoves.h"
#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"
#include "platform/events/Connection.h"
#include "platform/geom/Point.h"
#include "platform/signals/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hive {
class Draggable;
class DragDropManager;
class DropTarget;
class MobileMovieClipButton;
} // namespace hive
namespace platform {
class Event;
class MouseEvent;
class MovieClip;
} // namespace platform

namespace app {

class DirectedPlayDraggable;
class DirectedPlaySpawner;
class DropTargetMarker;
class IDirectedPlayDropTarget;
class CounterPresses;
class MovieClipCounter;
class SwipeHelper;
class SwipeSkip;

// What a view hands a game manager besides its own arguments: the pictures of the game's pieces, and
// the round's rules, made by the game's scene (none: the manager makes its own from its numbers).
struct DirectedPlayGameSetup {
    DirectedPlayGameSetup(DirectedPlayAssetFactory clips = DirectedPlayAssetFactory(),
                          std::shared_ptr<DirectedPlayRules> rules = nullptr)
        : clips(clips), rules(std::move(rules))
    {
    }
    DirectedPlayAssetFactory clips;
    std::shared_ptr<DirectedPlayRules> rules;
};

// The template of the directed-play games' rules. It holds the game skin, makes the conveyor slots
// and zones from the skin's children, steps them each frame update, owns the drag and drop, the
// counter, the finish and counter presses, shows the round's number, arms a swipe that skips the end
// of a won game, and tells the voice-over about the child's actions.
//
// Made in two steps: create<T>(...) builds it and adds the skin; init() runs once, when the manager
// first joins the stage. Games extend the hooks. The number flash, the swipe skip, the counter's
// presses, the pieces' moves and the playback of a finish press's outcome with its statistics record
// are small objects of their own (NumberFlash, SwipeSkip, CounterPresses, PieceMoves, FinishPlayback);
// the group games' slots are MarkerSlots' lists.
class DirectedPlayGameManager : public platform::Sprite, public IGameManager, public hive::IEnablable {
public:
    // Makes one slot marker's skin; empty for games without markers.
    using MarkerSkinFactory = std::function<std::shared_ptr<platform::MovieClip>()>;
    using GameOverCallback = std::function<void()>;

    static constexpr double NUMBER_CLIP_X = NumberFlash::X;
    static constexpr double NUMBER_CLIP_Y = NumberFlash::Y;
    static constexpr int NUMBER_SHOW_MS = NumberFlash::SHOW_MS;
    static constexpr int DEFAULT_FINISH_DELAY_MS = FinishPlayback::DEFAULT_FINISH_DELAY_MS;
    static constexpr double TWEEN_TO_LOC_SECONDS = PieceMoves::SECONDS;

    DirectedPlayGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber,
                            std::shared_ptr<platform::MovieClip> counterContainer,
                            std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                            std::shared_ptr<platform::DisplayObject> numberClip,
                            MarkerSkinFactory dropTargetSkinClass = {});
    ~DirectedPlayGameManager() override;

    // The setup's factory makes the pictures of the game's creatures and items; its rules, when
    // given, replace the manager's own (they must be the same game's).
    template <class T, class... Args>
    static std::shared_ptr<T> create(DirectedPlayGameSetup setup, Args&&... args)
    {
        auto manager = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<DirectedPlayGameManager&>(*manager).setUp(std::move(setup));
        return manager;
    }

    // IGameManager
    void update() override;
    void enable() override;
    void disable() override;
    void destroy() override;
    platform::Signal<>& gameOver() override { return _gameOver; }
    void highlightFinishButton() override;
    void unhighlightFinishButton() override;
    bool isEnabled() const override { return _isEnabled; }

    // Nothing for an index outside the targets; the group games count their occupied slots instead.
    virtual void highlightSingle(int index);
    void unhighlightSingle(int index);
    // The game's count minus its expected count; -1 here.
    virtual int getDifference() const { return -1; }
    // Wrong answers so far.
    int waCount() const { return _rules ? _rules->wrongAnswers() : _waCount; }
    // The game's rules; none for the template alone.
    const DirectedPlayRules* gameRules() const { return _rules.get(); }
    // The number clip on top for NUMBER_SHOW_MS after the last call.
    void showNumber();
    bool isNumberShown() const;
    bool isWon() const { return _won; }
    bool isInitialised() const { return _initialised; }

    std::vector<std::shared_ptr<DropTargetMarker>> getEmptyMarkers() const;
    std::vector<std::shared_ptr<DropTargetMarker>> getOccupiedDropTargetMarkers() const;
    // The nearest marker without a creature (the earliest on a tie); none when all hold one.
    std::shared_ptr<DropTargetMarker> getClosestDropMarker(const platform::Point& location) const;
    double getDist(const platform::Point& a, const platform::Point& b);
    void tweenToLoc(const std::shared_ptr<DirectedPlayDraggable>& draggable, const platform::Point& location,
                    std::function<void()> callback);
    void beginSwipeInterrupt();
    void endSwipeInterrupt();

    const std::vector<std::shared_ptr<DirectedPlaySpawner>>& spawnerList() const { return spawners; }
    const std::vector<std::shared_ptr<IDirectedPlayDropTarget>>& targetList() const { return targets; }
    const std::shared_ptr<hive::DragDropManager>& dragDrop() const { return dragDropManager; }
    const std::shared_ptr<MovieClipCounter>& counterClip() const { return counter; }
    const std::shared_ptr<SwipeHelper>& swipeDetector() const;
    const std::shared_ptr<platform::MovieClip>& gameSkin() const { return skin; }
    int number() const { return currentNumber; }
    // The statistics record of the last finish press.
    const StatsRecord& statsRecord() const { return answers.record(); }

    // The child did something; true when the action was refused.
    platform::Signal<bool> userInteractionSignal;
    // A wrong answer; the flag is the game's own (the one-to-one game: too few).
    platform::Signal<bool> incorrectAnswerSignal;
    // A right answer, with the operation that ends the game.
    platform::Signal<GameOverCallback> correctAnswerSignal;
    platform::Signal<> counterClickSignal;

protected:
    void setUp(DirectedPlayGameSetup setup);
    void construct();
    // The rules just became the manager's (its own or the scene's), before anything reads the skin.
    virtual void rulesAdopted() {}
    template <class R>
    R& rulesAs() const
    {
        return static_cast<R&>(*_rules);
    }

    virtual void init();
    virtual void initDragDrop();
    virtual void parseSkinChildren();
    virtual void initSpawner(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type);
    virtual void initTarget(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type = {});
    virtual void highlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& target);
    virtual void unhighlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& target);
    virtual void onDraggablePickUp(std::shared_ptr<hive::Draggable> draggable,
                                   std::shared_ptr<hive::DropTarget> fromTarget);
    virtual void onDraggableDrop(std::shared_ptr<hive::Draggable> draggable, std::shared_ptr<hive::DropTarget> target);
    virtual void onDraggableDropOver(std::shared_ptr<hive::Draggable> draggable,
                                     std::shared_ptr<hive::DropTarget> target);
    virtual void handleCounterClick();
    virtual void onFinishedClick();
    virtual void restart() {}
    // Once per game: the swipe detector off and gameOver sent.
    virtual void onGameOver();

    // The stage, which the drag and drop moves pieces across; none off the stage.
    std::shared_ptr<platform::DisplayObject> dragSurface() const;
    // Connects the drag-and-drop manager's three signals to the event hooks.
    void connectDragDropSignals();
    // Presses on the counter container are heard (or not).
    void setCounterClicksEnabled(bool on);
    // A won game refuses enable: un-pausing must not reopen it.
    void markWon() { _won = true; }
    // A won game's own clean-up, right after it stopped.
    virtual void onAnswerAccepted() {}
    // The end of the game as a callback that is safe after the manager is gone.
    GameOverCallback gameOverCallback();
    // A piece's origin in the manager's space.
    platform::Point positionInManager(const platform::DisplayObject& piece) const;

    std::shared_ptr<platform::MovieClip> skin;
    DirectedPlayAssetFactory pieceClips;
    int currentNumber;
    std::shared_ptr<platform::DisplayObject> numberClip;
    std::shared_ptr<platform::MovieClip> counterContainer;
    std::shared_ptr<hive::MobileMovieClipButton> finishButton;
    MarkerSkinFactory dropTargetSkinClass;
    std::shared_ptr<hive::DragDropManager> dragDropManager;
    std::shared_ptr<DirectedPlaySpawner> spawner;
    std::shared_ptr<IDirectedPlayDropTarget> target;
    std::shared_ptr<MovieClipCounter> counter;
    bool _isEnabled = true;
    // The finish presses: handed to the rules, their outcome played and logged.
    FinishPlayback answers{*this};
    // The game's rules: its own, made by each game's constructor, or the ones its scene made.
    std::shared_ptr<DirectedPlayRules> _rules;
    std::unique_ptr<SwipeSkip> swiper;
    int _waCount = 0;
    double dx = 0;
    double dy = 0;
    double dist = 0;
    NumberFlash numberFlash;
    std::unique_ptr<CounterPresses> counterPresses;
    // The pieces' short moves (tweenToLoc, and into a slot), stopped with the game.
    PieceMoves moves;
    std::vector<std::shared_ptr<DropTargetMarker>> dropTargetMarkers;
    std::vector<std::shared_ptr<DirectedPlaySpawner>> spawners;
    std::vector<std::shared_ptr<IDirectedPlayDropTarget>> targets;
    platform::Signal<> _gameOver;

private:
    friend class FinishPlayback;

    void onAddedToStage(platform::Event& e);

    bool _initialised = false;
    bool _won = false;
    bool _destroyed = false;
};

} // namespace app

/*
 * Runs the board of the one-to-one game: the skin's named children become spawners and creatures,
 * and drags between them are reported to the rules, which count the served creatures.
 * initDragDrop() has to come before parseSkinChildren(), because spawners and creatures register
 * with dragDropManager as they are made. A pick-up or drop changes the rules first and the counter
 * afterwards, since the counter's frame is read from the rules. A drop on a served creature comes
 * in by its own signal and is told to listeners as a refusal.
 */
#include "app/scene/game/directed_play/one_to_one/OneToOneGameManager.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneDragDropManager.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneGameObjectTarget.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneSpawner.h"
#include "app/utils/SkinParts.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace app {

OneToOneGameManager::OneToOneGameManager(std::shared_ptr<platform::MovieClip> skin, int currentNumber,
                                         std::shared_ptr<platform::MovieClip> counterContainer,
                                         std::shared_ptr<hive::MobileMovieClipButton> finishButton,
                                         std::shared_ptr<platform::DisplayObject> numberClip)
    : DirectedPlayGameManager(std::move(skin), currentNumber, std::move(counterContainer), std::move(finishButton),
                              std::move(numberClip))
{
    // Set during construction, so that the counter, the drag handlers and getDifference() have
    // rules to ask from the start.
    _rules = std::make_shared<OneToOneRules>(currentNumber);
}

void OneToOneGameManager::init()
{
    // Live clips (an outgoing view's, mid-wipe) keep their shares of the sheets.
    SpriteSheetClip::purgeFrameCache();
    DirectedPlayGameManager::init();
}

void OneToOneGameManager::initDragDrop()
{
    auto manager = hive::DragDropManager::create<OneToOneDragDropManager>(dragSurface());
    // This signal belongs to the derived manager, so it is connected here, while the concrete type
    // is still at hand; dragDropManager is used for the rest.
    manager->dropOverOccupied.add(this, &OneToOneGameManager::onDropOverOccupied);
    dragDropManager = manager;
    connectDragDropSignals();
}

void OneToOneGameManager::parseSkinChildren()
{
    if (!skin)
        return;
    // Works on a copy, because removeChild() below changes the skin's own child list during the
    // walk.
    std::vector<std::shared_ptr<platform::DisplayObject>> children(skin->children().begin(), skin->children().end());
    std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, std::string>> places;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const std::string& name = (*it)->name();
        // Spawners are set up as soon as they are met, from the top of the skin down, while
        // creatures wait in places until the walk is over.
        if (name.find(SPAWNER_NAME) != std::string::npos) {
            initSpawner(*it, SkinParts::namePartFromEnd(name, 2));
        } else if (name.find(TARGET_NAME) != std::string::npos) {
            const int placeNumber = std::atoi(SkinParts::namePartFromEnd(name, 1).c_str());
            // With a current number of 3, places 1 to 3 stay and place 4 and above leave the skin,
            // so there is one creature for each item to be given out. A name part that isn't a
            // number reads as 0 and is kept.
            if (placeNumber <= currentNumber)
                places.emplace_back(*it, SkinParts::namePartFromEnd(name, 2));
            else
                skin->removeChild(**it);
        }
    }
    // From the lowest place in the skin upwards, so targets follows the skin's display order.
    for (auto it = places.rbegin(); it != places.rend(); ++it)
        initTarget(it->first, it->second);
}

void OneToOneGameManager::initSpawner(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type)
{
    auto slotClip = pieceClips.getSpriteSheetClip(type);
    // Stops the setup with an error, because a spawner without its picture couldn't be played.
    if (!slotClip)
        throw std::runtime_error("The one-to-one game needs its sprite sheets (the high-resolution flag is off)");
    spawner = hive::DraggableObjectSpawner::create<OneToOneSpawner>(slotClip, type, clip, pieceClips);
    addChild(spawner);
    spawners.push_back(spawner);
    dragDropManager->registerObject(spawner);
}

void OneToOneGameManager::initTarget(const std::shared_ptr<platform::DisplayObject>& clip, const std::string& type)
{
    auto creatureClip = pieceClips.getSpriteSheetClip(type);
    if (!creatureClip)
        throw std::runtime_error("The one-to-one game needs its sprite sheets (the high-resolution flag is off)");
    itemTarget = hive::DropTarget::create<OneToOneGameObjectTarget>(creatureClip, clip);
    itemTarget->reset();
    addChild(itemTarget);
    targets.push_back(itemTarget);
    // Both target and itemTarget end up on the creature made last; targets holds them all, and the
    // highlight methods go through that list.
    target = itemTarget;
    dragDropManager->registerObject(itemTarget);
}

// The index follows targets, which is in the skin's display order. An index out of range gives
// null, as does a target of another type, so callers test the result.
std::shared_ptr<OneToOneGameObjectTarget> OneToOneGameManager::creature(int index) const
{
    if (index < 0 || index >= static_cast<int>(targets.size()))
        return nullptr;
    return std::dynamic_pointer_cast<OneToOneGameObjectTarget>(targets[static_cast<std::size_t>(index)]);
}

int OneToOneGameManager::servedCount() const
{
    return play().served();
}

int OneToOneGameManager::getDifference() const
{
    return play().difference();
}

void OneToOneGameManager::highlightUnmatchedCreatures()
{
    // Served creatures are passed over, so the light shows just the ones still waiting for an
    // item.
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (auto c = creature(i); c && !c->occupant())
            c->highlightOn();
}

void OneToOneGameManager::unHighlightUnmatchedCreatures()
{
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (auto c = creature(i); c && !c->occupant())
            c->highlightOff();
}

// Clears served creatures as well, unlike unHighlightUnmatchedCreatures(): a creature lit through
// highlightTarget() may hold an item.
void OneToOneGameManager::cancelAllHighlights()
{
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (auto c = creature(i))
            c->highlightOff();
}

void OneToOneGameManager::highlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& t)
{
    if (auto c = std::dynamic_pointer_cast<OneToOneGameObjectTarget>(t))
        c->highlightOn();
}

void OneToOneGameManager::unhighlightTarget(const std::shared_ptr<IDirectedPlayDropTarget>& t)
{
    if (auto c = std::dynamic_pointer_cast<OneToOneGameObjectTarget>(t))
        c->highlightOff();
}

void OneToOneGameManager::updateCounter()
{
    if (counter)
        counter->showFrame(play().counterFrame());
}

void OneToOneGameManager::onDraggablePickUp(std::shared_ptr<hive::Draggable>,
                                            std::shared_ptr<hive::DropTarget> fromTarget)
{
    // A source target means the item was lifted off a creature; null means it didn't come from
    // one. The rules need the difference to keep the served count right.
    play().pickUp(fromTarget != nullptr);
    updateCounter();
}

void OneToOneGameManager::onDraggableDropOver(std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>)
{
    // False says the creature was free: the drag manager sends drops on served creatures to
    // onDropOverOccupied() instead. The rules count the item before the signal goes out, so
    // listeners that ask for the difference get the new one.
    play().drop(false);
    userInteractionSignal.dispatch(false);
    updateCounter();
}

void OneToOneGameManager::onDropOverOccupied()
{
    // Runs while the drag manager is still in the middle of the drop; only after this does it
    // treat the item as dropped over nothing. The true in the signal marks a refused move.
    if (play().drop(true) == DirectedPlayOutcome::Refused)
        userInteractionSignal.dispatch(true);
}

void OneToOneGameManager::onFinishedClick()
{
    // The hint goes out before the answer is judged, whatever the outcome.
    unHighlightUnmatchedCreatures();
    switch (answers.press(StatsActivity::OneToOne)) {
    case DirectedPlayOutcome::Correct:
        answers.accept();
        break;
    case DirectedPlayOutcome::TooFew:
        answers.refuse(true);
        break;
    // Any other outcome of the press neither accepts nor refuses the answer.
    default:
        break;
    }
}

void OneToOneGameManager::onAnswerAccepted()
{
    // Iterates over a copy, so the loop stays valid even if hiding a spawner changes the list.
    for (auto& s : std::vector(spawners))
        s->hideForGood();
}

} // namespace app

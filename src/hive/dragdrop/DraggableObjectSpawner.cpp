#include "hive/dragdrop/DraggableObjectSpawner.h"

#include "hive/accessibility/AccessibilityManager.h"
#include "hive/dragdrop/Draggable.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

namespace hive {

DraggableObjectSpawner::DraggableObjectSpawner(std::shared_ptr<platform::DisplayObject> skin, SpawnClass spawnClass)
    : spawnClass(std::move(spawnClass)), _clip(std::move(skin))
{
}

DraggableObjectSpawner::~DraggableObjectSpawner() = default;

void DraggableObjectSpawner::init()
{
    if (auto mc = std::dynamic_pointer_cast<platform::MovieClip>(_clip))
        mc->gotoAndStop(1);
    if (_clip)
        addChild(_clip);
    setMouseChildren(false);
    addEventListener(platform::MouseEvent::MOUSE_OVER, this, &DraggableObjectSpawner::handleOverIn);
    addEventListener(platform::FocusEvent::FOCUS_IN, this, &DraggableObjectSpawner::handleFocusIn);
    addEventListener(platform::MouseEvent::MOUSE_OUT, this, &DraggableObjectSpawner::handleOverOut);
    addEventListener(platform::FocusEvent::FOCUS_OUT, this, &DraggableObjectSpawner::handleFocusOut);
    enable();
    tabDisable();
}

void DraggableObjectSpawner::destroy()
{
    removeEventListener(platform::MouseEvent::MOUSE_OVER, this, &DraggableObjectSpawner::handleOverIn);
    removeEventListener(platform::FocusEvent::FOCUS_IN, this, &DraggableObjectSpawner::handleFocusIn);
    removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &DraggableObjectSpawner::handleOverOut);
    removeEventListener(platform::FocusEvent::FOCUS_OUT, this, &DraggableObjectSpawner::handleFocusOut);
}

void DraggableObjectSpawner::makeAccessible(const std::string& title, const std::string& description, int ranking)
{
    AccessibilityManager::addAccessibilityProperties(sharedAs<platform::InteractiveObject>(), title, description,
                                                     ranking);
}

void DraggableObjectSpawner::makeSpawnChildrenAccessible(const std::string& title, const std::string& description,
                                                         int ranking)
{
    childrenAccessible = true;
    childAccessTitle = title;
    childAccessDescription = description;
    childAccessRanking = ranking;
}

void DraggableObjectSpawner::onSpawn()
{
    if (auto mc = std::dynamic_pointer_cast<platform::MovieClip>(_clip))
        mc->gotoAndPlay(1);
}

void DraggableObjectSpawner::enable()
{
    _isEnabled = true;
    setMouseEnabled(true);
}

void DraggableObjectSpawner::disable()
{
    _isEnabled = false;
    setMouseEnabled(false);
    tabDisable();
}

void DraggableObjectSpawner::tabEnable()
{
    setTabEnabled(true);
}

void DraggableObjectSpawner::tabDisable()
{
    setTabEnabled(false);
}

void DraggableObjectSpawner::setOverState(bool on)
{
    setFilters(on ? overStateFilters : std::vector<platform::GlowFilter>{});
}

std::shared_ptr<Draggable> DraggableObjectSpawner::factoryDraggable()
{
    if (!spawnClass)
        return nullptr;
    auto piece = Draggable::create(spawnClass());
    if (childrenAccessible)
        piece->makeAccessible(childAccessTitle, childAccessDescription, childAccessRanking);
    return piece;
}

void DraggableObjectSpawner::handleOverIn(platform::MouseEvent&)
{
    setOverState(true);
}

void DraggableObjectSpawner::handleOverOut(platform::MouseEvent&)
{
    setOverState(false);
}

void DraggableObjectSpawner::handleFocusIn(platform::FocusEvent&)
{
    setOverState(true);
}

void DraggableObjectSpawner::handleFocusOut(platform::FocusEvent&)
{
    setOverState(false);
}

} // namespace hive

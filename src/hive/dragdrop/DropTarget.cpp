#include "hive/dragdrop/DropTarget.h"

#include "hive/accessibility/AccessibilityManager.h"
#include "hive/dragdrop/Draggable.h"

namespace hive {

namespace {

platform::GlowFilter redGlow()
{
    platform::GlowFilter glow;
    glow.color = 0xFF0000;
    glow.alpha = 1;
    glow.blurX = glow.blurY = 6;
    glow.strength = 2;
    glow.quality = 1;
    return glow;
}

} // namespace

DropTarget::DropTarget(std::shared_ptr<platform::DisplayObject> skin)
    : overStateFilters{redGlow()}, clip(std::move(skin))
{
}

DropTarget::~DropTarget() = default;

void DropTarget::init()
{
    if (clip)
        addChild(clip);
    enable();
    tabDisable();
}

void DropTarget::destroy()
{
    overStateFilters.clear();
    // A piece must not keep naming a target that is gone.
    if (_occupant) {
        if (_occupant->dragDropTarget.lock().get() == this)
            _occupant->dragDropTarget.reset();
    }
    _occupant.reset();
    if (clip && clip->parent() == this)
        removeChild(*clip);
}

void DropTarget::makeAccessible(const std::string& title, const std::string& description, int ranking)
{
    AccessibilityManager::addAccessibilityProperties(sharedAs<platform::InteractiveObject>(), title, description,
                                                     ranking);
    defaultAccessTitle = title;
    defaultAccessDescription = description;
    _hasAccessibleTexts = true;
}

void DropTarget::resetAccessibilityProperties()
{
    if (!_hasAccessibleTexts)
        return;
    setAccessibilityName(defaultAccessTitle);
    setAccessibilityDescription(defaultAccessDescription);
}

void DropTarget::tabEnable()
{
    setTabEnabled(true);
}

void DropTarget::tabDisable()
{
    setTabEnabled(false);
}

void DropTarget::enable()
{
    _isEnabled = true;
}

void DropTarget::disable()
{
    _isEnabled = false;
    setOverState(false);
    tabDisable();
}

void DropTarget::setOverState(bool on)
{
    if (on)
        setFilters(overStateFilters);
    else if (!filters().empty())
        setFilters({});
    _isOverState = on;
}

void DropTarget::setOccupant(const std::shared_ptr<Draggable>& piece)
{
    _occupant = piece;
    if (piece && piece->hasAccessibleTexts()) {
        if (_hasAccessibleTexts) {
            setAccessibilityName(piece->accessibilityName());
            setAccessibilityDescription(piece->accessibilityDescription());
        }
    } else {
        resetAccessibilityProperties();
    }
}

} // namespace hive

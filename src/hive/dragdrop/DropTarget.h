#pragma once

#include "hive/accessibility/IAccessible.h"
#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/GlowFilter.h"

#include <memory>
#include <string>
#include <vector>

namespace hive {

class Draggable;

// A place that holds at most one piece, its occupant. It does not take input as a whole: a press on an
// interactive part of its skin arrives at that part, and only a press on non-interactive skin
// (a bitmap or a shape) arrives at the target itself.
//
// Made in two steps, like the pieces: create() builds it and runs init().
class DropTarget : public platform::Sprite, public IAccessible, public IEnablable {
public:
    explicit DropTarget(std::shared_ptr<platform::DisplayObject> skin);
    ~DropTarget() override;

    template <class T = DropTarget, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto target = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<DropTarget&>(*target).init();
        return target;
    }

    // Drops its filters and its occupant (whose link back is cleared) and takes its skin off.
    virtual void destroy();

    // Its title and description also become its defaults.
    void makeAccessible(const std::string& title, const std::string& description, int ranking) override;
    // Puts its accessible texts, if it has any, back to its defaults.
    virtual void resetAccessibilityProperties();
    bool hasAccessibleTexts() const { return _hasAccessibleTexts; }
    virtual void tabEnable();
    virtual void tabDisable();

    // Its pointer input is left as it is.
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    bool enabled() const { return _isEnabled; }

    // On: shows overStateFilters; off: clears its filters if it has any.
    virtual void setOverState(bool on);
    bool isOverState() const { return _isOverState; }

    virtual std::shared_ptr<Draggable> occupant() const { return _occupant; }
    // Also takes over the occupant's accessible texts when both have them; otherwise goes back to its own.
    virtual void setOccupant(const std::shared_ptr<Draggable>& piece);

    // The filters shown in the over state: one red glow unless an owner changes them.
    std::vector<platform::GlowFilter> overStateFilters;
    std::string defaultAccessTitle = "Drop Target";
    std::string defaultAccessDescription = "Drop a Draggable onto the target";

protected:
    // Adds the skin, enables itself and leaves tab navigation.
    virtual void init();
    // The skin it was made with, for a subclass that shows it in its own way.
    const std::shared_ptr<platform::DisplayObject>& skinClip() const { return clip; }
    // For a subclass that shows its over state its own way: records the state without the filters.
    void recordOverState(bool on) { _isOverState = on; }

    // Open to subclasses of the framework; the app's own targets go through the operations above.
    std::shared_ptr<platform::DisplayObject> clip;
    std::shared_ptr<Draggable> _occupant;

private:
    bool _isOverState = false;
    bool _isEnabled = true;
    bool _hasAccessibleTexts = false;
};

} // namespace hive

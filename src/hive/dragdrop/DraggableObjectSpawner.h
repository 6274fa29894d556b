#pragma once

#include "hive/accessibility/IAccessible.h"
#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/GlowFilter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FocusEvent;
class MouseEvent;
} // namespace platform

namespace hive {

class Draggable;

// A source that makes a new piece each time it is pressed (the manager picks the piece up at once).
// It takes pointer input as a whole. A timeline-clip skin rests on frame 1 and plays from frame 1 on
// each spawn.
//
// Made in two steps: create() builds it and runs init().
class DraggableObjectSpawner : public platform::Sprite, public IAccessible, public IEnablable {
public:
    // Makes the skin of each new piece.
    using SpawnClass = std::function<std::shared_ptr<platform::DisplayObject>()>;

    DraggableObjectSpawner(std::shared_ptr<platform::DisplayObject> skin, SpawnClass spawnClass);
    ~DraggableObjectSpawner() override;

    template <class T = DraggableObjectSpawner, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto spawner = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<DraggableObjectSpawner&>(*spawner).init();
        return spawner;
    }

    // Stops hearing its pointer and focus events; the skin stays.
    virtual void destroy();

    void makeAccessible(const std::string& title, const std::string& description, int ranking) override;
    // Every piece made afterwards is made accessible with these.
    virtual void makeSpawnChildrenAccessible(const std::string& title, const std::string& description, int ranking);

    virtual void onSpawn();
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    virtual void tabEnable();
    virtual void tabDisable();
    // On: shows overStateFilters; off: no filters.
    virtual void setOverState(bool on);
    // A new piece around a new skin; none when there is nothing to make skins with.
    virtual std::shared_ptr<Draggable> factoryDraggable();

    const std::shared_ptr<platform::DisplayObject>& clip() const { return _clip; }

    SpawnClass spawnClass;
    // Empty, so the over state shows nothing unless an owner puts filters here.
    std::vector<platform::GlowFilter> overStateFilters;

protected:
    // Stops a clip skin at frame 1, adds it, takes input as a whole, hears its pointer and focus
    // events, enables itself and leaves tab navigation.
    virtual void init();

    void handleOverIn(platform::MouseEvent& e);
    void handleOverOut(platform::MouseEvent& e);
    void handleFocusIn(platform::FocusEvent& e);
    void handleFocusOut(platform::FocusEvent& e);

    // Open to subclasses of the framework; the app's own spawners read it through clip().
    std::shared_ptr<platform::DisplayObject> _clip;

private:
    bool _isEnabled = true;
    bool childrenAccessible = false;
    std::string childAccessTitle;
    std::string childAccessDescription;
    int childAccessRanking = 0;
};

} // namespace hive

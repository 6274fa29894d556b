#pragma once

#include "hive/scene/interfaces/ISceneView.h"
#include "hive/updating/EnablableManager.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace hive {

// The base of every scene view: a sprite that starts enabled, switches the enablables registered with
// it, and announces its activation and deactivation. The owning scene calls enable and disable twice
// each time (directly and as a registered enablable), so both must take repeated calls.
class AbstractSceneView : public platform::Sprite, public ISceneView {
public:
    AbstractSceneView();
    ~AbstractSceneView() override;

    // Removes every listener of both signals and destroys the enablables registry (not the objects in it).
    void destroy() override;
    void activate() override;
    void deactivate() override;
    void enable() override;
    void disable() override;
    // Subclasses step their content here.
    void update() override {}
    bool isEnabled() const override { return _isEnabled; }
    // A disabled view is not stepped.
    bool updateEnabled() const override { return _isEnabled; }
    std::shared_ptr<platform::DisplayObjectContainer> rootContainer() override;

    platform::Signal<>& activatedSignal() { return _activatedSignal; }
    platform::Signal<>& deactivatedSignal() { return _deactivatedSignal; }

protected:
    void registerEnableable(const std::shared_ptr<IEnablable>& object);
    void unregisterEnableable(const std::shared_ptr<IEnablable>& object);

    bool _isEnabled = true;
    platform::Signal<> _activatedSignal;
    platform::Signal<> _deactivatedSignal;
    // Null after destroy.
    std::unique_ptr<EnablableManager> enablables;
};

} // namespace hive

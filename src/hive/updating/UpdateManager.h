#pragma once

#include "hive/core/IEnablable.h"
#include "hive/core/IUpdatable.h"
#include "hive/updating/Manager.h"

namespace hive {

// Steps its objects once per update pass, in registration order. The pass walks by index and reads
// the length anew each step: an object registered during a pass is stepped in that pass, and removing
// one at or before the current position makes the next one miss the pass.
class UpdateManager : public Manager<IUpdatable>, public IEnablable {
public:
    void update();
    // Removes the first occurrence (if any) and appends the object.
    void sendUpdatableToEndOfQueue(const std::shared_ptr<IUpdatable>& object);

    void enable() override { _enabled = true; }
    void disable() override { _enabled = false; }
    bool isEnabled() const override { return _enabled; }

    void destroy() override;

private:
    bool _enabled = true;
};

} // namespace hive

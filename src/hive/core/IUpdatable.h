#pragma once

namespace hive {

// Gets one step per update pass of the UpdateManager it is registered with.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void update() = 0;
    // False: passed over in an update pass.
    virtual bool updateEnabled() const = 0;
};

} // namespace hive

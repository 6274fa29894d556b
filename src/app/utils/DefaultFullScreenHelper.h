#pragma once

#include "app/utils/IFullScreenHelper.h"

namespace app {

// Interactive full screen through the stage itself; the size is the stage's full-screen size.
// The stage must outlive the helper.
class DefaultFullScreenHelper final : public IFullScreenHelper {
public:
    explicit DefaultFullScreenHelper(platform::Stage& stage);

    void init(platform::Stage& stage) override;
    int get_stageW() const override;
    int get_stageH() const override;

private:
    platform::Stage* stage = nullptr;
};

} // namespace app

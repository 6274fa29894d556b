#pragma once

#include "app/utils/IFullScreenHelper.h"

namespace app {

// Full screen through the full-screen extension: sticky immersive mode where it is supported,
// otherwise the extension's plain full screen. It keeps nothing and asks the extension each time.
class ImmersiveFullScreenHelper final : public IFullScreenHelper {
public:
    explicit ImmersiveFullScreenHelper(platform::Stage& stage);

    void init(platform::Stage& stage) override;
    int get_stageW() const override;
    int get_stageH() const override;
};

} // namespace app

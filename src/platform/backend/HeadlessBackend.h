#pragma once

#include "platform/backend/Backend.h"

namespace platform {

// No window: input comes only from what tests inject into the stage's input router.
class HeadlessBackend : public Backend {
public:
    void pollEvents(Stage&) override {}
    void present(cairo_surface_t*, const std::vector<Rectangle>& regions) override
    {
        ++_presented;
        _lastRegions = regions;
    }
    bool isHeadless() const override { return true; }
    int presentedFrames() const { return _presented; }
    const std::vector<Rectangle>& lastPresentedRegions() const { return _lastRegions; }

private:
    int _presented = 0;
    std::vector<Rectangle> _lastRegions;
};

} // namespace platform

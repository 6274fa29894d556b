#pragma once

#include "platform/backend/Backend.h"

namespace platform {

// No window: input comes only from what tests inject into the stage's input router.
class HeadlessBackend : public Backend {
public:
    void pollEvents(Stage&) override {}
    void present(cairo_surface_t*) override { ++_presented; }
    bool isHeadless() const override { return true; }
    int presentedFrames() const { return _presented; }

private:
    int _presented = 0;
};

} // namespace platform

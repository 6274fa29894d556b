#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/testing/TestRuntime.h"

namespace testing_support {

// The centre of an object's bounds on the stage, in stage pixels.
inline platform::Point stageCentre(const platform::DisplayObject& object)
{
    auto box = object.getBounds(*object.stage());
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// A press and a release on that centre.
inline void tapCentre(platform::TestRuntime& rt, const platform::DisplayObject& object)
{
    auto c = stageCentre(object);
    rt.click(c.x, c.y);
}

} // namespace testing_support

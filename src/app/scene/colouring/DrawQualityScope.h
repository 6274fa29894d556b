#pragma once

#include "app/utils/StageHelper.h"
#include "platform/display/Stage.h"

#include <string>

namespace app {

// The stage's draw quality ("best") while art is drawn into a bitmap, and afterwards the quality
// that was there before, whatever it was. Nothing without a stage.
class DrawQualityScope {
public:
    DrawQualityScope()
    {
        if (auto stage = StageHelper::stage()) {
            _found = stage->qualityName();
            StageHelper::drawQuality();
        }
    }
    ~DrawQualityScope()
    {
        if (auto stage = StageHelper::stage(); stage && !_found.empty())
            stage->setQuality(std::string_view(_found));
    }
    DrawQualityScope(const DrawQualityScope&) = delete;
    DrawQualityScope& operator=(const DrawQualityScope&) = delete;

private:
    std::string _found;
};

} // namespace app

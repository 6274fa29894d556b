/*
 * Turns a stage quality into the cairo settings the drawing code uses, and into and out of its
 * name. Parsing compares the lower-cased input with toString for the four values, so a name is
 * spelled in one place.
 */
#include "platform/graphics/StageQuality.h"
#include "platform/graphics/QualitySettings.h"

#include <cctype>
#include <string>

namespace platform {

QualitySettings qualitySettings(StageQuality q)
{
    switch (q) {
    case StageQuality::Low:
        return {CAIRO_ANTIALIAS_GRAY, CAIRO_FILTER_FAST, 1, false};
    case StageQuality::Medium:
        return {CAIRO_ANTIALIAS_GRAY, CAIRO_FILTER_FAST, 2, false};
    case StageQuality::High:
        return {CAIRO_ANTIALIAS_GRAY, CAIRO_FILTER_GOOD, 3, false};
    // Best leaves the switch for the return below it, so the function ends in a return on every
    // path.
    case StageQuality::Best:
        break;
    }
    return {CAIRO_ANTIALIAS_GRAY, CAIRO_FILTER_BEST, 3, true};
}

std::string_view toString(StageQuality q)
{
    switch (q) {
    case StageQuality::Low:
        return "low";
    case StageQuality::Medium:
        return "medium";
    case StageQuality::High:
        return "high";
    case StageQuality::Best:
        break;
    }
    return "best";
}

std::optional<StageQuality> parseStageQuality(std::string_view name)
{
    std::string lower;
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (StageQuality q : {StageQuality::Low, StageQuality::Medium, StageQuality::High, StageQuality::Best})
        if (toString(q) == lower)
            return q;
    return std::nullopt;
}

} // namespace platform

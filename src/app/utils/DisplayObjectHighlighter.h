#pragma once

#include "platform/graphics/GlowFilter.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace app {

// A glow highlight that any display object can be given and later freed of, getting back the
// filters it had before.
//
// Objects are held weakly, both in the list of highlighted objects and in the remembered filters:
// a skin that is thrown away while highlighted simply drops out, and reset() never touches it.
class DisplayObjectHighlighter {
public:
    using FilterList = std::vector<platform::GlowFilter>;
    using ObjectPtr = std::shared_ptr<platform::DisplayObject>;

    // One outer glow: colour 0x00FFFF, alpha 1, blur 9 by 9, strength 3, quality 2.
    static FilterList& defaultHighlightFilters();

    // Nothing when the object is already highlighted (the filters given then are ignored).
    static void highlightOn(const ObjectPtr& object, const std::optional<FilterList>& filters = std::nullopt);
    // Nothing when the object is not highlighted.
    static void highlightOff(const ObjectPtr& object);
    static void highlightOnAll(const std::vector<ObjectPtr>& objects);
    static void highlightOffAll(const std::vector<ObjectPtr>& objects);
    static bool isHighlightingTarget(const ObjectPtr& object);
    // Turns every highlighted object off, in the order they were highlighted, and forgets them.
    static void reset();

    // The highlighted objects still alive, in the order they were highlighted.
    static std::vector<ObjectPtr> highlitObjects();

private:
    using WeakObject = std::weak_ptr<platform::DisplayObject>;
    struct State {
        FilterList defaults;
        std::vector<WeakObject> highlit;
        std::map<WeakObject, FilterList, std::owner_less<WeakObject>> remembered;
    };
    static State& state();
    static FilterList makeDefaultFilters();
    static void prune();
    static std::vector<WeakObject>::iterator find(const ObjectPtr& object);
};

} // namespace app

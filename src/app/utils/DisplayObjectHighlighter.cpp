/*
 * Puts glow filters on display objects and gives each its former filters back when the highlight
 * ends. One shared state holds the default filters, the list of highlit objects and the filters
 * remembered for them. Objects are held weakly, so a highlight does not keep one alive, and prune
 * drops the entries of those that have gone. An object enters the list and the remembered filters
 * together in highlightOn and leaves both in highlightOff.
 */
#include "app/utils/DisplayObjectHighlighter.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace app {

DisplayObjectHighlighter::State& DisplayObjectHighlighter::state()
{
    // Built on first use, so other static objects can call in here during their own construction.
    static State s{makeDefaultFilters(), {}, {}};
    return s;
}

DisplayObjectHighlighter::FilterList DisplayObjectHighlighter::makeDefaultFilters()
{
    platform::GlowFilter glow;
    glow.color = 0x00FFFF;
    glow.alpha = 1;
    glow.blurX = 9;
    glow.blurY = 9;
    glow.strength = 3;
    glow.quality = 2;
    glow.inner = false;
    return {glow};
}

DisplayObjectHighlighter::FilterList& DisplayObjectHighlighter::defaultHighlightFilters()
{
    return state().defaults;
}

void DisplayObjectHighlighter::prune()
{
    auto& s = state();
    std::erase_if(s.highlit, [](const WeakObject& w) { return w.expired(); });
    std::erase_if(s.remembered, [](const auto& entry) { return entry.first.expired(); });
}

std::vector<DisplayObjectHighlighter::WeakObject>::iterator DisplayObjectHighlighter::find(const ObjectPtr& object)
{
    auto& list = state().highlit;
    // An expired entry locks to null and so cannot match, provided the object passed in is not
    // null. The callers check that first.
    return std::find_if(list.begin(), list.end(), [&](const WeakObject& w) { return w.lock() == object; });
}

void DisplayObjectHighlighter::highlightOn(const ObjectPtr& object, const std::optional<FilterList>& filters)
{
    if (!object)
        return;
    prune();
    auto& s = state();
    // A second highlightOn changes nothing, even with other filters; the object must be switched
    // off first. Otherwise the glow itself could be remembered as the object's own look.
    if (find(object) != s.highlit.end())
        return;
    WeakObject key = object;
    // The object's filters have to be read before the next step replaces them.
    if (!s.remembered.contains(key))
        s.remembered.emplace(key, object->filters());
    object->setFilters(filters ? *filters : s.defaults);
    s.highlit.push_back(key);
}

void DisplayObjectHighlighter::highlightOff(const ObjectPtr& object)
{
    if (!object)
        return;
    prune();
    auto& s = state();
    auto it = find(object);
    if (it == s.highlit.end())
        return;
    s.highlit.erase(it);
    auto remembered = s.remembered.find(WeakObject(object));
    if (remembered != s.remembered.end()) {
        // This overwrites the whole filter list, so filters set on the object while it was highlit
        // are lost.
        object->setFilters(std::move(remembered->second));
        s.remembered.erase(remembered);
    }
}

void DisplayObjectHighlighter::highlightOnAll(const std::vector<ObjectPtr>& objects)
{
    for (const auto& o : objects)
        highlightOn(o);
}

void DisplayObjectHighlighter::highlightOffAll(const std::vector<ObjectPtr>& objects)
{
    for (const auto& o : objects)
        highlightOff(o);
}

bool DisplayObjectHighlighter::isHighlightingTarget(const ObjectPtr& object)
{
    if (!object)
        return false;
    return find(object) != state().highlit.end();
}

void DisplayObjectHighlighter::reset()
{
    auto& s = state();
    s.defaults = makeDefaultFilters();
    // highlitObjects returns a separate list of strong pointers, which is needed because
    // highlightOff erases from the shared list during the loop. Objects still alive get their
    // filters back before the records are cleared.
    for (const auto& object : highlitObjects())
        highlightOff(object);
    s.highlit.clear();
    s.remembered.clear();
}

std::vector<DisplayObjectHighlighter::ObjectPtr> DisplayObjectHighlighter::highlitObjects()
{
    std::vector<ObjectPtr> live;
    for (const auto& w : state().highlit)
        if (auto o = w.lock())
            live.push_back(std::move(o));
    return live;
}

} // namespace app

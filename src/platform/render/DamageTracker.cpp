#include "platform/render/DamageTracker.h"
#include "platform/graphics/BitmapData.h"

#include <cmath>

namespace platform {

namespace {

Rectangle roundOut(const Rectangle& r)
{
    if (r.isEmpty())
        return {};
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

double area(const Rectangle& r)
{
    return r.width * r.height;
}

// The device boxes of a bitmap's changed pixels when nothing else of its record changed; false when
// the whole box must be repainted.
template <class Add>
bool addChangedPixels(const DrawRecord& before, const DrawRecord& now, Add add)
{
    if (!now.data || now.data != before.data || now.dataRevision == before.dataRevision)
        return false;
    DrawRecord same = before;
    same.dataRevision = now.dataRevision;
    if (!(same == now))
        return false;
    const auto changed = now.data->changedSince(before.dataRevision);
    if (!changed)
        return false;
    for (const Rectangle& px : *changed) {
        // A smoothed bitmap blends each pixel into its neighbours' display pixels: one pixel of
        // margin in the bitmap, one more on the screen.
        const Rectangle grown{px.x - 1, px.y - 1, px.width + 2, px.height + 2};
        Rectangle box = now.matrix.transformRect(grown);
        box = {box.x - 1 - now.reachX, box.y - 1 - now.reachY, box.width + 2 + 2 * now.reachX,
               box.height + 2 + 2 * now.reachY};
        add(box.intersection(now.box));
    }
    return true;
}

} // namespace

void mergeRegions(std::vector<Rectangle>& regions)
{
    // A moved object's old and new boxes nearly coincide, and neighbours often touch: one box over
    // both costs less to paint and copy than two, as long as it adds little that did not change.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                const Rectangle& a = regions[i];
                const Rectangle& b = regions[j];
                const Rectangle both = a.united(b);
                const double covered = area(a) + area(b) - area(a.intersection(b));
                if (area(both) > 1.25 * covered)
                    continue;
                regions[i] = both;
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                --j;
            }
        }
    }
}

void DamageTracker::beginFrame()
{
    _current.clear();
    _order = 0;
}

void DamageTracker::record(const DrawRecord& r, std::weak_ptr<const void> owner)
{
    _current[{r.object, r.role}] = {r, std::move(owner), _order++};
}

std::vector<Rectangle> DamageTracker::endFrame()
{
    std::vector<Rectangle> damage;
    auto add = [&](const Rectangle& r) {
        Rectangle box = roundOut(r);
        if (!box.isEmpty())
            damage.push_back(box);
    };
    for (const auto& [key, now] : _current) {
        auto it = _previous.find(key);
        if (it == _previous.end()) {
            add(now.record.box);
        } else if (now.owner.expired() || it->second.owner.owner_before(now.owner) ||
                   now.owner.owner_before(it->second.owner) || it->second.order != now.order ||
                   (!(it->second.record == now.record) && !addChangedPixels(it->second.record, now.record, add))) {
            add(it->second.record.box);
            add(now.record.box);
        }
    }
    for (const auto& [key, before] : _previous)
        if (!_current.count(key))
            add(before.record.box);
    _previous.swap(_current);
    _current.clear();
    mergeRegions(damage);
    return damage;
}

void DamageTracker::reset()
{
    _previous.clear();
    _current.clear();
    _order = 0;
}

} // namespace platform

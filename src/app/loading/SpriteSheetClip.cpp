/*
 * Plays ranges of frames from a sprite sheet whose parsed data and cut bitmaps are shared between
 * clips through a static map. The constructor takes shares of one map entry, the goto and play
 * methods choose the range and the counter, and update() shows the counter's frame before moving
 * it on. A frame passes through setCurrentFrame, which bounds it by the end of the range, and then
 * showFrame, which cuts its bitmap on first use. The range must therefore be set before a frame is
 * shown.
 */
#include "app/loading/SpriteSheetClip.h"

#include "app/loading/EmbeddedAsset.h"
#include "platform/core/Random.h"
#include "platform/graphics/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace app {

std::map<std::string, std::shared_ptr<CachedSpriteSheetClip>>& SpriteSheetClip::cache()
{
    static std::map<std::string, std::shared_ptr<CachedSpriteSheetClip>> entries;
    return entries;
}

const std::map<std::string, std::shared_ptr<CachedSpriteSheetClip>>& SpriteSheetClip::frameCacheByClassName()
{
    return cache();
}

void SpriteSheetClip::purgeFrameCache()
{
    auto& entries = cache();
    for (auto& [name, entry] : entries)
        entry->destroy();
    entries.clear();
}

SpriteSheetClip::SpriteSheetClip(const EmbeddedAsset& BitmapClass, const EmbeddedAsset& JSONClass)
{
    auto& entries = cache();
    auto it = entries.find(BitmapClass.name);
    // JSONClass matters only on a miss: a cached name is reused whatever layout is passed. load
    // runs before emplace can insert, so a throw leaves no entry behind.
    if (it == entries.end())
        it = entries.emplace(BitmapClass.name, CachedSpriteSheetClip::load(BitmapClass, JSONClass)).first;
    const auto& entry = *it->second;
    spriteSheet = entry.spriteSheet;
    _frameLabels = entry.frameLabels;
    frameRects = entry.frameRects;
    frameBitmaps = entry.frameBitmaps;
    _numFrames = static_cast<int>(frameRects->size());
    // Until a label is chosen the range is the whole sheet, from 1 to the last frame.
    _currentEndFrame = _numFrames;
}

SpriteSheetClip::~SpriteSheetClip() = default;

const std::vector<SpriteSheetFrameLabel>& SpriteSheetClip::frameLabels() const
{
    // Static, so the returned reference stays valid once the clip has given up its labels.
    static const std::vector<SpriteSheetFrameLabel> none;
    return _frameLabels ? *_frameLabels : none;
}

const SpriteSheetFrameLabel* SpriteSheetClip::findLabel(std::string_view name) const
{
    // With duplicate names the first label wins. The pointer leads into the shared list and lasts
    // only as long as that list.
    for (const auto& label : frameLabels())
        if (label.name == name)
            return &label;
    return nullptr;
}

void SpriteSheetClip::gotoAndPlay(std::string_view label, bool loopPlay, bool randomStart, Callback onCompleteCallback)
{
    if (_destroyed)
        return;
    loop = loopPlay;
    callback = std::move(onCompleteCallback);
    const SpriteSheetFrameLabel* found = findLabel(label);
    if (!found)
        return;
    _currentLabel = found->name;
    _currentStartFrame = found->startFrame;
    _currentEndFrame = found->endFrame;
    int start = found->startFrame;
    if (randomStart) {
        // The whole part of r × (end − start) + start with r in [0, 1): never the end frame.
        double r = platform::random();
        // For a label from 5 to 8, r = 0.99 gives 7.97, so frame 7.
        start = static_cast<int>(std::floor(r * (found->endFrame - found->startFrame) + found->startFrame));
    }
    _currentFrame = start;
    setCurrentFrame(_currentFrame);
    _isPlaying = true;
}

void SpriteSheetClip::gotoAndPlay(int frame, bool loopPlay, bool, Callback onCompleteCallback)
{
    if (_destroyed)
        return;
    loop = loopPlay;
    callback = std::move(onCompleteCallback);
    if (frame <= 0)
        return;
    // In a range from 5 to 8, frame 20 is bounded to 8, and the next update wraps to 5.
    setCurrentFrame(frame);
    _isPlaying = true;
}

void SpriteSheetClip::gotoAndStop(std::string_view label)
{
    gotoAndPlay(label);
    // Reached for an unknown label too, so the clip stops on whatever frame it was showing.
    _isPlaying = false;
}

void SpriteSheetClip::gotoAndStop(int frame)
{
    gotoAndPlay(frame);
    _isPlaying = false;
}

void SpriteSheetClip::playLabel(std::string_view label, bool loopPlay, Callback onCompleteCallback)
{
    gotoAndPlay(label, loopPlay, false, std::move(onCompleteCallback));
}

void SpriteSheetClip::play(bool loopPlay)
{
    if (_destroyed)
        return;
    loop = loopPlay;
    _isPlaying = true;
    // Only the end moves; start, counter and callback stay. After a label from 5 to 8 on a sheet
    // of 20 frames, the clip runs on to 20 and then wraps to 5.
    _currentEndFrame = _numFrames;
}

void SpriteSheetClip::stop()
{
    loop = false;
    _isPlaying = false;
    // Dropped without being run: stopping does not count as completion.
    callback = {};
}

void SpriteSheetClip::update()
{
    if (!_isPlaying || _destroyed)
        return;
    if (count % ANIMATION_SPEED_FACTOR == 0) {
        if (_currentFrame >= _currentEndFrame) {
            _currentFrame = _currentStartFrame;
            if (!loop) {
                _isPlaying = false;
                if (callback) {
                    // The callback may start the next play, or drop and destroy this clip.
                    auto keep = weak_from_this().lock();
                    // Moved out and cleared before the call, so a callback that the handler
                    // installs through gotoAndPlay is not wiped afterwards.
                    Callback done = std::move(callback);
                    callback = {};
                    done();
                    if (_destroyed)
                        return;
                }
            }
        }
        // Also runs on the update that ends a play, which puts the start frame back on screen. If
        // the callback chose another label, the counter already holds that label's start.
        setCurrentFrame(_currentFrame);
        ++_currentFrame;
    }
    ++count;
}

void SpriteSheetClip::setCurrentFrame(int frame)
{
    _currentFrame = std::clamp(frame, 1, std::max(1, _currentEndFrame));
    showFrame(_currentFrame);
}

void SpriteSheetClip::showFrame(int frame)
{
    if (!frameRects || !spriteSheet || frame < 1 || frame > static_cast<int>(frameRects->size()))
        return;
    const auto index = static_cast<std::size_t>(frame - 1);
    sourceRect = (*frameRects)[index];
    int w = static_cast<int>(sourceRect.width);
    int h = static_cast<int>(sourceRect.height);
    std::shared_ptr<platform::BitmapData> cut = frameBitmaps ? (*frameBitmaps)[index] : nullptr;
    if (!cut) {
        auto bitmap = platform::BitmapData::create(w, h, true, 0x00000000);
        bitmap->copyPixels(*spriteSheet, sourceRect, platform::Point(0, 0));
        cut = bitmap;
        // Stored in the shared list, so other clips of the sheet reuse the cut. The list needs a
        // slot for each rectangle, as both use the same index.
        if (frameBitmaps)
            (*frameBitmaps)[index] = cut;
    }
    if (bitmapData() != cut)
        setBitmapData(cut);
    setSmoothing(true);
    // The offset includes the scale: a frame 100 wide at scale 2 gets x = -100.
    setX(-w * 0.5 * _scale);
    setY(-h * 0.5 * _scale);
}

void SpriteSheetClip::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
    _scale = scale;
}

void SpriteSheetClip::destroy()
{
    _destroyed = true;
    _isPlaying = false;
    spriteSheet.reset();
    _frameLabels.reset();
    frameRects.reset();
    frameBitmaps.reset();
    callback = {};
}

} // namespace app

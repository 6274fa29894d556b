#pragma once

#include "app/loading/CachedSpriteSheetClip.h"
#include "platform/display/Bitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct EmbeddedAsset;

// A frame animation cut from a sprite sheet: one bitmap that shows one frame at a time, centred on
// the clip's origin whatever the frame's size. It has no timer and hears no frame event; it steps
// only when its owner calls update(), once per frame update.
//
// Frames are grouped into labels by their file names (see CachedSpriteSheetClip). A label from s to
// e plays s, s, s + 1, ..., e - 1 and starts again at s; e is never shown while playing. A play that
// does not loop ends on the update that finds the counter at e: the callback runs once, and the
// clip is left showing s.
//
// Sheets are parsed and decoded once per process and shared by every clip of the sheet through a
// class-wide cache keyed by the image entry's name.
class SpriteSheetClip : public platform::Bitmap {
public:
    using Callback = std::function<void()>;

    // The clip advances on every update whose count is a multiple of this.
    static constexpr int ANIMATION_SPEED_FACTOR = 1;

    // Throws std::runtime_error when the sheet cannot be read (see CachedSpriteSheetClip::load).
    SpriteSheetClip(const EmbeddedAsset& BitmapClass, const EmbeddedAsset& JSONClass);
    ~SpriteSheetClip() override;

    // Plays the label from its first frame (or, with randomStart, from a random frame before its
    // last). A label the sheet lacks changes only the loop flag and the callback.
    void gotoAndPlay(std::string_view label, bool loop = false, bool randomStart = false,
                     Callback onCompleteCallback = {});
    void gotoAndPlay(const char* label, bool loop = false, bool randomStart = false, Callback onCompleteCallback = {})
    {
        gotoAndPlay(std::string_view(label), loop, randomStart, std::move(onCompleteCallback));
    }
    // Shows the frame and plays on over the range the clip had; a frame of 0 or below changes only
    // the loop flag and the callback.
    void gotoAndPlay(int frame, bool loop = false, bool randomStart = false, Callback onCompleteCallback = {});
    // As gotoAndPlay with the defaults (so the loop flag is cleared and the callback dropped), then
    // not playing.
    void gotoAndStop(std::string_view label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string_view(label)); }
    void gotoAndStop(int frame);
    void playLabel(std::string_view label, bool loop = false, Callback onCompleteCallback = {});
    // Plays from where the range starts up to the sheet's last frame.
    void play(bool loop = true);
    void stop();
    void update();

    int currentFrame() const { return _currentFrame; }
    // Bounded to [1, the end of the current range], and shown.
    void setCurrentFrame(int frame);
    const std::shared_ptr<platform::BitmapData>& currentFrameBitmapData() const { return bitmapData(); }
    const std::optional<std::string>& currentLabel() const { return _currentLabel; }
    void setCurrentLabel(std::string_view label) { gotoAndStop(label); }
    bool isPlaying() const { return _isPlaying; }
    int numFrames() const { return _numFrames; }
    // Both scale factors; frames shown from now on are centred for it.
    void setScale(double scale);
    // The labels of the sheet, shared with the cache; empty after destroy.
    const std::vector<SpriteSheetFrameLabel>& frameLabels() const;

    // Drops the clip's shares of the sheet, labels and rectangles, and its callback. The frame shown
    // stays on screen; nothing else is shown or played afterwards (later calls do nothing).
    void destroy();

    // Sheet entries by image entry name.
    static const std::map<std::string, std::shared_ptr<CachedSpriteSheetClip>>& frameCacheByClassName();
    // Empties the cache: the next clip of each sheet parses it again. Live clips keep their shares
    // and go on playing.
    static void purgeFrameCache();

private:
    static std::map<std::string, std::shared_ptr<CachedSpriteSheetClip>>& cache();
    const SpriteSheetFrameLabel* findLabel(std::string_view name) const;
    void showFrame(int frame);

    std::shared_ptr<platform::BitmapData> spriteSheet;
    int _currentStartFrame = 1;
    int _currentEndFrame = 1;
    int _currentFrame = 1;
    int _numFrames = 0;
    std::optional<std::string> _currentLabel;
    int count = 0;
    bool _isPlaying = false;
    bool loop = false;
    Callback callback;
    double _scale = 1;
    platform::Rectangle sourceRect;
    std::shared_ptr<const CachedSpriteSheetClip::Labels> _frameLabels;
    std::shared_ptr<const CachedSpriteSheetClip::Rects> frameRects;
    std::shared_ptr<CachedSpriteSheetClip::FrameBitmaps> frameBitmaps;
    bool _destroyed = false;
};

} // namespace app

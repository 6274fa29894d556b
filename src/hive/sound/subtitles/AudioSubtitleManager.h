#pragma once

#include "hive/sound/subtitles/AudioSubtitleData.h"
#include "hive/sound/subtitles/ISubtitledSound.h"
#include "platform/events/Event.h"
#include "platform/time/Timer.h"

#include <memory>

namespace hive {

// Follows the one subtitled sound that plays and hands the text of the cue it has reached to the
// sound's subtitle manager, at once and then on every poll, until the sound ends or is stopped.
class AudioSubtitleManager {
public:
    static constexpr double DEFAULT_POLL_MS = 250;

    explicit AudioSubtitleManager(double pollMs = DEFAULT_POLL_MS);
    ~AudioSubtitleManager();
    AudioSubtitleManager(const AudioSubtitleManager&) = delete;
    AudioSubtitleManager& operator=(const AudioSubtitleManager&) = delete;

    // Takes over from any sound followed so far (whose text stays until replaced or cleared).
    void setSubtitledSound(const std::shared_ptr<ISubtitledSound>& sound,
                           const std::shared_ptr<AudioSubtitleData>& data);

    const std::shared_ptr<ISubtitledSound>& soundInst() const { return _soundInst; }
    const std::shared_ptr<AudioSubtitleData>& subtitleData() const { return _subtitleData; }
    bool polling() const { return mainTimer->running(); }

    // Lets go of the sound and stops polling.
    void destroy();

private:
    void update();
    void letGo();
    void onTick(platform::Event& e);
    void onSoundOver(platform::Event& e);

    std::shared_ptr<platform::Timer> mainTimer;
    std::shared_ptr<AudioSubtitleData> _subtitleData;
    std::shared_ptr<ISubtitledSound> _soundInst;
};

} // namespace hive

#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

#include <memory>
#include <string>

namespace platform {

// The sound card, through SDL: 44100 Hz stereo float with a callback on SDL's audio thread (SDL
// converts if the hardware wants something else). Opening brings up SDL's audio subsystem, which
// reads SDL_AUDIODRIVER then; closing waits for the callback to return and releases it again.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int BUFFER_FRAMES = 1024;

    // Null with a reason in `error` when there is no usable device.
    static std::unique_ptr<SdlAudioDevice> open(std::shared_ptr<AudioMixer> mixer, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* kind() const override { return "sdl"; }
    int bufferFrames() const override { return _bufferFrames; }

private:
    SdlAudioDevice(std::shared_ptr<AudioMixer> mixer) : _mixer(std::move(mixer)) {}
    static void callback(void* userdata, unsigned char* stream, int len);

    std::shared_ptr<AudioMixer> _mixer;
    unsigned int _device = 0;
    int _bufferFrames = BUFFER_FRAMES;
};

} // namespace platform

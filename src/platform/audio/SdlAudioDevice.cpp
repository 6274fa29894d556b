/*
 * Opens the device with the mixer as the callback's user data, then lets SDL pull buffers on its
 * own thread. The subsystem reference taken in open() is given back by the failure branch or by
 * the destructor. The raw mixer pointer stays valid because the destructor closes the device
 * before _mixer is released.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/SoundData.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::shared_ptr<AudioMixer> mixer, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(std::move(mixer)));
    SDL_AudioSpec want{};
    want.freq = SoundData::MIX_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = SoundData::CHANNELS;
    want.samples = BUFFER_FRAMES;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = device->_mixer.get();
    SDL_AudioSpec have{};
    // The last argument allows no changes, so the callback gets the requested format whatever the
    // hardware uses.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->_device == 0) {
        error = SDL_GetError();
        // _device is still 0 here, so the destructor will not release the subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->_bufferFrames = have.samples;
    // SDL opens devices paused; callbacks begin here.
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::callback(void* userdata, unsigned char* stream, int len)
{
    auto* mixer = static_cast<AudioMixer*>(userdata);
    // len is in bytes: 8192 bytes at 8 per stereo frame are 1024 frames.
    mixer->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * SoundData::CHANNELS));
}

} // namespace platform

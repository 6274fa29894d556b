#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

struct SystemState {
    std::shared_ptr<AudioMixer> mixer;
    std::unique_ptr<AudioDevice> device;
    NullAudioDevice* nullDevice = nullptr;
};

SystemState& state()
{
    // The SDL thread posts to the main queue until the device closes; making the queue first means
    // it is destroyed after this state at exit, even when nobody called shutdown().
    static const int queueFirst = pendingMainTasks();
    (void)queueFirst;
    static SystemState s;
    return s;
}

void closeDevice(SystemState& s)
{
    // The device goes first: the SDL one waits for its callback to leave the mixer.
    s.device.reset();
    s.nullDevice = nullptr;
    s.mixer.reset();
}

} // namespace

bool AudioSystem::startSdl()
{
    auto& s = state();
    closeDevice(s);
    auto mixer = std::make_shared<AudioMixer>(SoundMixer::soundTransform());
    std::string error;
    auto device = SdlAudioDevice::open(mixer, error);
    if (!device) {
        trace("audio: no sound device (" + error + ")");
        return false;
    }
    s.mixer = std::move(mixer);
    s.device = std::move(device);
    return true;
}

NullAudioDevice& AudioSystem::startNull()
{
    auto& s = state();
    closeDevice(s);
    s.mixer = std::make_shared<AudioMixer>(SoundMixer::soundTransform());
    auto device = std::make_unique<NullAudioDevice>(s.mixer, static_cast<double>(getTimer()));
    s.nullDevice = device.get();
    s.device = std::move(device);
    return *s.nullDevice;
}

void AudioSystem::shutdown()
{
    auto& s = state();
    closeDevice(s);
    SoundMixer::setSoundTransform({});
}

bool AudioSystem::running()
{
    return state().mixer != nullptr;
}

std::shared_ptr<AudioMixer> AudioSystem::mixer()
{
    return state().mixer;
}

NullAudioDevice* AudioSystem::nullDevice()
{
    return state().nullDevice;
}

} // namespace platform

#pragma once

#include "platform/audio/AudioMixer.h"

#include <memory>

namespace platform {

class AudioRecorder;
class NullAudioDevice;

// Which device plays the mix: the sound card (startSdl) or the null device (startNull) of headless
// runs and tests. Until one is started, and after shutdown, every play is refused. Main thread.
class AudioSystem {
public:
    // Opens the SDL device; false (with a debug line) when there is none. Replaces a running device.
    static bool startSdl();
    // Starts the null device, its clock at getTimer(). Replaces a running device.
    static NullAudioDevice& startNull();
    // Closes the device and forgets every playback (they neither play nor complete any more) and
    // the mixer transform, so the next test starts clean.
    static void shutdown();

    static bool running();
    // The running mixer, or null.
    static std::shared_ptr<AudioMixer> mixer();
    // The null device when it is the one running, else null.
    static NullAudioDevice* nullDevice();
};

} // namespace platform

#pragma once

namespace platform {

// Where the mix goes. A device pulls buffers from the AudioMixer from the moment it is made until
// it is destroyed: the SDL device from SDL's audio thread, the null device when it is advanced.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // "sdl" or "null".
    virtual const char* kind() const = 0;
    virtual int bufferFrames() const = 0;
};

} // namespace platform

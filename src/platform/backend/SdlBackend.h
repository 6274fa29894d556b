#pragma once

#include "platform/backend/Backend.h"

#include <SDL.h>

#include <string>

namespace platform {

struct WindowOptions {
    std::string title = "Zimzam";
    bool fullScreen = true;
    int width = 1280;
    int height = 800;
};

// A window with SDL2: the left mouse button or the first finger is the one pointer (touch events that
// SDL also turns into mouse events are taken once), keys, focus and minimise as deactivate/activate,
// close as exiting, Escape and the platform back key as the back key.
class SdlBackend : public Backend {
public:
    explicit SdlBackend(const WindowOptions& options);
    ~SdlBackend() override;

    void pollEvents(Stage& stage) override;
    void present(cairo_surface_t* frame) override;
    bool isHeadless() const override { return false; }
    void setFullScreen(bool on) override;
    bool presentAndCapture(cairo_surface_t* frame, const std::string& path) override;

    // The window's drawable size in pixels.
    void pixelSize(int& w, int& h) const;
    void desktopSize(int& w, int& h) const;

private:
    void handle(const SDL_Event& e, Stage& stage);
    bool upload(cairo_surface_t* frame);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _texW = 0;
    int _texH = 0;
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
    bool _mouseDown = false;
    bool _focused = true;
    bool _minimised = false;
};

} // namespace platform

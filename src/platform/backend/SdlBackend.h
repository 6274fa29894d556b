#pragma once

#include "platform/backend/Backend.h"

#include <cstdint>
#include <string>
#include <vector>

// SDL's handles, declared so that this header does not bring SDL to those who include it.
struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform {

struct WindowOptions {
    std::string title = "Zimzam";
    bool fullScreen = true;
    int width = 1280;
    int height = 800;
};

// How frames reach the window. Surface: the changed regions are copied into the window system's own
// framebuffer (no GPU, no upload of the whole frame). Texture: through an SDL renderer, for window
// systems that offer no framebuffer of their own. ZIMZAM_PRESENT=surface or =texture forces one.
enum class Presentation { Surface, Texture };

// A window with SDL2: the left mouse button or the first finger is the one pointer (touch events that
// SDL also turns into mouse events are taken once), keys, focus and minimise as deactivate/activate,
// close as exiting, Escape and the platform back key as the back key.
class SdlBackend : public Backend {
public:
    explicit SdlBackend(const WindowOptions& options);
    ~SdlBackend() override;

    void pollEvents(Stage& stage) override;
    cairo_surface_t* frameTarget(int w, int h) override;
    void present(cairo_surface_t* frame, const std::vector<Rectangle>& regions) override;
    bool isHeadless() const override { return false; }
    void setFullScreen(bool on) override;
    bool capture(const std::string& path) override;

    Presentation presentation() const { return _presentation; }
    // The window's drawable size in pixels.
    void pixelSize(int& w, int& h) const;
    void desktopSize(int& w, int& h) const;

private:
    void handle(const SDL_Event& e, Stage& stage);
    bool openRenderer();
    // Copies the regions of frame to the window and shows them; false when nothing could be shown.
    bool copyToSurface(cairo_surface_t* frame, const std::vector<Rectangle>& regions);
    void dropTarget();
    bool copyToTexture(cairo_surface_t* frame, const std::vector<Rectangle>& regions);
    // What we last handed the window, read from our side (window systems that cannot be read).
    bool readBack(cairo_surface_t* shot);
    // Shows the last frame again, as after the window was uncovered.
    void showAgain();

    Presentation _presentation = Presentation::Surface;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr; // the window surface last drawn into (owned by the window)
    int _surfaceW = 0;
    int _surfaceH = 0;
    SurfacePtr _target; // _surface's pixels as a cairo image, when the formats agree
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _texW = 0;
    int _texH = 0;
    std::int64_t _finger = 0; // the SDL finger that is the pointer
    bool _fingerDown = false;
    bool _mouseDown = false;
    bool _focused = false;
    bool _minimised = false;
};

} // namespace platform

#pragma once
// The game's window with its OpenGL ES 3 context. With SDL's "offscreen" video driver it renders
// without any display (CI, screenshots). While it lives it polls its events in the frame loop's
// Input phase, keeps Screen at the drawable size and feeds touches and the app lifecycle.
#include "platform/input/SdlTouchInput.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    int Width = 540;
    int Height = 960;
    std::string Title = "railtrip";
    bool Resizable = true;
    bool Hidden = false;
    bool Offscreen = false;  // SDL's offscreen driver: no display needed
    bool ReadsTouches = true;  // false: mouse and touch events are left out, scripted input stays
    bool VSync = true;
};

class Window {
public:
    // Null, with one log line, when no window or GL ES 3 context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event; false once the app was asked to quit.
    bool PollEvents();
    void SwapBuffers();
    void MakeCurrent();

    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    void SetTitle(const std::string& title);
    SDL_Window* Handle() const { return _window; }
    const std::string& GlVersion() const { return _glVersion; }
    const std::string& GlRenderer() const { return _glRenderer; }
    SdlTouchInput& Touches() { return _touches; }

private:
    Window() = default;
    void UpdateScreen();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    SdlTouchInput _touches;
    bool _feedsTouches = true;
    int _hook = 0;
    std::string _glVersion;
    std::string _glRenderer;
};

}  // namespace Engine

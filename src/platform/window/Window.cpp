/*
 * Opens an SDL window with its OpenGL ES context and drives it from the frame loop. Open starts
 * video, sets the context attributes, creates window and context, publishes the screen size and
 * finally hooks PollEvents into the Input phase. PollEvents drains SDL's queue, passing each event
 * to the application, to text input and, when enabled, to the touch reader. The destructor undoes
 * these steps in reverse, also for a window that Open gave up on halfway.
 */
#include "platform/window/Window.h"

#include "platform/app/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/TextInput.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (options.Offscreen) {
        // The driver is chosen when video starts, so a running one with another driver restarts.
        const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
        if (current && SDL_strcmp(current, "offscreen") != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The hint has to be in place before SDL_InitSubSystem below, which picks the driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[Window] Video start failed: {}", SDL_GetError());
        return nullptr;
    }
    // The attributes apply to windows and contexts created afterwards, so they are set before
    // SDL_CreateWindow; the reset drops values left from an earlier window.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.Hidden) flags |= SDL_WINDOW_HIDDEN;
    // Zero or negative sizes fall back one by one: Width 0 with Height 800 opens 540 x 800.
    const int width = options.Width > 0 ? options.Width : 540;
    const int height = options.Height > 0 ? options.Height : 960;

    std::unique_ptr<Window> window(new Window());
    window->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
    if (!window->_window) {
        Log::Error("[Window] Window creation failed: {}", SDL_GetError());
        // The destructor quits video only when a window exists, so this path balances
        // SDL_InitSubSystem itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        Log::Error("[Window] OpenGL ES 3 context failed: {}", SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    auto glString = [](GLenum name) {
        // glGetString needs the context made current above and may return null, which std::string
        // must not be built from.
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "");
    };
    window->_glVersion = glString(GL_VERSION);
    window->_glRenderer = glString(GL_RENDERER);
    Log::Info("[Window] {}x{} on '{}': {}, {}", width, height, SDL_GetCurrentVideoDriver(), window->_glVersion,
              window->_glRenderer);
    window->UpdateScreen();
    window->_feedsTouches = options.ReadsTouches;
    Window* raw = window.get();
    // The hook keeps a bare pointer. It stays valid because the window lives on the heap, cannot
    // be copied, and removes the hook when destroyed.
    window->_hook = FrameLoop::AddHook(FramePhase::Input, [raw] { raw->PollEvents(); });
    return window;
}

Window::~Window() {
    // The hook goes first, so the frame loop cannot poll a window that is being torn down. The id
    // is still 0 if Open failed before adding it.
    if (_hook) FrameLoop::RemoveHook(_hook);
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::UpdateScreen() {
    const glm::ivec2 drawable = DrawableSize();
    const glm::ivec2 points = WindowSize();
    if (drawable.x <= 0 || drawable.y <= 0) return;  // minimised: keep the last size
    if (drawable.x != Screen::Width() || drawable.y != Screen::Height()) Screen::SetSize(drawable.x, drawable.y);
    _touches.SetScreenSize(glm::vec2(drawable));
    // Window size is in points and the drawable in pixels: 540 x 960 points with a 1080 x 1920
    // drawable give a scale of (2, 2). The check keeps a zero size out of the division.
    if (points.x > 0 && points.y > 0) _touches.SetWindowScale(glm::vec2(drawable) / glm::vec2(points));
}

bool Window::PollEvents() {
    _touches.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Application::HandleEvent(e);
        TextInput::HandleEvent(e);
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScreen();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The release of a held touch may not arrive once focus is gone, so open
                    // touches are ended here.
                    _touches.CancelAll();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::RequestQuit();
                    break;
                default:
                    break;
            }
        } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
            _touches.CancelAll();
        }
        if (_feedsTouches) _touches.HandleEvent(e);
    }
    if (_feedsTouches) _touches.EndFrame();
    // A quit request does not cut the loop short; the rest of the queue is still handled. The hook
    // added in Open ignores this result.
    return !Application::QuitRequested();
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)); }

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

}  // namespace Engine

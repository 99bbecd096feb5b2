#pragma once
// Draws every enabled camera of the loaded scenes in Depth order (cameras with a target texture
// first), lit by the sun with its shadows, then the UI draw lists on top, and shows the frame.
// Made with a window it draws in the frame loop's Render phase; without one it is the null
// renderer: nothing is drawn, nothing fails.
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Window;

class Renderer {
public:
    using UiProvider = std::function<void(std::vector<const UiDrawList*>&)>;

    // The window must outlive the renderer.
    explicit Renderer(Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False for the null renderer and when the GL setup failed.
    bool IsDrawing() const;
    // Whether this run shows any frame at all (a window or a screenshot; true unless told). A run
    // that shows none leaves out the meshes of what it builds, which nothing would look at.
    static bool FramesShown() { return s_framesShown; }
    static void SetFramesShown(bool shown) { s_framesShown = shown; }
    // Whether the device can draw into a one-channel 32-bit float target. Known once a renderer
    // has set up its GL context (asked of the context itself, then kept for the process);
    // nothing before that and under the null renderer. Tests may state it.
    static std::optional<bool> SupportsFloatRedTarget() { return s_floatRedTarget; }
    static void SetFloatRedTargetSupport(std::optional<bool> supported) { s_floatRedTarget = supported; }
    // The lists the UI wants drawn this frame, in order.
    void SetUiProvider(UiProvider provider);
    // One frame now (the frame loop calls it in the Render phase).
    void RenderFrame();

    const RenderStats& Stats() const;
    // The last frame's pixels, rows top to bottom; empty when nothing was drawn.
    Image ReadPixels() const;
    bool SaveScreenshot(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    static inline bool s_framesShown = true;
    static inline std::optional<bool> s_floatRedTarget;
};

}  // namespace Engine

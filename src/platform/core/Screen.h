#pragma once
// Size of the screen (or offscreen target) in pixels and the safe area, set by the window backend.
#include <glm/glm.hpp>

namespace Engine {

class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static glm::vec2 Size() { return {static_cast<float>(s_width), static_cast<float>(s_height)}; }
    // x, y, width, height in pixels (origin top-left); the whole screen on desktop.
    static glm::vec4 SafeArea() { return s_safeArea; }
    static float Dpi() { return s_dpi; }
    static bool SleepTimeoutDisabled() { return s_neverSleep; }
    static void SetNeverSleep(bool neverSleep) { s_neverSleep = neverSleep; }

    // Backends only.
    static void SetSize(int width, int height) {
        s_width = width;
        s_height = height;
        s_safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    }
    static void SetSafeArea(glm::vec4 area) { s_safeArea = area; }
    static void SetDpi(float dpi) { s_dpi = dpi; }

private:
    static inline int s_width = 540;
    static inline int s_height = 960;
    static inline glm::vec4 s_safeArea{0.0f, 0.0f, 540.0f, 960.0f};
    static inline float s_dpi = 160.0f;
    static inline bool s_neverSleep = false;
};

}  // namespace Engine

#pragma once
// How the brain goes from one live camera to the next: an ease and a time; a cut takes none.
#include <string>

namespace Engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

struct CameraBlendDefinition {
    BlendStyle Style = BlendStyle::EaseInOut;
    float Time = 2.0f;  // seconds

    float Duration() const { return Style == BlendStyle::Cut || !(Time > 0.0f) ? 0.0f : Time; }
    // Eased share (0..1) of the blend after `t` (0..1) of its time.
    float Evaluate(float t) const {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        switch (Style) {
            case BlendStyle::Cut: return 1.0f;
            case BlendStyle::Linear: return t;
            case BlendStyle::EaseIn: return t * t;
            case BlendStyle::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
            case BlendStyle::HardIn: return t * t * t;
            case BlendStyle::HardOut: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
            case BlendStyle::EaseInOut: break;
        }
        return t * t * (3.0f - 2.0f * t);
    }
};

// A blend for one pair of cameras by object name; "*" stands for any camera.
struct CustomCameraBlend {
    std::string From;
    std::string To;
    CameraBlendDefinition Blend;
};

}  // namespace Engine

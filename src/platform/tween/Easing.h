#pragma once
// The easing curves tweens use: t in 0..1 maps to progress (back eases overshoot outside 0..1).
namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    // The ease a tween gets when nobody picks one.
    static constexpr Ease Default = Ease::OutQuad;
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine

#pragma once
// Smooth 2D gradient noise in 0..1 (0.5 on whole-number grid points), the same for every run.
namespace Engine {

class PerlinNoise {
public:
    static float Sample(float x, float y);
};

}  // namespace Engine

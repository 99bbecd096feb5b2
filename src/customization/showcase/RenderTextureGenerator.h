#pragma once
// Makes the render texture the depot films its preview into: as wide as the screen, as tall as
// the reference height at the HUD canvas's scale.
#include "customization/showcase/IHudCanvas.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::Customization {

struct RenderTextureSettings {
    float ReferenceHeight = 1200.0f;
    int DepthBuffer = 24;
    Engine::RenderTargetColor Format = Engine::RenderTargetColor::Rgba8;
    bool Bilinear = true;
    int AntiAliasing = 1;
    std::string Name;

    static RenderTextureSettings ForShowcase() { return {1200.0f, 24, Engine::RenderTargetColor::Rgba8, true, 1, "ShowcasePreviewRT"}; }
};

class RenderTextureGenerator {
public:
    explicit RenderTextureGenerator(IHudCanvas& hud) : _hud(hud) {}

    std::shared_ptr<Engine::Texture> Generate(const RenderTextureSettings& settings) const;
    // The texture's size for a canvas scale and screen width: the height rounded half to even, at least 1.
    static std::pair<int, int> SizeFor(const RenderTextureSettings& settings, float canvasScale, int screenWidth);

private:
    IHudCanvas& _hud;
};

}  // namespace Game::Runtime::Gameplay::Customization

/*
 * Turns the settings, the HUD scale and the screen width into a render target. SizeFor holds the
 * size arithmetic and reads no global state; Generate gathers its inputs and creates the texture.
 */
#include "customization/showcase/RenderTextureGenerator.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Runtime::Gameplay::Customization {

std::pair<int, int> RenderTextureGenerator::SizeFor(const RenderTextureSettings& settings, float canvasScale, int screenWidth) {
    const float product = settings.ReferenceHeight * canvasScale;
    int height = 1;
    // Converting a non-finite or too large float to int is undefined, so such a product leaves the
    // height at 1. A reference height of 1200 at scale 1.25 gives 1500.
    if (std::isfinite(product) && product < static_cast<float>(std::numeric_limits<int>::max()))
        height = std::max(1, static_cast<int>(std::nearbyint(product)));
    return {std::max(1, screenWidth), height};
}

std::shared_ptr<Engine::Texture> RenderTextureGenerator::Generate(const RenderTextureSettings& settings) const {
    // Without a canvas the reference height is used unscaled.
    const float scale = _hud.MainCanvas() ? _hud.MainCanvas()->ScaleFactor() : 1.0f;
    const auto [width, height] = SizeFor(settings, scale, Engine::Screen::Width());
    const std::string name = settings.Name.empty() ? "DefaultRT" : settings.Name;
    Engine::RenderTargetFormat format;
    format.Color = settings.Format;
    format.DepthBits = settings.DepthBuffer;
    // Values below 2 mean no multisampling, which is one sample.
    format.Samples = settings.AntiAliasing >= 2 ? settings.AntiAliasing : 1;
    auto texture = Engine::Texture::CreateRenderTarget(width, height, format, name);
    texture->LinearFilter = settings.Bilinear;
    Engine::Log::Info("Generated RT {} with x: {} y: {}", name, width, height);
    return texture;
}

}  // namespace Game::Runtime::Gameplay::Customization

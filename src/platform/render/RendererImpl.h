#pragma once
// The renderer's GL state and passes, shared by the files that implement them: the GPU cache
// (RendererGpuCache.cpp), the shadow pass (ShadowPass.cpp), the world pass (WorldPass.cpp) and
// the UI pass (UiPass.cpp). Only the renderer includes this.
#include "platform/render/Renderer.h"

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/particles/EffectBatch.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

class Window;

namespace RenderMath {
// Six planes of a view-projection frustum (ax + by + cz + d >= 0 inside).
inline std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

inline bool SphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 centre, float radius) {
    for (auto& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}
}  // namespace RenderMath

struct Renderer::Impl {
    Window* window = nullptr;
    bool ready = false;
    bool floatTargets = false;  // EXT_color_buffer_float: 16-bit float colour can be drawn into
    uint32_t context = 0;
    int hook = 0;
    UiProvider uiProvider;
    Subscription pauseSubscription;  // a phone may take the context while in the background
    RenderStats stats;
    bool frameDrawn = false;

    GLuint litProgram = 0, depthProgram = 0, uiProgram = 0;
    GLuint whiteTexture = 0;
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    glm::ivec2 frameSize{0};
    GLuint shadowFbo = 0, shadowTexture = 0;
    GLuint staticShadowFbo = 0, staticShadowTexture = 0;  // the static casters alone, kept between frames
    int shadowSize = 0;
    struct CasterState {
        glm::mat4 model{1.0f};
        const Mesh* mesh = nullptr;
        uint64_t meshVersion = 0;
        int still = 0;  // frames unchanged
        bool isStatic = false;
        uint64_t seen = 0;
    };
    struct {
        bool valid = false;
        glm::vec3 direction{0.0f};
        float radius = 0.0f;
        glm::vec2 anchor{0.0f};  // light-space centre of the shadow square
        float depthCentre = 0.0f;
        uint64_t frame = 0;
        std::unordered_map<const MeshRenderer*, CasterState> casters;
    } shadowCache;
    std::vector<uint8_t> casterFlags;  // per draw: 0 no caster, 1 moving, 2 static
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    GLuint effectProgram = 0, dotTexture = 0;
    GLuint effectVao = 0, effectVbo = 0, effectIbo = 0;
    EffectBatch effects;

    std::vector<GLuint> deadBuffers, deadVaos, deadTextures, deadFramebuffers, deadRenderbuffers;
    std::unordered_set<const void*> warned;

    static inline Impl* s_live = nullptr;

    // Uniform locations of the lit program.
    struct {
        GLint model, viewProjection, normalMatrix, lightViewProjection, cameraPosition, color, texture, useTexture,
            unlit, grayscale, toSun, sunColor, ambient, shadows, shadowStrength, shadowTexel, shadowMap, fog, fogColor,
            fogRange;
    } lit{};
    GLint depthMvp = -1;
    struct {
        GLint viewProjection, cameraPosition, texture, additive, fog, fogColor, fogRange;
    } fx{};
    GLint uiScreen = -1, uiTexture = -1, uiGrayscale = -1, uiAlphaFromRed = -1, uiUvScale = -1;

    bool Setup();
    void Teardown();
    void FlushDead();
    void WarnOnce(const void* key, const std::string& text) {
        if (warned.insert(key).second) Log::Warning("{}", text);
    }

    void EnsureFrameBuffer(glm::ivec2 size);
    void EnsureShadowMap(int size);
    GLuint TextureName(const Texture* texture);
    void ApplyPatches(Texture& texture);
    void GrowOnGpu(Texture& texture);
    bool EnsureRenderTarget(Texture& target);
    void ReleaseRenderTarget(Texture& target);
    // Where a camera drawing into `target` draws (its multisampled buffer when it has one).
    GLuint DrawFramebuffer(const Texture& target) const;
    void ResolveRenderTarget(const Texture& target);
    bool EnsureMesh(Mesh& mesh);
    // Fills a mesh's arrays from its buffers in this context.
    bool ReadBack(Mesh& mesh);

    struct Draw {
        MeshRenderer* renderer;
        glm::mat4 model;
        glm::vec3 centre;
        float radius;
    };
    std::vector<Draw> CollectDraws();
    void RenderCamera(Camera& camera, const std::vector<Draw>& draws, Light* sun);
    bool ShadowPass(const Camera& camera, const std::vector<Draw>& draws, Light& sun, glm::mat4& lightViewProjection);
    bool SetupEffects();
    // Particles and trails after the opaque meshes: depth-tested, not depth-written, back to front.
    void DrawEffects(const Camera& camera, const glm::mat4& viewProjection);
    void DrawUi();
    void Frame();
};

}  // namespace Engine

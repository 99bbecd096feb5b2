/*
 * Draws the particles and ribbons of a frame as textured, blended triangles. SetupEffects must
 * succeed once before any drawing: it links the program, paints the fallback dot texture and
 * describes the vertex layout in a vertex array. DrawEffects then has the effect batch build its
 * geometry for one camera, streams it into the shared buffers and issues one draw call per run,
 * since a run has a single texture and blend mode. It changes blend, depth-write and culling
 * state, and puts these back for whatever is drawn next.
 */
#include "platform/render/RendererImpl.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderShaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

bool Renderer::Impl::SetupEffects() {
    effectProgram = RenderShaders::Link(RenderShaders::kEffectVertex, RenderShaders::kEffectFragment);
    if (!effectProgram) return false;
    auto u = [&](const char* name) { return glGetUniformLocation(effectProgram, name); };
    // Filled by position, so the order of the names has to match the order of the fields in fx.
    fx = {u("uViewProjection"), u("uCameraPosition"), u("uTexture"), u("uAdditive"),
          u("uFog"),            u("uFogColor"),       u("uFogRange")};

    // The default particle: a round dot, opaque in the middle and soft towards its rim.
    constexpr int kDot = 32;
    // Every byte starts at 255, so the dot is white throughout and the loop writes only alpha;
    // filtering at the rim then cannot blend in a dark colour.
    std::vector<uint8_t> dot(static_cast<size_t>(kDot) * kDot * 4, 255);
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            // Samples the texel's centre and maps it to -1..1: x = 0 gives -0.96875 and x = 31
            // gives 0.96875, so the dot is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kDot * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kDot * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Full up to a radius of 0.55 and zero from 1 outwards; the cubic below smooths the
            // ramp between. At r = 0.775, a is 0.5 and the alpha about half.
            const float a = std::clamp((1.0f - r) / 0.45f, 0.0f, 1.0f);
            dot[(static_cast<size_t>(y) * kDot + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * a * (3.0f - 2.0f * a) * 255.0f));
        }
    glGenTextures(1, &dotTexture);
    glBindTexture(GL_TEXTURE_2D, dotTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDot, kDot, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
    // Only level 0 is uploaded, and the default minifying filter wants mipmaps; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &effectVao);
    glGenBuffers(1, &effectVbo);
    glGenBuffers(1, &effectIbo);
    glBindVertexArray(effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
    // The vertex array records this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex),
                          reinterpret_cast<void*>(offsetof(BillboardVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), reinterpret_cast<void*>(offsetof(BillboardVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex),
                          reinterpret_cast<void*>(offsetof(BillboardVertex, Color)));
    glBindVertexArray(0);
    return true;
}

void Renderer::Impl::DrawEffects(const Camera& camera, const glm::mat4& viewProjection) {
    EffectBatch::View view;
    view.Position = camera.transform().Position();
    view.Forward = camera.transform().Forward();
    view.Right = camera.transform().Right();
    view.Up = camera.transform().Up();
    view.CullingMask = camera.CullingMask;
    effects.Build(view);
    // Leaves before any GL state is touched.
    if (effects.Runs().empty()) return;

    const auto& settings = RenderSettings::Current();
    glUseProgram(effectProgram);
    glUniformMatrix4fv(fx.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(fx.cameraPosition, 1, glm::value_ptr(view.Position));
    glUniform1i(fx.texture, 0);
    glUniform1i(fx.fog, settings.Fog ? 1 : 0);
    glUniform3fv(fx.fogColor, 1, glm::value_ptr(settings.FogColor));
    glUniform2f(fx.fogRange, settings.FogStart, settings.FogEnd);
    glBindVertexArray(effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
    // Both buffers are refilled whole for each camera, because the geometry is built for its view.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effects.Vertices().size() * sizeof(BillboardVertex)),
                 effects.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(effects.Indices().size() * sizeof(uint32_t)),
                 effects.Indices().data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    // Effects are still hidden by nearer solid things, but write no depth, so they cannot cut
    // holes in effects drawn after them.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // ribbons turn and particles spin: both faces show
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    for (const EffectBatch::Run& run : effects.Runs()) {
        // Both modes weight colour by source alpha. Additive leaves the target's alpha alone; the
        // other accumulates coverage, so alpha 0.5 over 0 gives 0.5, and over 0.5 gives 0.75.
        if (run.Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        GLuint texture = run.Texture ? TextureName(run.Texture) : (run.Trail ? whiteTexture : dotTexture);
        // Sampling the texture being drawn into is undefined in OpenGL, so such a run is drawn
        // with plain white.
        if (run.Texture && run.Texture == camera.TargetTexture.get()) texture = whiteTexture;
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(fx.additive, run.Additive ? 1 : 0);
        // With an element buffer bound, the last argument is a byte offset: FirstIndex 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(run.FirstIndex) * sizeof(uint32_t)));
        ++stats.DrawCalls;
        stats.Triangles += run.IndexCount / 3;
    }
    stats.Particles += static_cast<uint32_t>(effects.QuadCount());
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth clears obey this mask too, so leaving it off would keep the next clear from resetting
    // depth.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace Engine

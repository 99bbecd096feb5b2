#include "platform/render/RendererImpl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace RenderMath;

namespace {
// Frames a caster must keep its place (matrix and mesh) before it counts as static.
constexpr int kStillFrames = 30;

void MakeDepthMap(int size, GLuint& texture, GLuint& fbo) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[Renderer] Shadow map of {} is incomplete", size);
}
}  // namespace

void Renderer::Impl::EnsureShadowMap(int size) {
    if (shadowFbo && size == shadowSize) return;
    if (shadowFbo) {
        GLuint fbos[] = {shadowFbo, staticShadowFbo};
        GLuint textures[] = {shadowTexture, staticShadowTexture};
        glDeleteFramebuffers(2, fbos);
        glDeleteTextures(2, textures);
    }
    shadowSize = size;
    MakeDepthMap(size, shadowTexture, shadowFbo);
    MakeDepthMap(size, staticShadowTexture, staticShadowFbo);
    shadowCache.valid = false;
}

bool Renderer::Impl::ShadowPass(const Camera& camera, const std::vector<Draw>& draws, Light& sun,
                                glm::mat4& lightViewProjection) {
    const auto& settings = RenderSettings::Current();
    const int size = std::clamp(settings.ShadowMapSize, 256, 4096);
    if (size != settings.ShadowMapSize)
        WarnOnce(&settings, fmt::format("[Renderer] Shadow map size {} is outside 256..4096; using {}", settings.ShadowMapSize, size));
    EnsureShadowMap(size);
    // Only the screen's cameras keep static casters between frames; a camera drawing into a
    // texture (the showcase) draws every caster each time.
    const bool cached = camera.TargetTexture == nullptr;
    auto& cache = shadowCache;

    // A square of the ground in front of the camera. Its centre stays put while the camera's
    // focus wanders within a fifth of the reach (the square is that much larger), so the static
    // casters need not be drawn again at every step; when it moves it snaps to whole texels so
    // the shadows do not shimmer.
    const float reach = std::max(settings.ShadowDistance, 1.0f) * 0.5f;
    constexpr float kSlack = 0.2f;
    const float radius = reach * (1.0f + kSlack);
    const glm::vec3 focus = camera.transform().Position() + camera.transform().Forward() * reach;
    const glm::vec3 direction = sun.transform().Forward();
    const glm::quat rotation = LookRotation(direction, std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    const float texel = 2.0f * radius / static_cast<float>(size);
    const glm::vec3 local = glm::inverse(rotation) * focus;
    const bool sameLight = cache.valid && cached && cache.direction == direction && cache.radius == radius;
    glm::vec2 anchor = cache.anchor;
    float depthCentre = cache.depthCentre;
    if (!sameLight || glm::length(glm::vec2(local) - anchor) > reach * kSlack) {
        anchor = {std::floor(local.x / texel) * texel, std::floor(local.y / texel) * texel};
        depthCentre = local.z;
    }
    const float depthRange = radius * 8.0f + 200.0f;
    const glm::vec3 eye = rotation * glm::vec3(anchor, depthCentre - depthRange * 0.5f);
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                           glm::inverse(glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation));
    lightViewProjection = glm::ortho(-radius, radius, -radius, radius, 0.0f, depthRange) * view;
    const auto planes = FrustumPlanes(lightViewProjection);

    // Which casters are static: a caster that kept its matrix and mesh for a while. One that
    // joins, moves off or goes away changes the static picture.
    bool staticChanged = !cached || !sameLight || anchor != cache.anchor;
    ++cache.frame;
    casterFlags.assign(draws.size(), 0);
    for (size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        if (!d.renderer->CastShadows || d.renderer->Material.Unlit) continue;
        if (!(camera.CullingMask & (1u << (d.renderer->gameObject().Layer() & 31)))) continue;
        casterFlags[i] = 1;
        if (!cached) continue;
        const Mesh* mesh = d.renderer->Mesh.get();
        auto [it, fresh] = cache.casters.try_emplace(d.renderer);
        auto& c = it->second;
        if (fresh || c.model != d.model || c.mesh != mesh || c.meshVersion != mesh->Version()) {
            if (c.isStatic) staticChanged = true;
            c = {d.model, mesh, mesh->Version(), 0, false, cache.frame};
        } else if (!c.isStatic && ++c.still >= kStillFrames) {
            c.isStatic = true;
            staticChanged = true;
        }
        c.seen = cache.frame;
        if (c.isStatic) casterFlags[i] = 2;
    }
    if (cached)
        for (auto it = cache.casters.begin(); it != cache.casters.end();) {
            if (it->second.seen != cache.frame) {
                if (it->second.isStatic) staticChanged = true;
                it = cache.casters.erase(it);
            } else {
                ++it;
            }
        }

    auto drawCasters = [&](uint8_t which) {
        for (size_t i = 0; i < draws.size(); ++i) {
            if (casterFlags[i] != which) continue;
            const Draw& d = draws[i];
            if (!SphereVisible(planes, d.centre, d.radius)) continue;
            const glm::mat4 mvp = lightViewProjection * d.model;
            glUniformMatrix4fv(depthMvp, 1, GL_FALSE, glm::value_ptr(mvp));
            glBindVertexArray(d.renderer->Mesh->Gpu.Vao);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.renderer->Mesh->Gpu.IndexCount), GL_UNSIGNED_INT, nullptr);
            ++stats.DrawCalls;
            ++stats.ShadowCasters;
        }
    };

    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(depthProgram);
    if (cached && staticChanged) {
        glBindFramebuffer(GL_FRAMEBUFFER, staticShadowFbo);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(2);
        stats.ShadowMapRedrawn = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    if (cached) {
        // The static casters' depths, then the moving ones over them.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, staticShadowFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo);
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
        stats.ShadowMapRedrawn = true;
    }
    drawCasters(1);
    glDisable(GL_POLYGON_OFFSET_FILL);

    if (cached) {
        cache.valid = true;
        cache.direction = direction;
        cache.radius = radius;
        cache.anchor = anchor;
        cache.depthCentre = depthCentre;
    } else {
        cache.valid = false;  // the shared maps now hold this camera's shadows
    }
    return true;
}

}  // namespace Engine

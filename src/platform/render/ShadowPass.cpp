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

void Renderer::Impl::EnsureShadowMap(int size) {
    if (shadowFbo && size == shadowSize) return;
    if (shadowFbo) {
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
    }
    shadowSize = size;
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[Renderer] Shadow map of {} is incomplete", size);
}

bool Renderer::Impl::ShadowPass(const Camera& camera, const std::vector<Draw>& draws, Light& sun,
                                glm::mat4& lightViewProjection) {
    const auto& settings = RenderSettings::Current();
    const int size = std::clamp(settings.ShadowMapSize, 256, 4096);
    EnsureShadowMap(size);

    // A square of the ground in front of the camera, snapped to whole shadow texels so the
    // shadows do not shimmer as the camera moves.
    const float radius = std::max(settings.ShadowDistance, 1.0f) * 0.5f;
    const glm::vec3 centre = camera.transform().Position() + camera.transform().Forward() * radius;
    const glm::vec3 direction = sun.transform().Forward();
    const glm::quat rotation = LookRotation(direction, std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    const float texel = 2.0f * radius / static_cast<float>(size);
    glm::vec3 local = glm::inverse(rotation) * centre;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const float depthRange = radius * 8.0f + 200.0f;
    const glm::vec3 eye = rotation * (local - glm::vec3(0.0f, 0.0f, depthRange * 0.5f));
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                           glm::inverse(glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation));
    lightViewProjection = glm::ortho(-radius, radius, -radius, radius, 0.0f, depthRange) * view;
    const auto planes = FrustumPlanes(lightViewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(depthProgram);
    for (auto& d : draws) {
        if (!d.renderer->CastShadows || d.renderer->Material.Unlit) continue;
        if (!(camera.CullingMask & (1u << (d.renderer->gameObject().Layer() & 31)))) continue;
        if (!SphereVisible(planes, d.centre, d.radius)) continue;
        const glm::mat4 mvp = lightViewProjection * d.model;
        glUniformMatrix4fv(depthMvp, 1, GL_FALSE, glm::value_ptr(mvp));
        glBindVertexArray(d.renderer->Mesh->Gpu.Vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.renderer->Mesh->Gpu.IndexCount), GL_UNSIGNED_INT, nullptr);
        ++stats.DrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

}  // namespace Engine

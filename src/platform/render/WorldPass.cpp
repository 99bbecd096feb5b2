/*
 * Gathers the drawable meshes once, with world matrix and bounding sphere, then renders such a
 * list through a camera into its texture or into the frame. The list holds nothing specific to a
 * camera; layer and frustum tests happen while drawing. For each camera the shadow pass runs
 * first, then the target is bound and cleared, the lit meshes are drawn, effects follow, and a
 * texture target is resolved last.
 */
#include "platform/render/RendererImpl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Engine {

using namespace RenderMath;

std::vector<Renderer::Impl::Draw> Renderer::Impl::CollectDraws() {
    std::vector<Draw> draws;
    for (auto* r : SceneManager::FindObjectsOfType<MeshRenderer>()) {
        if (!r->IsActiveAndEnabled() || !r->Mesh) continue;
        // Bounds, vertex array and index count are read from Gpu later, so a mesh enters the list
        // only once EnsureMesh has accepted it.
        if (!EnsureMesh(*r->Mesh)) continue;
        const glm::mat4 model = r->transform().LocalToWorldMatrix();
        const Bounds& b = r->Mesh->Gpu.LocalBounds;
        // The column lengths are the scales along the three axes. The largest is used so the
        // sphere still encloses an unevenly scaled mesh: extents (1, 2, 2) have length 3, and
        // scales (1, 1, 4) make the radius 12.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        draws.push_back({r, model, glm::vec3(model * glm::vec4(b.Center, 1.0f)), glm::length(b.Extents) * scale});
    }
    return draws;
}

void Renderer::Impl::RenderCamera(Camera& camera, const std::vector<Draw>& draws, Light* sun) {
    const auto& settings = RenderSettings::Current();
    const bool toTexture = camera.TargetTexture != nullptr;
    if (toTexture && !EnsureRenderTarget(*camera.TargetTexture)) return;
    const glm::ivec2 size = toTexture ? glm::ivec2(camera.TargetTexture->Width(), camera.TargetTexture->Height()) : frameSize;

    glm::mat4 lightViewProjection(1.0f);
    // ShadowPass comes last in the chain, so it runs only when shadows are wanted and a sun can
    // cast them. It receives lightViewProjection to fill in, which otherwise stays the identity.
    // The camera's framebuffer and viewport are set after it, so they hold whatever the pass has
    // bound.
    const bool shadows = settings.RequiresDepthTexture && sun && sun->Shadows && sun->ShadowStrength > 0.0f &&
                         ShadowPass(camera, draws, *sun, lightViewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, toTexture ? DrawFramebuffer(*camera.TargetTexture) : frameFbo);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor rectangle and the write masks, so these are reset first. A
    // leftover scissor would clear only part of the target, and a closed depth mask would keep the
    // old depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.ClearColor) {
        const glm::vec4 bg = camera.BackgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The colours stay, so this camera draws over the existing picture, while fresh depth
        // keeps earlier geometry from hiding its own.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // The height is raised to at least 1 so that an empty target does not divide by zero.
    glm::mat4 projection = camera.ProjectionMatrix(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    // Textures keep their rows top to bottom like images, so a camera drawing into one flips;
    // that turns the winding, hence the front face changes with it.
    if (toTexture) projection = glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1)) * projection;
    const glm::mat4 viewProjection = projection * camera.ViewMatrix();
    const auto planes = FrustumPlanes(viewProjection);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(toTexture ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(litProgram);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(lit.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    glUniform3fv(lit.cameraPosition, 1, glm::value_ptr(camera.transform().Position()));
    // The sun shines along its forward axis, so the direction towards it is the negative. Without
    // a sun the up vector only fills the uniform, as the light colour is then black. A negative
    // intensity counts as zero.
    const glm::vec3 toSun = sun ? -sun->transform().Forward() : glm::vec3(0, 1, 0);
    const glm::vec3 sunColor = sun ? sun->Color * (std::max(sun->Intensity, 0.0f) * Light::kFullLight) : glm::vec3(0.0f);
    glUniform3fv(lit.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(lit.sunColor, 1, glm::value_ptr(sunColor));
    const glm::vec3 ambient = settings.AmbientColor * settings.AmbientIntensity;
    glUniform3fv(lit.ambient, 1, glm::value_ptr(ambient));
    glUniform1f(lit.shadowStrength, sun ? std::clamp(sun->ShadowStrength, 0.0f, 1.0f) : 0.0f);
    // Size of one shadow map texel in texture coordinates, 1/2048 for a map 2048 wide, and 0 while
    // there is no map size.
    glUniform1f(lit.shadowTexel, shadowSize > 0 ? 1.0f / static_cast<float>(shadowSize) : 0.0f);
    glUniform1i(lit.fog, settings.Fog ? 1 : 0);
    glUniform3fv(lit.fogColor, 1, glm::value_ptr(settings.FogColor));
    glUniform2f(lit.fogRange, settings.FogStart, settings.FogEnd);
    glUniform1i(lit.texture, 0);
    glUniform1i(lit.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture : 0);
    // Unit 0 is made active again because the glBindTexture calls in the loop act on the active
    // unit and would otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0);

    for (auto& d : draws) {
        MeshRenderer& r = *d.renderer;
        // Layer 3 tests bit 8 of the mask. The & 31 keeps the shift within the 32 bits.
        if (!(camera.CullingMask & (1u << (r.gameObject().Layer() & 31)))) continue;
        if (!SphereVisible(planes, d.centre, d.radius)) continue;
        const Material& m = r.Material;
        // A camera's own target cannot be read while it is drawn into.
        const Texture* texture = m.MainTexture.get();
        if (texture && texture == camera.TargetTexture.get()) texture = nullptr;
        glBindTexture(GL_TEXTURE_2D, TextureName(texture));
        glUniform1i(lit.useTexture, texture ? 1 : 0);
        glUniformMatrix4fv(lit.model, 1, GL_FALSE, glm::value_ptr(d.model));
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
        // with x doubled, a normal (1, 1, 0) becomes (0.5, 1, 0), where the model matrix would
        // give (2, 1, 0).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
        glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(lit.color, 1, glm::value_ptr(m.Color));
        glUniform1i(lit.unlit, m.Unlit ? 1 : 0);
        glUniform1i(lit.grayscale, m.Grayscale ? 1 : 0);
        glUniform1i(lit.shadows, shadows && r.ReceiveShadows ? 1 : 0);
        glBindVertexArray(r.Mesh->Gpu.Vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.Mesh->Gpu.IndexCount), GL_UNSIGNED_INT, nullptr);
        ++stats.DrawCalls;
        stats.Triangles += r.Mesh->Gpu.IndexCount / 3;
    }
    glBindVertexArray(0);
    DrawEffects(camera, viewProjection);
    // Back to the OpenGL default winding, since drawing into the frame had set GL_CW.
    glFrontFace(GL_CCW);
    // Resolved after DrawEffects so that the effects are part of the finished texture.
    if (toTexture) ResolveRenderTarget(*camera.TargetTexture);
    ++stats.Cameras;
}

}  // namespace Engine

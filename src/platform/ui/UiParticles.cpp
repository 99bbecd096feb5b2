/*
 * Turns each live particle of the object's ParticleSystem into a canvas quad whenever the mesh is
 * populated. The system is looked up on every call, and its DrawInWorld flag is held off while
 * this element is enabled.
 */
#include "platform/ui/UiParticles.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/text/SpriteAtlas.h"

#include <cmath>

namespace Engine::Ui {

ParticleSystem* UiParticles::System() const { return gameObject().GetComponent<ParticleSystem>(); }

void UiParticles::OnEnable() {
    if (auto* system = System()) system->DrawInWorld = false;
}

void UiParticles::OnDisable() {
    if (auto* system = System()) system->DrawInWorld = true;
}

void UiParticles::Populate(UiMesh& mesh, const glm::mat4& world, float alpha) {
    ParticleSystem* system = System();
    if (!system || system->ParticleCount() == 0) return;
    // Repeated here because OnEnable reaches only a system that already existed then.
    system->DrawInWorld = false;
    const Sprite* circle = SpriteAtlas::Default().Find("circle");
    UiMesh::State state;
    state.Texture = system->Texture ? system->Texture.get() : (circle ? circle->Atlas : nullptr);
    state.Grayscale = Grayscale;
    state.Additive = system->Additive;
    mesh.Begin(state, world, alpha);
    // Must follow the same choice as state.Texture: an own texture is used whole, the circle only
    // by its part of the atlas.
    const glm::vec4 uv = system->Texture || !circle ? glm::vec4(0, 0, 1, 1) : circle->Uv;
    // World-space particles are brought back into the element's local units.
    const bool worldSpace = system->Space == SimulationSpace::World;
    const glm::mat4 toLocal = worldSpace ? glm::inverse(transform().LocalToWorldMatrix()) : glm::mat4(1.0f);
    for (const Particle& p : system->Particles()) {
        const glm::vec2 c = worldSpace ? glm::vec2(toLocal * glm::vec4(p.Position, 1.0f)) : glm::vec2(p.Position);
        const float half = p.Size * 0.5f;
        const glm::vec4 color = p.Color * Color;
        if (p.Rotation == 0.0f) {
            mesh.Quad({c.x - half, c.y - half, c.x + half, c.y + half}, uv, color);
            continue;
        }
        // Half the size is folded into both axes: size 2 at 90 degrees gives r = (0, 1), u = (-1,
        // 0), so the first corner lands at c + (1, -1).
        const float a = glm::radians(p.Rotation), cs = std::cos(a) * half, sn = std::sin(a) * half;
        const glm::vec2 r{cs, sn}, u{-sn, cs};
        // The -u corners take uv.w and the +u corners uv.y, as v runs against u.
        const uint32_t i0 = mesh.Vertex(c - r - u, {uv.x, uv.w}, color);
        const uint32_t i1 = mesh.Vertex(c + r - u, {uv.z, uv.w}, color);
        const uint32_t i2 = mesh.Vertex(c + r + u, {uv.z, uv.y}, color);
        const uint32_t i3 = mesh.Vertex(c - r + u, {uv.x, uv.y}, color);
        mesh.Triangle(i0, i1, i2);
        mesh.Triangle(i0, i2, i3);
    }
}

}  // namespace Engine::Ui

#pragma once
// Draws the particle system of its object on a canvas (reward sparkles, HUD glows) instead of in
// the world: particles are placed in the element's local units around its pivot, a particle of
// size 1 is one canvas unit, and the system's texture (null: the atlas's soft circle) and blend
// (added or laid over) are used.
#include "platform/ui/Graphic.h"

namespace Engine {
class ParticleSystem;
}

namespace Engine::Ui {

class UiParticles final : public Graphic {
public:
    UiParticles() { RaycastTarget = false; }

    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleSystem* System() const;
};

}  // namespace Engine::Ui

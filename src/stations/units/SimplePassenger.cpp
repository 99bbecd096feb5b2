/*
 * Builds a low-poly figure from shared meshes, colours it and runs it as a pooled passenger.
 * BuildModel makes the named parts, Finish adds the components, and Awake draws a look and a skin
 * that ApplyLook turns into colours through Dress. The part names are the contract between these
 * steps, since the later ones find "Model", "Body", "Hat" and "Brim" by name. Other units can use
 * BuildModel and Dress without becoming a SimplePassenger.
 */
#include "stations/units/SimplePassenger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "stations/units/views/PassengerLook.h"
#include "stations/units/views/PassengerUnitView.h"
#include "stations/units/views/UnitAnimation.h"

#include <array>
#include <memory>

namespace Game::Runtime::Gameplay::Units {

namespace {

struct Palette {
    glm::vec4 Body;
    glm::vec4 Hat;
};

// Per look, a few clothes colours; a skin picks one and whether it wears a hat.
constexpr std::array<std::array<Palette, 3>, 3> Looks{{
    {{{{0.30f, 0.70f, 0.35f, 1}, {0.15f, 0.40f, 0.20f, 1}},
      {{0.55f, 0.80f, 0.30f, 1}, {0.90f, 0.85f, 0.30f, 1}},
      {{0.20f, 0.55f, 0.45f, 1}, {0.95f, 0.95f, 0.90f, 1}}}},
    {{{{0.85f, 0.30f, 0.30f, 1}, {0.30f, 0.15f, 0.10f, 1}},
      {{0.95f, 0.50f, 0.35f, 1}, {0.20f, 0.20f, 0.25f, 1}},
      {{0.75f, 0.20f, 0.45f, 1}, {0.95f, 0.80f, 0.30f, 1}}}},
    {{{{0.30f, 0.45f, 0.90f, 1}, {0.95f, 0.95f, 0.95f, 1}},
      {{0.40f, 0.70f, 0.95f, 1}, {0.20f, 0.25f, 0.50f, 1}},
      {{0.45f, 0.35f, 0.85f, 1}, {0.90f, 0.40f, 0.30f, 1}}}},
}};

constexpr glm::vec4 SkinTone{0.96f, 0.80f, 0.66f, 1.0f};

// Moves a mesh to shared ownership, so the renderers of all figures can point at one copy.
std::shared_ptr<Engine::Mesh> Shared(Engine::Mesh mesh) { return std::make_shared<Engine::Mesh>(std::move(mesh)); }

}  // namespace

void SimplePassenger::BuildFigure(Engine::GameObject& root) {
    BuildModel(root);
    Finish(root);
}

// Must follow BuildModel, or the lookup of "Model" finds nothing to animate. The passenger's Awake
// looks up both the model and the UnitAnimation, so both have to exist before it runs.
void SimplePassenger::Finish(Engine::GameObject& root) {
    root.AddComponent<PassengerUnitView>();
    root.AddComponent<UnitAnimation>()._model = root.transform().Find("Model");
    root.AddComponent<SimplePassenger>();
}

// Parts that are missing are skipped. The hat colours are set even when the hat is hidden, and the
// head keeps its skin tone.
void SimplePassenger::Dress(Engine::Transform& model, const glm::vec4& bodyColor, const glm::vec4& hatColor, bool hat) {
    if (auto* body = model.Find("Body"))
        if (auto* r = body->gameObject().GetComponent<Engine::MeshRenderer>()) r->Material.Color = bodyColor;
    if (auto* top = model.Find("Hat")) {
        // The brim is a child of the hat, so this switches both.
        top->gameObject().SetActive(hat);
        if (auto* r = top->gameObject().GetComponent<Engine::MeshRenderer>()) r->Material.Color = hatColor;
        if (auto* brim = top->Find("Brim"))
            if (auto* r = brim->gameObject().GetComponent<Engine::MeshRenderer>()) r->Material.Color = hatColor;
    }
}

void SimplePassenger::BuildModel(Engine::GameObject& root) {
    // Built on the first call and kept for the rest of the run; later figures reuse these four
    // meshes.
    static const auto body = Shared(Engine::MeshBuilder::Capsule(0.22f, 0.9f, 8, 2));
    static const auto head = Shared(Engine::MeshBuilder::Sphere(0.17f, 8, 6));
    static const auto hat = Shared(Engine::MeshBuilder::Cylinder(0.19f, 0.12f, 8));
    static const auto brim = Shared(Engine::MeshBuilder::Cylinder(0.27f, 0.03f, 8));

    auto& model = Engine::GameObject::Create("Model", &root.transform());
    auto& bodyObject = Engine::GameObject::Create("Body", &model.transform());
    bodyObject.transform().SetLocalPosition({0.0f, 0.45f, 0.0f});
    // White is a placeholder until Dress sets the colour. Each renderer is given a material of its
    // own, so recolouring one figure leaves the others alone.
    bodyObject.AddComponent<Engine::MeshRenderer>(body, Engine::Material{glm::vec4(1.0f), nullptr, false, false});
    auto& headObject = Engine::GameObject::Create("Head", &model.transform());
    headObject.transform().SetLocalPosition({0.0f, 1.05f, 0.0f});
    headObject.AddComponent<Engine::MeshRenderer>(head, Engine::Material{SkinTone, nullptr, false, false});
    auto& hatObject = Engine::GameObject::Create("Hat", &model.transform());
    hatObject.transform().SetLocalPosition({0.0f, 1.22f, 0.0f});
    hatObject.AddComponent<Engine::MeshRenderer>(hat, Engine::Material{glm::vec4(1.0f), nullptr, false, false});
    auto& brimObject = Engine::GameObject::Create("Brim", &hatObject.transform());
    // Relative to the hat: 1.22 - 0.05 puts the brim at 1.17 in the model's space.
    brimObject.transform().SetLocalPosition({0.0f, -0.05f, 0.0f});
    brimObject.AddComponent<Engine::MeshRenderer>(brim, Engine::Material{glm::vec4(1.0f), nullptr, false, false});
}

void SimplePassenger::Awake() {
    BasePassengerUnit::Awake();
    _model = transform().Find("Model");
    _animation = gameObject().GetComponent<UnitAnimation>();
    _look = UnitExtensions::GetRandomType();
    // Gives 0, 1 or 2, matching the three palettes per look. ApplyLook comes last because it reads
    // the model, the look and this number.
    _skin = Engine::Random::Range(0, 3);
    ApplyLook();
}

void SimplePassenger::ApplyLook() {
    if (!_model) return;
    // A PassengerLook with outfits replaces the built-in palettes; one without outfits falls
    // through to them.
    if (const auto* look = gameObject().GetComponent<PassengerLook>(); look && !look->_outfits.empty()) {
        const auto& outfit = look->Pick(_skin);
        Dress(*_model, outfit.Body, outfit.Hat, outfit.HasHat);
        if (auto* hat = _model->Find("Hat")) {
            hat->SetLocalScale(look->_crownScale);
            if (auto* brim = hat->Find("Brim")) {
                const bool hasBrim = look->_brimScale.x > 0.0f && look->_crownScale.x > 0.0f;
                brim->gameObject().SetActive(hasBrim);
                // The brim inherits the hat's scale, so that is divided out: a crown of 2 and a
                // brim of 3 give a local 1.5, and 2 * 1.5 = 3. The test above keeps a crown x of
                // zero out of the division.
                if (hasBrim) brim->SetLocalScale(look->_brimScale / look->_crownScale);
            }
        }
        return;
    }
    // Rows follow the UnitType values, so a new look needs a new row here. Blue (2) with skin 1
    // takes the light blue body and the dark blue hat.
    const Palette& palette = Looks[static_cast<size_t>(_look)][static_cast<size_t>(_skin)];
    // Every third figure goes bare-headed.
    Dress(*_model, palette.Body, palette.Hat, _skin != 2);
}

void SimplePassenger::Animate() {
    if (!_model) return;
    // The step animation waits while the figure pops up, then takes over its scale.
    if (_animation) _animation->SetEnabled(false);
    if (_pop) _pop->Kill();
    _model->SetLocalScale(glm::vec3(0.0f));
    // The tween's callback may run after the unit is gone, so it reaches the unit through a handle
    // and does nothing if that comes back empty.
    Engine::Handle<SimplePassenger> self(this);
    // OutBack overshoots full size slightly before settling at 1.
    _pop = Engine::TweenShortcuts::Scale(*_model, 1.0f, 0.25f)->SetEase(Engine::Ease::OutBack);
    _pop->OnKill([self] {
        if (auto* unit = self.Get(); unit && unit->_animation) unit->_animation->SetEnabled(true);
    });
}

void SimplePassenger::OnMotionChanged(bool moving) {
    if (!_animation) return;
    if (moving)
        _animation->Move();
    else
        _animation->Stay();
}

// A passenger that was never given a pool is destroyed instead, so figures made outside the pool
// can be returned in the same way.
void SimplePassenger::ReturnToPool() {
    if (_pool)
        _pool->Reclaim(*this);
    else
        Engine::GameObject::Destroy(&gameObject());
}

}  // namespace Game::Runtime::Gameplay::Units

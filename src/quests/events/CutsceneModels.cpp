/*
 * Builds the scenery of the five incidents from coloured primitives and registers one template for
 * each. A builder adds its zone component to the root, lets Scene create the group that turns to
 * the platform's side, hangs models and empty marker nodes under it, and stores pointers to them
 * in the zone's fields. Effects start hidden and wait for the zone to show them. Meshes come from
 * one cache shared by all builders, so a second incident of a kind reuses them.
 */
#include "quests/events/CutsceneModels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMeshes.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "quests/events/CraneCutsceneZone.h"
#include "quests/events/ElectricQuestCutsceneZone.h"
#include "quests/events/FireCutsceneZone.h"
#include "quests/events/StationInjuryQuestCutsceneZone.h"
#include "quests/events/ThiefQuestCutsceneZone.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::Quests {

namespace {

using Engine::GameObject;
using Engine::MeshBuilder;
using Engine::Transform;
using glm::vec3;
using glm::vec4;

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity: 0xff6a13 becomes about (1, 0.416,
// 0.075, 1).
constexpr vec4 Rgb(int hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

// Flames, sparks and smoke breathe: their scale wobbles around one at their own pace.
class Flicker final : public Engine::Component {
public:
    // In radians per second: at 7 one wobble takes about 0.9 s.
    float Speed = 7.0f;
    // The sideways share of the wobble. At 0.15 the width runs from 0.85 to 1.15, while the height
    // swings 1.6 times as far, from 0.76 to 1.24.
    float Amount = 0.15f;
    // Shifts the wave in radians, so that neighbouring flames don't move in step.
    float Phase = 0.0f;

protected:
    void Update() override {
        // The time is wrapped in double before the cast, because a float of a large running time
        // would step too coarsely for a smooth sine.
        const float t = static_cast<float>(std::fmod(Engine::Time::TimeSinceStart(), 1000.0));
        const float s = 1.0f + Amount * std::sin(t * Speed + Phase);
        // The height runs 1.3 times as fast as the width, so the two drift apart and the motion
        // looks less regular. The scale is written anew each frame, so a scale set on this object
        // from elsewhere is lost.
        transform().SetLocalScale({s, 1.0f + 1.6f * Amount * std::sin(t * Speed * 1.3f + Phase), s});
    }
};

// A few primitives in one mesh.
struct Shape {
    Engine::Mesh mesh;
    static glm::mat4 At(vec3 p, vec3 euler) {
        // The rotation applies first and the shift second, so a primitive turns about its own
        // origin and then moves to p. Angles are in degrees.
        return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(Engine::EulerToQuat(euler));
    }
    // Returns the shape itself, so a model can be written as one chain of calls; each call adds to
    // the same mesh.
    Shape& box(vec3 size, vec3 p, int color, vec3 euler = vec3(0.0f)) {
        MeshBuilder::Append(mesh, MeshBuilder::Box(size, Rgb(color)), At(p, euler));
        return *this;
    }
    Shape& cyl(float r, float h, vec3 p, int color, vec3 euler = vec3(0.0f)) {
        MeshBuilder::Append(mesh, MeshBuilder::Cylinder(r, h, 10, Rgb(color)), At(p, euler));
        return *this;
    }
    Shape& cone(float r, float h, vec3 p, int color, vec3 euler = vec3(0.0f)) {
        MeshBuilder::Append(mesh, MeshBuilder::Cone(r, h, 8, Rgb(color)), At(p, euler));
        return *this;
    }
    // Takes no angles, since turning a ball would hardly show.
    Shape& ball(float r, vec3 p, int color) {
        MeshBuilder::Append(mesh, MeshBuilder::Sphere(r, 8, 6, Rgb(color)), At(p, vec3(0.0f)));
        return *this;
    }
};

// An empty object serves as a group or as a marker whose position a zone reads. The position is
// local to the parent, so it turns with the scene.
GameObject& Node(const std::string& name, Transform& parent, vec3 at = vec3(0.0f)) {
    auto& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object;
}

// The one mesh of a part, made by its first scene (or when the template is prepared at load):
// every zone of a kind looks the same, so its parts share their meshes.
std::shared_ptr<Engine::Mesh> Made(const std::string& key, const std::function<Shape()>& build) {
    // One cache for the whole program, whichever builder asks. The key must name the geometry
    // completely: two different shapes under one key would both get the mesh that was made first.
    static Engine::SharedMeshes meshes;
    return meshes.Get(key, [&build] { return build().mesh; });
}

GameObject& Model(const std::string& name, Transform& parent, std::shared_ptr<Engine::Mesh> mesh, vec3 at = vec3(0.0f),
                  bool unlit = false) {
    auto& object = Node(name, parent, at);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>(std::move(mesh), Engine::Material{});
    // Unlit is set for things that should glow, such as flames, sparks and the arrow, which then
    // keep their full colour.
    renderer.Material.Unlit = unlit;
    return object;
}

GameObject& Flame(Transform& parent, vec3 at, float size, float phase) {
    // The size is part of the key because it changes the geometry: the fire's 1.3, 1.0, 0.9 and
    // 0.8 give four meshes. The phase is left out, as it only affects the motion.
    auto mesh = Made("flame/" + std::to_string(size), [size] {
        Shape s;
        s.cone(0.55f * size, 1.6f * size, {0, 0.8f * size, 0}, 0xff6a13).cone(0.35f * size, 1.2f * size, {0, 0.7f * size, 0}, 0xffc400);
        return s;
    });
    auto& flame = Model("Flame", parent, std::move(mesh), at, true);
    auto& flicker = flame.AddComponent<Flicker>();
    // The phase belongs to the component of this one object, so flames that share a mesh can still
    // move differently.
    flicker.Phase = phase;
    return flame;
}

// A red arrow pointing down at what the player should look at; hidden until asked.
GameObject& Arrow(Transform& parent, vec3 at) {
    auto mesh = Made("arrow", [] {
        Shape s;
        // The cone is turned 180 degrees about x so that its tip points down, below the shaft.
        s.box({0.5f, 1.4f, 0.5f}, {0, 1.3f, 0}, 0xe53935).cone(0.8f, 1.0f, {0, 0.1f, 0}, 0xe53935, {180, 0, 0});
        return s;
    });
    auto& arrow = Model("Arrow", parent, std::move(mesh), at, true);
    // A gentler wobble than the default: about 6 percent in width and 10 percent in height.
    arrow.AddComponent<Flicker>().Amount = 0.06f;
    arrow.SetActive(false);
    return arrow;
}

// A burst of green and gold over the site, shown when the incident is over.
GameObject& SuccessBurst(Transform& parent, vec3 at) {
    auto mesh = Made("success", [] {
        Shape s;
        for (int i = 0; i < 10; ++i) {
            // Ten balls stand 36 degrees apart on a circle of radius 2, at heights 0, 0.6 and 1.2
            // in turn. Ball 4 is at 144 degrees, so x is about -1.62, y is 0.6 and z about 1.18,
            // and its even number makes it gold.
            const float a = glm::radians(36.0f * i);
            s.ball(0.25f, {2.0f * std::cos(a), 0.6f * (i % 3), 2.0f * std::sin(a)}, i % 2 ? 0x66bb6a : 0xffd54f);
        }
        s.box({0.3f, 1.4f, 0.3f}, {0, 1.0f, 0}, 0x66bb6a, {0, 0, 35}).box({0.3f, 0.8f, 0.3f}, {-0.45f, 0.7f, 0}, 0x66bb6a, {0, 0, -45});
        return s;
    });
    auto& burst = Model("SuccessVfx", parent, std::move(mesh), at, true);
    burst.AddComponent<Flicker>().Amount = 0.1f;
    // Hidden until PlaySuccessVfx switches it on through the zone's _succesVfx.
    burst.SetActive(false);
    return burst;
}

// The zone's root: the scene group on the platform's side and the passengers' worry spot.
Transform& Scene(GameObject& root, BaseQuestCutsceneZone& zone) {
    // The scenery hangs from this group rather than the root, so SetPlatformSide can turn it
    // without turning the zone itself. Parts are placed for the right side, at positive x.
    auto& scene = Node("Scene", root.transform());
    zone._scene = &scene.transform();
    zone._smileSpawnOrigin = &Node("SmileOrigin", scene.transform(), {3.4f, 1.2f, 0.0f}).transform();
    zone._succesVfx = &SuccessBurst(scene.transform(), {9.0f, 4.0f, 0.0f});
    return scene.transform();
}

void BuildFire(GameObject& root) {
    // The zone is added first because Scene writes the group, the emotion origin and the success
    // effect into its fields.
    auto& zone = root.AddComponent<FireCutsceneZone>();
    Transform& scene = Scene(root, zone);
    Model("Kiosk", scene, Made("fire/kiosk", [] {
              Shape kiosk;
              kiosk.box({4.0f, 2.8f, 3.2f}, {0, 1.4f, 0}, 0x8d6e63).box({4.4f, 0.3f, 3.6f}, {0, 2.95f, 0}, 0x4e342e)
                  .box({0.05f, 1.2f, 2.0f}, {-2.02f, 1.5f, 0}, 0x263238).box({1.0f, 1.8f, 0.05f}, {0.8f, 0.9f, 1.62f}, 0x3e2723)
                  .box({1.3f, 0.6f, 0.4f}, {-2.6f, 0.3f, 1.0f}, 0x616161).box({0.9f, 0.9f, 0.9f}, {2.6f, 0.45f, -1.0f}, 0x795548);
              return kiosk;
          }),
          {9.0f, 0.0f, -2.0f});
    // Stands at the same point as the kiosk, so the flames' offsets are measured from the kiosk:
    // the three at heights around 3 burn at its roof and the one at 0.9 by its wall.
    auto& fire = Node("FireVfx", scene, {9.0f, 0.0f, -2.0f});
    Flame(fire.transform(), {-0.8f, 2.9f, 0.4f}, 1.3f, 0.0f);
    Flame(fire.transform(), {0.7f, 2.9f, -0.5f}, 1.0f, 1.7f);
    Flame(fire.transform(), {-2.1f, 0.9f, 0.2f}, 0.9f, 3.1f);
    Flame(fire.transform(), {0.1f, 3.2f, 0.6f}, 0.8f, 4.4f);
    auto smoke = Made("fire/smoke", [] {
        Shape s;
        s.ball(0.9f, {0, 5.2f, 0}, 0x616161).ball(0.7f, {0.7f, 6.0f, 0.3f}, 0x757575).ball(0.5f, {-0.3f, 6.7f, -0.2f}, 0x9e9e9e);
        return s;
    });
    // The smoke's node is on the ground while its balls are high above, so the wobble lifts them
    // as well as swelling them: the lowest, at 5.2, moves between about 3.95 and 6.45. The slow
    // speed makes it drift rather than flicker.
    Model("Smoke", fire.transform(), std::move(smoke)).AddComponent<Flicker>().Speed = 2.0f;
    // Only the group is hidden; the flames and smoke in it stay active themselves, so one switch
    // shows them all.
    fire.SetActive(false);
    zone._fireVfx = &fire;
    zone._fireTarget = &Node("FireTarget", scene, {9.0f, 1.8f, -2.0f}).transform();
    zone._arrow = &Arrow(scene, {9.0f, 7.5f, -2.0f});
}

void BuildElectrical(GameObject& root) {
    auto& zone = root.AddComponent<ElectricQuestCutsceneZone>();
    Transform& scene = Scene(root, zone);
    auto box = Made("electric/transformer", [] {
        Shape s;
        s.box({2.2f, 2.4f, 1.6f}, {0, 1.2f, 0}, 0x90a4ae).box({2.3f, 0.15f, 1.7f}, {0, 2.45f, 0}, 0x607d8b)
            .box({0.6f, 0.6f, 0.05f}, {0, 1.5f, 0.82f}, 0xffd600).box({0.15f, 0.4f, 0.06f}, {0, 1.5f, 0.85f}, 0x212121, {0, 0, 25})
            .cyl(0.15f, 1.2f, {-0.6f, 3.0f, 0}, 0x455a64).cyl(0.15f, 1.2f, {0.6f, 3.0f, 0}, 0x455a64);
        return s;
    });
    Model("Transformer", scene, std::move(box), {9.0f, 0.0f, 3.0f});
    // The three lamps ask for the same key, so they share one mesh and differ only in where they
    // stand along z.
    for (float z : {-6.0f, 0.0f, 6.0f}) {
        auto lamp = Made("electric/lamp", [] {
            Shape s;
            s.cyl(0.1f, 4.0f, {0, 2.0f, 0}, 0x37474f).box({0.9f, 0.15f, 0.3f}, {-0.4f, 4.0f, 0}, 0x37474f)
                .ball(0.3f, {-0.75f, 3.8f, 0}, 0x546e7a);
            return s;
        });
        Model("DarkLamp", scene, std::move(lamp), {6.8f, 0.0f, z});
    }
    auto& sparks = Node("Electric", scene, {9.0f, 0.0f, 3.0f});
    for (int i = 0; i < 4; ++i) {
        auto mesh = Made("electric/spark", [] {
            Shape s;
            s.ball(0.28f, {0, 0, 0}, 0xfff176).box({0.08f, 0.8f, 0.08f}, {0.2f, 0.3f, 0}, 0xffffff, {0, 0, 40})
                .box({0.08f, 0.7f, 0.08f}, {-0.2f, 0.2f, 0.1f}, 0xffffff, {0, 0, -50});
            return s;
        });
        // The sparks sit in a row at x -0.6, -0.2, 0.2 and 0.6, with every second one 0.3 higher.
        auto& spark = Model("Spark", sparks.transform(), std::move(mesh), {-0.6f + 0.4f * i, 2.6f + 0.3f * (i % 2), 0.9f}, true);
        // Unlike the fire, each spark is hidden by itself and its group stays active, because the
        // zone gets the sparks as a list and can show them separately.
        spark.SetActive(false);
        zone._electric.Vfxs.push_back(&spark);
    }
    auto& bolts = Node("Lightning", scene, {9.0f, 0.0f, 3.0f});
    for (int i = 0; i < 2; ++i) {
        auto mesh = Made("electric/bolt", [] {
            Shape s;
            s.box({0.15f, 1.2f, 0.15f}, {0, 0.6f, 0}, 0xfff59d, {0, 0, 20}).box({0.15f, 1.2f, 0.15f}, {0.3f, -0.5f, 0}, 0xfff59d, {0, 0, -25});
            return s;
        });
        // The first bolt goes to the left of the transformer's middle and the second to the right,
        // both above it.
        auto& bolt = Model("Bolt", bolts.transform(), std::move(mesh), {i ? 0.6f : -0.6f, 4.2f, 0.0f}, true);
        bolt.SetActive(false);
        zone._lightning.Vfxs.push_back(&bolt);
    }
    zone._lightning.PlayTime = 0.2f;
    zone._lightning.DelayMin = 0.8f;
    zone._lightning.DelayMax = 2.0f;
    zone._questItemPoint = &Node("QuestItemPoint", scene, {7.0f, 0.0f, -2.5f}).transform();
}

void BuildThief(GameObject& root) {
    auto& zone = root.AddComponent<ThiefQuestCutsceneZone>();
    Transform& scene = Scene(root, zone);
    auto shop = Made("thief/shop", [] {
        Shape s;
        s.box({4.5f, 3.0f, 3.0f}, {0, 1.5f, 0}, 0xffcc80).box({4.8f, 0.4f, 3.3f}, {0, 3.2f, 0}, 0xe65100)
            .box({3.0f, 1.4f, 0.05f}, {0, 1.6f, -1.52f}, 0x4fc3f7).box({1.2f, 0.9f, 0.06f}, {-0.6f, 1.7f, -1.55f}, 0x263238, {0, 0, 20})
            .box({0.6f, 0.6f, 0.6f}, {-2.8f, 0.3f, -1.8f}, 0xa1887f).ball(0.4f, {2.7f, 0.4f, -2.0f}, 0xc8a165);
        return s;
    });
    Model("LootedShop", scene, std::move(shop), {10.0f, 0.0f, 0.0f});
    // The same point as the first waypoint below, so an actor placed here already stands at the
    // start of the path.
    zone._actorSpawnPoint = &Node("ActorSpawn", scene, {4.0f, 0.0f, -5.0f}).transform();
    // The order of these points is the order in which the zone's list holds them.
    for (vec3 p : {vec3(4.0f, 0.0f, -5.0f), vec3(4.2f, 0.0f, 5.0f), vec3(7.5f, 0.0f, 2.5f), vec3(7.0f, 0.0f, -3.0f)})
        zone._actorWaypoints.push_back(&Node("Waypoint", scene, p).transform());
    zone._questItemPoint = &Node("QuestItemPoint", scene, {4.0f, 0.0f, 0.0f}).transform();
    zone._arrow = &Arrow(root.transform(), {4.0f, 3.2f, -5.0f});
}

void BuildInjury(GameObject& root) {
    auto& zone = root.AddComponent<StationInjuryQuestCutsceneZone>();
    Transform& scene = Scene(root, zone);
    auto sign = Made("injury/sign", [] {
        Shape s;
        s.box({0.05f, 1.2f, 0.9f}, {0, 0.6f, 0}, 0xffeb3b, {0, 0, 18}).box({0.05f, 1.2f, 0.9f}, {0.4f, 0.6f, 0}, 0xffeb3b, {0, 0, -18});
        return s;
    });
    Model("WetFloor", scene, std::move(sign), {4.8f, 0.0f, -1.5f});
    auto bench = Made("injury/bench", [] {
        Shape s;
        s.box({1.0f, 0.1f, 2.6f}, {0, 0.5f, 0}, 0x8d6e63).box({0.1f, 0.5f, 0.1f}, {0, 0.25f, -1.1f}, 0x424242)
            .box({0.1f, 0.5f, 0.1f}, {0, 0.25f, 1.1f}, 0x424242);
        return s;
    });
    Model("Bench", scene, std::move(bench), {5.2f, 0.0f, 3.0f});
    // Both points lie at the same distance from the track, one on each side of the scene's middle.
    zone._actorSpawnPoints = {&Node("ActorSpawn1", scene, {3.6f, 0.0f, -3.0f}).transform(),
                              &Node("ActorSpawn2", scene, {3.6f, 0.0f, 3.0f}).transform()};
}

void BuildCrane(GameObject& root) {
    auto& zone = root.AddComponent<CraneCutsceneZone>();
    Transform& scene = Scene(root, zone);
    // The site's pieces are placed relative to this node, and hiding it hides the whole building.
    auto& site = Node("Decorations", scene, {10.0f, 0.0f, 0.0f});
    auto walls = Made("crane/site", [] {
        Shape s;
        s.box({6.0f, 0.3f, 5.0f}, {0, 0.15f, 0}, 0x9e9e9e).box({6.0f, 2.2f, 0.4f}, {0, 1.4f, -2.3f}, 0xc62828)
            .box({0.4f, 3.4f, 5.0f}, {2.8f, 2.0f, 0}, 0xc62828).box({2.0f, 1.2f, 0.4f}, {-1.9f, 0.9f, 2.3f}, 0xc62828);
        // Three x values by two z values give six scaffold posts, and the next loop joins them
        // with a rail on each long side at three heights. All of it goes into one mesh together
        // with the walls.
        for (float x : {-3.0f, 0.0f, 3.0f})
            for (float z : {-2.5f, 2.5f}) s.box({0.15f, 5.0f, 0.15f}, {x, 2.5f, z}, 0xffb300);
        for (float y : {1.7f, 3.4f, 5.0f}) s.box({6.2f, 0.12f, 0.15f}, {0, y, -2.5f}, 0xffb300).box({6.2f, 0.12f, 0.15f}, {0, y, 2.5f}, 0xffb300);
        s.box({1.4f, 0.5f, 1.4f}, {-4.2f, 0.25f, 1.5f}, 0x8d6e63).cyl(0.6f, 1.2f, {-4.2f, 1.1f, -1.5f}, 0xff7043, {0, 0, 20});
        return s;
    });
    Model("Site", site.transform(), std::move(walls));
    site.SetActive(false);
    zone._decorations = &site;
    auto dust = Made("crane/dust", [] {
        Shape s;
        s.ball(1.1f, {0, 0, 0}, 0xbcaaa4).ball(0.8f, {1.0f, 0.6f, 0.4f}, 0xd7ccc8).ball(0.7f, {-0.9f, 0.9f, -0.3f}, 0xa1887f);
        return s;
    });
    // Hangs from the scene, not from the site, so the zone can clear the dust when the game ends
    // and leave the building standing. Its node is in the middle of the cloud, so the wobble
    // swells it in place and doesn't lift it as it does the fire's smoke.
    auto& smoke = Model("BuildingSmoke", scene, std::move(dust), {10.0f, 5.8f, 0.0f});
    smoke.AddComponent<Flicker>().Speed = 1.5f;
    // Hidden, like the site, until the zone's Active.
    smoke.SetActive(false);
    zone._buildingSmokeVfx = &smoke;
}

}  // namespace

void CutsceneModels::Register(Engine::TemplateLibrary& library) {
    // The name is both the key in the library and the name of the template, so the loop below can
    // find each one by the same constant.
    library.Add(FireName, Engine::ObjectTemplate(FireName, &BuildFire));
    library.Add(ElectricalName, Engine::ObjectTemplate(ElectricalName, &BuildElectrical));
    library.Add(ThiefName, Engine::ObjectTemplate(ThiefName, &BuildThief));
    library.Add(InjuryName, Engine::ObjectTemplate(InjuryName, &BuildInjury));
    library.Add(CraneName, Engine::ObjectTemplate(CraneName, &BuildCrane));
    // Their meshes are made now, behind the loading screen, not by an incident's start.
    for (const char* name : {FireName, ElectricalName, ThiefName, InjuryName, CraneName})
        if (const auto* made = library.Find(name)) Engine::Templates::Prepare(*made);
}

}  // namespace Game::Runtime::Gameplay::Quests

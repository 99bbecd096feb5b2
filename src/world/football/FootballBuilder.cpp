/*
 * Assembles a football match under one holder object placed and turned like the stadium prop, so
 * the positions below are in the pitch's own space. It makes the ground, ball, goals, places and
 * scoreboard and hands pointers to them to the controller. The footballers are not created here:
 * the controller gets one template per team and instantiates them when it starts. Meshes come from
 * the small helpers at the top, and the flag for meshes governs the ball and the scoreboard only.
 */
#include "world/football/FootballBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "world/build/MeshParts.h"
#include "world/football/FootballBall.h"
#include "world/football/FootballController.h"
#include "world/football/FootballGoal.h"
#include "world/football/FootballPlayer.h"
#include "world/football/ScoreBoardView.h"
#include "world/placeholders/WalkableArea.h"

#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::World::Football {

namespace {

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using MeshParts::At;

void AddMesh(GameObject& object, Mesh mesh) {
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Engine::Material{});
}

// A small footballer in its team's shirt, about 1.6 m tall, facing +Z.
Mesh PlayerMesh(const glm::vec4& shirt) {
    // The boxes are placed by their centres and stack up from the origin at the soles: legs from
    // 0.05 to 0.55, shorts from 0.51 to 0.73, shirt from 0.73 to 1.23, and the head up to 1.57.
    Mesh mesh;
    const glm::vec4 skin{0.93f, 0.76f, 0.6f, 1.0f};
    const glm::vec4 shorts{0.95f, 0.95f, 0.95f, 1.0f};
    const glm::vec4 boots{0.12f, 0.12f, 0.14f, 1.0f};
    for (float x : {-0.12f, 0.12f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.14f, 0.5f, 0.16f}, skin), At({x, 0.3f, 0.0f}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.16f, 0.1f, 0.26f}, boots), At({x, 0.05f, 0.04f}));
    }
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.44f, 0.22f, 0.26f}, shorts), At({0.0f, 0.62f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.48f, 0.5f, 0.28f}, shirt), At({0.0f, 0.98f, 0.0f}));
    for (float x : {-0.31f, 0.31f}) MeshBuilder::Append(mesh, MeshBuilder::Box({0.13f, 0.42f, 0.14f}, shirt), At({x, 0.98f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.17f, 10, 6, skin), At({0.0f, 1.4f, 0.0f}));
    return mesh;
}

// Every footballer of a team wears the same model, made once for the program.
const std::shared_ptr<Mesh>& TeamModel(Team team) {
    // Filled on first use and kept by the static pointers, so a later match reuses the same two
    // meshes.
    static std::shared_ptr<Mesh> models[2];
    const bool red = team == Team::RED;
    auto& model = models[red ? 1 : 0];
    if (!model)
        model = std::make_shared<Mesh>(PlayerMesh(red ? glm::vec4(0.88f, 0.18f, 0.16f, 1.0f) : glm::vec4(0.2f, 0.4f, 0.9f, 1.0f)));
    return model;
}

Engine::ObjectTemplate PlayerTemplate(Team team) {
    const bool red = team == Team::RED;
    // The team is captured by value because the recipe is kept by the controller and outlives this
    // call.
    return Engine::ObjectTemplate(red ? "FootballerRed" : "FootballerBlue", [team](GameObject& root) {
        auto& agent = root.AddComponent<Engine::NavMeshAgent>();
        agent.Speed = 3.2f;
        agent.Radius = 0.35f;
        agent.Height = 1.6f;
        agent.Acceleration = 14.0f;
        agent.AngularSpeed = 540.0f;
        auto& body = root.AddComponent<Engine::CapsuleCollider>();
        body.Radius = 0.35f;
        body.Height = 1.6f;
        // Half the height, so the capsule stands on the object's origin as the model does.
        body.Center = {0.0f, 0.8f, 0.0f};
        root.AddComponent<FootballPlayer>().Team = team;
        auto& view = GameObject::Create("View", &root.transform());
        view.AddComponent<Engine::MeshRenderer>(TeamModel(team), Engine::Material{});
    });
}

Mesh BallMesh() {
    Mesh mesh;
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.3f, 10, 6, {0.97f, 0.97f, 0.97f, 1.0f}));
    // Dark patches on the six axis directions. Each cube is centred at 0.27 with a half side of
    // 0.06, so it reaches 0.33 and stands 0.03 out of the white sphere.
    for (const glm::vec3& p : {glm::vec3(0.0f, 0.27f, 0.0f), glm::vec3(0.27f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 0.27f),
                               glm::vec3(-0.27f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, -0.27f), glm::vec3(0.0f, -0.27f, 0.0f)})
        MeshBuilder::Append(mesh, MeshBuilder::Box(glm::vec3(0.12f), {0.1f, 0.1f, 0.12f, 1.0f}), At(p));
    return mesh;
}

}  // namespace

// The half extents fx and fz leave a margin of 6 on every side for the stands: a stadium 52 wide
// gives an fx of 20, which the examples below use. The prop has to be wider and deeper than 12 for
// them to be positive.
FootballController& FootballBuilder::Build(GameObject& parent, const WorldLayout::Prop& stadium, bool withMeshes) {
    // The pitch inside the stands, as the stadium prop draws it.
    const float fx = stadium.Size.x * 0.5f - 6.0f, fz = stadium.Size.z * 0.5f - 6.0f;
    auto& holder = GameObject::Create("FootballMatch", &parent.transform());
    holder.transform().SetPosition(stadium.Position);
    holder.transform().SetLocalEulerAngles({0.0f, stadium.Yaw, 0.0f});
    // The controller sits on a child of the holder, and CreatePlayers puts the footballers under
    // the controller's parent, so they become siblings of the ball and the goals.
    auto& object = GameObject::Create("Football", &holder.transform());
    auto& controller = object.AddComponent<FootballController>();

    auto& ground = GameObject::Create("Pitch", &holder.transform());
    ground.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    // Kept 0.3 inside each edge of the pitch: 39.4 wide for an fx of 20.
    ground.AddComponent<WalkableArea>().Size = {fx * 2.0f - 0.6f, 0.2f, fz * 2.0f - 0.6f};

    auto& ball = GameObject::Create("Ball", &holder.transform());
    ball.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    body.Mass = 0.45f;
    body.Drag = 0.6f;
    body.Bounciness = 0.5f;
    ball.AddComponent<Engine::SphereCollider>().Radius = 0.3f;
    auto& footballBall = ball.AddComponent<FootballBall>();
    // Set by hand here; the ball's Awake looks the body up only when this is null.
    footballBall._rigidbody = &body;
    if (withMeshes) AddMesh(GameObject::Create("View", &ball.transform()), BallMesh());
    auto& bounds = GameObject::Create("Bounds", &holder.transform());
    auto& box = bounds.AddComponent<Engine::BoxCollider>();
    // Half a unit wider than the pitch on each side, 41 for an fx of 20, and from the ground up to
    // 6. The goals lie inside it, so a ball can reach a net before it counts as out.
    box.Size = {fx * 2.0f + 1.0f, 6.0f, fz * 2.0f + 1.0f};
    box.Center = {0.0f, 3.0f, 0.0f};
    // The ball only reads the shape of this box in FixedUpdate. Left enabled, it would be a solid
    // collider around the whole pitch.
    box.SetEnabled(false);
    footballBall._bounds = &box;
    controller._ball = &footballBall;

    // The red side's goal on +X, the blue side's on -X: each side attacks the other's.
    for (Team team : {Team::RED, Team::BLUE}) {
        auto& goal = GameObject::Create(team == Team::RED ? "GoalRed" : "GoalBlue", &holder.transform());
        // At 95% of the half length, x 19 for an fx of 20, with the 2 high net centred at 1 so
        // that it starts at the ground.
        goal.transform().SetLocalPosition({(team == Team::RED ? 1.0f : -1.0f) * fx * 0.95f, 1.0f, 0.0f});
        auto& net = goal.AddComponent<Engine::BoxCollider>();
        net.Size = {0.8f, 2.0f, 4.6f};
        // A trigger reports the ball without stopping it, and FootballGoal listens for that event.
        net.IsTrigger = true;
        auto& footballGoal = goal.AddComponent<FootballGoal>();
        footballGoal.Team = team;
        controller._goalsObjects.push_back(&footballGoal);
    }

    // Blue's places first, on the -X half, then red's, mirrored.
    const glm::vec2 places[PlayersPerTeam] = {{-0.7f, -0.45f}, {-0.6f, 0.45f}, {-0.17f, 0.1f}};
    // The order matters: CreatePlayers gives the first half of the list to blue and the second to
    // red. With an fx of 20 the first blue place is at x -14, and the first red one at x 14 with
    // its z negated too.
    for (float side : {1.0f, -1.0f})
        for (auto& p : places) {
            auto& spot = GameObject::Create("Place", &holder.transform());
            spot.transform().SetLocalPosition({side * p.x * fx, 0.15f, side * p.y * fz});
            controller._playersPositions.push_back(&spot.transform());
        }
    controller._playerBluePrefab = PlayerTemplate(Team::BLUE);
    controller._playerRedPrefab = PlayerTemplate(Team::RED);
    // The teams come on when the stadium's station opens, in a frame of play: their models are
    // made here, behind the loading screen.
    TeamModel(Team::BLUE);
    TeamModel(Team::RED);

    auto& board = GameObject::Create("ScoreBoard", &holder.transform());
    // Over the far stand, facing the pitch.
    board.transform().SetLocalPosition({0.0f, 6.0f, fz + 5.5f});
    board.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& view = board.AddComponent<ScoreBoardView>();
    if (withMeshes) {
        Mesh panel;
        MeshBuilder::Append(panel, MeshBuilder::Box({6.0f, 2.2f, 0.3f}, {0.12f, 0.13f, 0.16f, 1.0f}), At({0.0f, 0.0f, -0.2f}));
        // The posts hang from the board's centre down 6, which is the board's height above the
        // holder, so their feet meet the ground.
        for (float x : {-2.4f, 2.4f})
            MeshBuilder::Append(panel, MeshBuilder::Box({0.3f, 6.0f, 0.3f}, {0.5f, 0.5f, 0.55f, 1.0f}), At({x, -3.0f, -0.3f}));
        MeshBuilder::Append(panel, MeshBuilder::Box({1.0f, 0.5f, 0.05f}, {0.88f, 0.18f, 0.16f, 1.0f}), At({-2.2f, 0.75f, 0.0f}));
        MeshBuilder::Append(panel, MeshBuilder::Box({1.0f, 0.5f, 0.05f}, {0.2f, 0.4f, 0.9f, 1.0f}), At({2.2f, 0.75f, 0.0f}));
        AddMesh(board, std::move(panel));
        auto& digits = GameObject::Create("Digits", &board.transform());
        digits.transform().SetLocalPosition({0.0f, -0.15f, 0.0f});
        // Without meshes the view's digits pointer is not set here, though the controller still
        // gets the view itself.
        view._digits = &digits.AddComponent<Engine::MeshRenderer>(
            std::make_shared<Mesh>(ScoreBoardView::DigitsMesh(view.Text())), Engine::Material{});
    }
    controller._board = &view;
    return controller;
}

}  // namespace Game::Runtime::Gameplay::World::Football

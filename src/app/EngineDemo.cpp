/*
 * Builds a demo scene in code and registers its builder with the scene loader by name. The builder
 * works in order, because later pieces take the addresses of earlier ones: the cart's follower
 * needs the spline, the follow camera needs the cart, and the switcher needs both virtual cameras.
 * From then on components drive the scene: the switcher swaps camera priorities by the clock, and
 * a tap handler rewrites the button's label.
 */
#include "app/EngineDemo.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace App {
namespace {

using namespace Engine;

// Takes the mesh by value and moves it into a shared pointer, so a caller that passes std::move
// gives up its own copy.
MeshRenderer& AddMesh(GameObject& go, Mesh mesh, glm::vec4 color) {
    Material material;
    material.Color = color;
    return go.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
}

// Every few seconds the other camera takes over, so the brain's blend shows.
class CameraSwitcher : public Component {
public:
    // Neither camera is owned here. Both must be set before the first Update, which writes through
    // them.
    VirtualCamera* A = nullptr;
    VirtualCamera* B = nullptr;
    float Period = 4.0f;

protected:
    void Update() override {
        // The clock is folded into a cycle of two periods, with A leading in the first half. With
        // 4 s periods, 3 s gives A 20 and B 10, 5 s reverses them, and 9 s folds to 1 s and gives
        // A the lead again.
        const bool first = std::fmod(static_cast<float>(Time::TimeSinceStart()), 2.0f * Period) < Period;
        A->Priority = first ? 20 : 10;
        B->Priority = first ? 10 : 20;
    }
};

// The label first fills its parent less a margin of 24. rectOut hands back its rectangle so that a
// caller can place it differently, as the title does.
Ui::Text& AddText(Ui::RectTransform& parent, const std::string& name, const std::string& text, float size,
                  Ui::RectTransform*& rectOut) {
    auto& rect = Ui::RectTransform::Create(name, &parent);
    rect.Stretch(24.0f);
    auto& label = rect.gameObject().AddComponent<Ui::Text>();
    label.Settings.FontSize = size;
    label.Settings.AlignX = TextAlignX::Center;
    label.Settings.AlignY = TextAlignY::Middle;
    label.SetText(text);
    rectOut = &rect;
    return label;
}

// A HUD panel: a title with inline icons and a button that counts its taps.
void BuildHud() {
    auto& canvasRect = Ui::RectTransform::Create("HUD");
    canvasRect.gameObject().AddComponent<Ui::Canvas>();

    auto& panel = Ui::RectTransform::Create("Panel", &canvasRect);
    panel.SetAnchor({0.5f, 0.0f}, {0.5f, 0.0f});
    panel.SetSizeDelta({940.0f, 300.0f});
    panel.SetAnchoredPosition({0.0f, 80.0f});
    auto& panelImage = panel.gameObject().AddComponent<Ui::Image>();
    panelImage.SetSprite(SpriteAtlas::Default().Find("panel_rounded"));
    panelImage.Type = Ui::ImageType::Sliced;
    panelImage.Color = {0.12f, 0.16f, 0.26f, 0.86f};

    Ui::RectTransform* titleRect = nullptr;
    AddText(panel, "Title", "<sprite=0> 1,250   <sprite=10> 40   <sprite=3> 3", 52.0f, titleRect);
    titleRect->SetAnchor({0.5f, 1.0f}, {0.5f, 1.0f});
    titleRect->SetSizeDelta({900.0f, 110.0f});
    titleRect->SetAnchoredPosition({0.0f, -10.0f});

    auto& buttonRect = Ui::RectTransform::Create("Button", &panel);
    buttonRect.SetAnchor({0.5f, 0.0f}, {0.5f, 0.0f});
    buttonRect.SetSizeDelta({520.0f, 130.0f});
    buttonRect.SetAnchoredPosition({0.0f, 30.0f});
    auto& buttonImage = buttonRect.gameObject().AddComponent<Ui::Image>();
    buttonImage.SetSprite(SpriteAtlas::Default().Find("button"));
    buttonImage.Type = Ui::ImageType::Sliced;
    buttonImage.Color = {0.98f, 0.72f, 0.16f, 1.0f};
    auto& button = buttonRect.gameObject().AddComponent<Ui::Button>();
    Ui::RectTransform* labelRect = nullptr;
    auto& label = AddText(buttonRect, "Label", "Tap me", 50.0f, labelRect);
    label.Color = {0.2f, 0.12f, 0.05f, 1.0f};
    label.Settings.Bold = true;

    auto taps = std::make_shared<int>(0);
    // Static, so the subscription lives on after this function returns; a second build replaces
    // it. The count sits in a shared pointer because the handler outlives the local variable.
    static Subscription s_click;
    Handle<Ui::Text> labelHandle(label);
    s_click = button.OnClick.Subscribe([taps, labelHandle] {
        ++*taps;
        // The handler can outlast the label, so the label is looked up through its handle on each
        // tap. If it is gone, the tap is still counted.
        if (auto* l = labelHandle.Get()) l->SetText("Tapped " + std::to_string(*taps) + " <sprite=3>");
    });
}

void Build(SceneContext&) {
    auto& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});

    auto& ground = GameObject::Create("Ground");
    AddMesh(ground, MeshBuilder::Plane({80.0f, 80.0f}), {0.55f, 0.78f, 0.42f, 1.0f});

    // A looped rail: a rounded rectangle of Catmull-Rom points.
    auto& railObject = GameObject::Create("Rail");
    auto& rail = railObject.AddComponent<SplineComputer>();
    std::vector<SplinePoint> points;
    for (int i = 0; i < 12; ++i) {
        // Twelve points 30 degrees apart on an ellipse with radii 18 and 11: i = 3 gives about (0,
        // 0.05, 11). The point at 360 degrees is left out, since closing the spline joins the last
        // point to the first.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
        points.push_back(SplinePoint::At({std::cos(a) * 18.0f, 0.05f, std::sin(a) * 11.0f}));
    }
    rail.SetType(SplineType::CatmullRom);
    rail.SetClosed(true);
    rail.SetPoints(points);

    std::vector<PathFrame> frames;
    SplineSample sample;
    // Both ends are sampled, 241 frames for 240 steps, so on the closed rail the last frame falls
    // on the first and the swept bed meets itself.
    for (int i = 0; i <= 240; ++i) {
        rail.Evaluate(static_cast<double>(i) / 240.0, sample);
        frames.push_back({sample.position, sample.right, sample.up});
    }
    Mesh railMesh = MeshBuilder::Sweep({{-0.9f, 0.0f}, {0.9f, 0.0f}, {0.9f, 0.12f}, {-0.9f, 0.12f}}, frames, true,
                                       {0.45f, 0.4f, 0.36f, 1.0f});
    MeshBuilder::Repeat(railMesh, MeshBuilder::Box({2.2f, 0.15f, 0.35f}, {0.42f, 0.3f, 0.2f, 1.0f}), frames, 1.2f);
    // The boxes have to be in railMesh before this line, which moves it away. Bed and boxes were
    // given their own colours, so the material is white.
    AddMesh(railObject, std::move(railMesh), {1.0f, 1.0f, 1.0f, 1.0f});

    auto& cart = GameObject::Create("Cart");
    AddMesh(cart, MeshBuilder::Box({1.6f, 1.4f, 3.2f}), {0.86f, 0.22f, 0.2f, 1.0f});
    auto& chimney = GameObject::Create("Chimney", &cart.transform());
    chimney.transform().SetLocalPosition({0.0f, 1.0f, 1.0f});
    AddMesh(chimney, MeshBuilder::Cylinder(0.3f, 0.8f), {0.2f, 0.2f, 0.24f, 1.0f});
    auto& follower = cart.AddComponent<SplineFollower>();
    follower.SetSpline(&rail);
    follower.WrapMode = FollowerWrapMode::Loop;
    follower.SetFollowSpeed(6.0f);
    follower.MotionOffset = {0.0f, 0.85f};

    for (int i = 0; i < 7; ++i) {
        auto& tree = GameObject::Create("Tree");
        // Steps of 0.9 radians end at 5.4, short of a full turn of about 6.28, so the trees don't
        // overlap. The 28 by 20 ellipse keeps them outside the rail's 18 by 11.
        const float a = static_cast<float>(i) * 0.9f;
        tree.transform().SetPosition({std::cos(a) * 28.0f, 0.0f, std::sin(a) * 20.0f});
        AddMesh(tree, MeshBuilder::Cylinder(0.3f, 1.6f, 8), {0.45f, 0.3f, 0.18f, 1.0f});
        auto& crown = GameObject::Create("Crown", &tree.transform());
        crown.transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        AddMesh(crown, MeshBuilder::Cone(1.4f, 3.2f, 8), {0.2f, 0.55f, 0.28f, 1.0f});
    }

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.FieldOfView = 55.0f;
    auto& brain = cameraObject.AddComponent<CameraBrain>();
    // Shorter than the switcher's 4 s period, so a blend has about 2.5 s to rest before the next
    // one starts.
    brain.DefaultBlend.Time = 1.5f;

    auto& followObject = GameObject::Create("Follow Camera");
    auto& followCam = followObject.AddComponent<VirtualCamera>();
    followCam.SetFollow(&cart.transform());
    followCam.SetLookAt(&cart.transform());
    followCam.FollowOffset = {0.0f, 9.0f, -16.0f};
    // This camera gets no target to follow or look at, so its view comes from the position and aim
    // set here.
    auto& overviewObject = GameObject::Create("Overview Camera");
    overviewObject.transform().SetPosition({0.0f, 42.0f, -30.0f});
    overviewObject.transform().LookAt({0.0f, 0.0f, 0.0f});
    auto& overviewCam = overviewObject.AddComponent<VirtualCamera>();
    overviewCam.FieldOfView = 50.0f;

    auto& switcher = GameObject::Create("Camera Switcher").AddComponent<CameraSwitcher>();
    switcher.A = &followCam;
    switcher.B = &overviewCam;

    BuildHud();
}

}  // namespace

void EngineDemo::Register() { SceneLoader::Register(SCENE, &Build); }

}  // namespace App

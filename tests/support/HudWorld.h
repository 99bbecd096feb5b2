/*
 * Assembles a working HUD without the game's startup sequence and feeds it touches one frame at a
 * time. The constructor prepares the engine services, registers window templates, builds the scene
 * objects, binds them with the HUD's services in one container, and only then injects and wakes
 * the canvas. Each test window is known by one name to the template library, the element factory
 * and the config. Touches are written as input frames that the next run of the frame loop reads.
 * The destructor clears the process-wide state so that the next world starts clean.
 */
#pragma once
// The HUD on its own: a scene with the game's HUD laid out under a canvas, a main camera, the
// input handler, the window queue and a template library holding small test windows, all in one
// scope, driven frame by frame. Touches go through the real input path (Input, the UI's event
// system, the input handler).
#include "flow/tutorial/TutorialService.h"
#include "frame/providers/TutorialDataProvider.h"
#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/factories/UIElementFactory.h"
#include "shared/input/InputHandler.h"
#include "shared/ticks/UpdateEntityService.h"
#include "ui/buttons/ButtonBuilder.h"
#include "hud/GameplayScreen.h"
#include "hud/HudBuilder.h"
#include "ui/windows/HudEventMediator.h"
#include "hud/HudManager.h"
#include "hud/QuestHudBindings.h"
#include "ui/windows/BaseUIWindow.h"
#include "hud/windows/UiTemplates.h"
#include "ui/windows/WindowLayout.h"
#include "ui/windows/WindowManager.h"
#include "world/camera/MainCameraHolder.h"

#include <memory>
#include <string>

namespace RailtripTest {

// A small window with one answer button; the two classes let tests open two kinds at once.
template <int Kind>
class TestWindow final : public Game::Runtime::UI::BaseUIWindow {
public:
    // The number keeps the names apart: TestWindow<2> is "ui/windows/Test2". Registering and
    // forgetting the window both go through this name.
    static std::string TemplateName() { return "ui/windows/Test" + std::to_string(Kind); }
    // Runs as the template's builder on the root it is given. It is static because the window
    // component does not exist until it adds one, after which it hands over the frame's parts and
    // keeps the button for tests to tap.
    static void BuildTemplate(Engine::GameObject& root) {
        using namespace Game::Runtime::UI;
        const WindowFrame frame = WindowLayout::Build(root, "Test " + std::to_string(Kind), {800.0f, 600.0f});
        auto& window = root.AddComponent<TestWindow>();
        window.SetParts(*frame.Container, frame.CloseButton);
        ButtonSpec claim;
        claim.Text = "Claim";
        claim.Anchor = {0.5f, 0.0f};
        claim.Position = {0.0f, 80.0f};
        window.ClaimButton = &ButtonBuilder::Create(*frame.Container, "ClaimButton", claim);
    }
    // Null until BuildTemplate sets it; the button belongs to the window's object tree, so the
    // pointer is good only as long as the window.
    Game::Runtime::UI::UIButton* ClaimButton = nullptr;
    // Lets a test tell how many times this window object was initialized.
    int InitCount = 0;

protected:
    void OnInit() override { ++InitCount; }
};
using WindowA = TestWindow<1>;
using WindowB = TestWindow<2>;
using WindowP = TestWindow<3>;  // the one tests open as a priority request

// Keep one alive at a time: the constructor resets the shared engine state and the destructor
// unloads all scenes, so a second world would break the first.
class HudWorld {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    HudWorld() {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(1.0f);
        // Set before the canvas is fitted to the screen. Tap points and element rectangles are in
        // these 540 by 960 pixels.
        Engine::Screen::SetSize(540, 960);
        scene = &Engine::SceneManager::CreateScene("Hud");
        Engine::SceneManager::SetActiveScene(scene);
        Engine::Async::Install();
        Engine::Tween::Install();
        Engine::Ui::UiSystem::Install();
        Engine::Input::SetFrame({});

        // The three instantiations share one function type, so a loop over their addresses can
        // call them. Config and library are filled before the container is built, so a service
        // that reads them on creation finds the windows there.
        for (auto* add : {&AddWindow<WindowA>, &AddWindow<WindowB>, &AddWindow<WindowP>}) add(*this);
        Game::Runtime::UI::UiTemplates::Register(library);
        config.Factory.UIItems.Windows.push_back({"ui/windows/SettingsPanel"});
        // The HUD's pieces that the item generator makes, under the names the game gives them.
        config.Factory.UIItems.LocationMapItemWidgetPrefab = "ui/LocationMapItemWidget";
        config.Factory.UIItems.UIResourceItemPrefab = "ui/UIResourceItem";
        config.Factory.UIItems.UIResourceItemShortPrefab = "ui/UIResourceItemShort";
        Game::Runtime::UI::UiTemplates::RegisterHudItems(library, config.Factory);

        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        input = &Engine::GameObject::Create("InputHandler").AddComponent<Game::Inputs::InputHandler>();

        // The canvas waits for injection like a scene object does.
        auto& canvasObject = Engine::GameObject::Create("HudCanvas", nullptr, /*deferAwake*/ true);
        canvas = &canvasObject.AddComponent<Engine::Ui::Canvas>();
        canvas->FitScreen();
        const auto hud = Game::Runtime::UI::HudBuilder::Build(*canvas);
        hudManager = hud.Hud;
        gameplay = hud.Gameplay;

        namespace Factories = Game::Runtime::Services::Factories;
        container.BindInstance(config);
        container.BindInstance(library);
        container.BindInstance(*input);
        // The holder takes the scene's camera in its constructor, so a factory makes it. The
        // lambda captures this, which ties the container to this world's address: the world must
        // not be moved.
        container.BindFactory<Game::Runtime::Gameplay::World::MainCameraHolder>(
            [this](Engine::Di::Container&) { return std::make_unique<Game::Runtime::Gameplay::World::MainCameraHolder>(*camera); },
            Engine::Di::Form::SelfAndInterfaces);
        container.Bind<Factories::Factory>();
        container.Bind<Game::Runtime::Services::Entities::UpdateEntityService>();
        container.Bind<Factories::TrainWagonFactory>();
        container.Bind<Factories::VfxFactory>();
        container.Bind<Factories::UIElementFactory>();
        container.Bind<Factories::QuestTriggerFactory>();
        container.Bind<Game::Runtime::Services::Items::ItemGenerator>();
        container.Bind<Game::Runtime::Data::Providers::TutorialDataProvider>();
        container.Bind<Game::Runtime::Systems::TutorialService>();
        container.Bind<Game::Runtime::UI::HudEventMediator>();
        container.BindInstance(*hudManager);
        // One screen object answers to its own type and to both interfaces, so whoever asks for
        // the windows host gets the very screen shown here.
        container.BindInstance<Game::Runtime::UI::GameplayScreen, Game::Runtime::UI::IWorldWidgetRegistry,
                               Game::Runtime::UI::IWindowsHost>(*gameplay, Engine::Di::Form::SelfAndInterfaces);
        container.Bind<Game::Runtime::UI::WindowManager>(Engine::Di::Form::SelfAndInterfaces);
        Game::Runtime::UI::BindQuestHud(container);
        container.Build();
        // Dependencies go in first and the held-back wake-up follows; the other way round,
        // components would wake without their services.
        container.InjectGameObject(canvasObject);
        canvasObject.CompleteConstruction();
        windows = &container.Resolve<Game::Runtime::UI::WindowManager>();
        mediator = &container.Resolve<Game::Runtime::UI::HudEventMediator>();
        // The screen is shown only after the manager is initialized, and one frame then runs
        // before a test reads positions or taps.
        hudManager->Init();
        hudManager->ShowGameplayScreen();
        Frames(1);
    }

    // The container goes first, while the scene objects and services it refers to still exist.
    // Resetting the event system and the input keeps a finger left down by one test out of the
    // next.
    ~HudWorld() {
        container.Dispose();
        Engine::Ui::UiSystem::Uninstall();
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        Engine::SceneManager::UnloadAll();
        Engine::Ui::EventSystem::Reset();
        Engine::Input::SetFrame({});
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        // The factory's window declarations are static and outlive this world, so they are
        // withdrawn by name.
        for (const auto& name : {WindowA::TemplateName(), WindowB::TemplateName(), WindowP::TemplateName()})
            Game::Runtime::Services::Factories::UIElementFactory::ForgetWindowTemplate(name);
    }

    // Registers a window in three places under one name: how to build it, which type it is, and
    // that the config lists it. The destructor forgets only the three built-in windows, so a test
    // adding another type has to forget that one itself.
    template <class T>
    static void AddWindow(HudWorld& world) {
        world.library.Add(T::TemplateName(), Engine::ObjectTemplate(T::TemplateName(), &T::BuildTemplate));
        Game::Runtime::Services::Factories::UIElementFactory::DeclareWindowTemplate(T::TemplateName(), typeid(T));
        world.config.Factory.UIItems.Windows.push_back({T::TemplateName()});
    }

    void Frames(int count, float dt = Dt) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(dt);
    }
    // Adding a half rounds to the nearest frame, so a quotient such as 5.9999 gives 6 frames and
    // not 5. A span under half a frame, such as 0.005 seconds, runs none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Dt + 0.5f)); }

    // A finger down and up at a screen point (pixels, y down), one frame each.
    void Tap(glm::vec2 point) {
        Press(point);
        Release(point);
    }
    // The began phase lasts one frame; the finger is then left stationary, so later calls to
    // Frames keep it held until Release.
    void Press(glm::vec2 point) {
        Engine::Input::SetFrame({{0, point, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Frames(1);
        Engine::Input::SetFrame({{0, point, {0.0f, 0.0f}, Engine::TouchPhase::Stationary}});
    }
    // The finger keeps id 0 from Press, so this ends the same touch. The input is emptied
    // afterwards, or the next frame would see the lift again.
    void Release(glm::vec2 point) {
        Engine::Input::SetFrame({{0, point, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Frames(1);
        Engine::Input::SetFrame({});
    }
    // The centre of an element on the screen.
    static glm::vec2 CentreOf(const Engine::Component& element) {
        // z and w are width and height, so half of each is added to the corner.
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    // A point of the world far from every HUD element.
    static glm::vec2 EmptyWorld() { return {40.0f, 160.0f}; }

    // These pointers own nothing: they refer to scene objects or services resolved from the
    // container and end with the world. The config and the library are declared before the
    // container that is bound to them, so they are destroyed after it.
    Engine::Scene* scene = nullptr;
    Game::Runtime::Data::Configs::MainConfig config;
    Engine::TemplateLibrary library;
    Engine::Di::Container container{nullptr, "hud"};
    Engine::Camera* camera = nullptr;
    Game::Inputs::InputHandler* input = nullptr;
    Engine::Ui::Canvas* canvas = nullptr;
    Game::Runtime::UI::HudManager* hudManager = nullptr;
    Game::Runtime::UI::GameplayScreen* gameplay = nullptr;
    Game::Runtime::UI::WindowManager* windows = nullptr;
    Game::Runtime::UI::HudEventMediator* mediator = nullptr;
};

}  // namespace RailtripTest

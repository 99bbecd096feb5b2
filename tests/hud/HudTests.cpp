// The HUD root, the gameplay screen's world widgets and element groups, and the button bar with
// the open-menu set, through the laid-out HUD.
#include "support/HudWorld.h"
#include "support/ScriptedTutorialStep.h"
#include "ui/widgets/BaseWidget.h"
#include "hud/HudButtonsController.h"
#include "hud/QuestAreaWidget.h"
#include "hud/StationInfoTextWidget.h"
#include "quests/ui/GameQuestPanel.h"
#include "quests/ui/IQuestScreen.h"
#include "quests/ui/IQuestWorldWidgets.h"
#include "stations/IStationInfoText.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/ui/ProgressionWidget.h"

#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace RailtripTest;
using Game::Runtime::UI::HudButtonsController;

// Hovers over a fixed point of the world.
class PointWidget final : public Game::Runtime::UI::BaseWidget {
public:
    glm::vec3 Point{0.0f};
    glm::vec3 TargetPoint() const override { return Point; }
};

glm::vec2 ScreenOf(const Engine::Camera& camera, glm::vec3 world) {
    return glm::vec2(camera.WorldToScreenPoint(world, Engine::Screen::Size()));
}

}  // namespace

TEST(HudRoot, InitHidesEveryScreenAndFadesEndAsTheyShould) {
    HudWorld hud;  // Init ran, then the gameplay screen was shown
    EXPECT_EQ(hud.hudManager->ActiveScreenName(), "GameplayScreen");
    hud.hudManager->HideAllScreens();
    EXPECT_EQ(hud.hudManager->ActiveScreenName(), "");

    hud.hudManager->ShowGameplayScreen();
    hud.hudManager->ShowTutorialScreen(false);
    EXPECT_TRUE(hud.gameplay->IsActive()) << "the overlay sits on top of the gameplay screen";
    hud.hudManager->ShowTutorialScreen(true);
    EXPECT_FALSE(hud.gameplay->IsActive());
    hud.hudManager->ShowGameplayScreen();

    auto down = hud.hudManager->FadeDownAsync();
    hud.Seconds(0.5f);
    EXPECT_FALSE(down.IsCompleted());
    hud.Seconds(0.6f);
    EXPECT_TRUE(down.IsCompleted());
    EXPECT_FLOAT_EQ(hud.hudManager->FadeAlpha(), 1.0f) << "down ends opaque and up";
    auto up = hud.hudManager->FadeUpAsync();
    hud.Seconds(1.1f);
    EXPECT_TRUE(up.IsCompleted());
    EXPECT_FLOAT_EQ(hud.hudManager->FadeAlpha(), 0.0f) << "up ends with the fade screen gone";
}

TEST(WorldWidgets, AWidgetFollowsItsWorldPointAsTheCameraMoves) {
    HudWorld hud;
    auto& rect = Engine::Ui::RectTransform::Create("PointWidget", nullptr);
    rect.transform().SetParent(&hud.gameplay->WidgetLayer(1), false);
    rect.SetSizeDelta({120.0f, 60.0f});
    auto& widget = rect.gameObject().AddComponent<PointWidget>();
    widget.SetCamera(hud.camera);
    widget.Point = {2.0f, 0.0f, 10.0f};
    const size_t builtIn = hud.gameplay->WidgetCount();
    ASSERT_EQ(builtIn, 2u) << "the station info widget and the passenger counter";
    hud.gameplay->RegisterWidget(widget);

    for (const glm::vec3 cameraAt : {glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(-3.0f, 4.0f, 2.0f), glm::vec3(1.0f, 2.0f, -5.0f)}) {
        hud.camera->transform().SetPosition(cameraAt);
        hud.camera->transform().LookAt(widget.Point);
        hud.Frames(1);
        const glm::vec2 expected = ScreenOf(*hud.camera, widget.Point);
        const glm::vec4 r = rect.ScreenRect();
        EXPECT_NEAR(r.x + r.z * 0.5f, expected.x, 0.6f) << cameraAt.x;
        EXPECT_NEAR(r.y + r.w * 0.5f, expected.y, 0.6f) << cameraAt.x;
    }

    // A hidden screen places nothing: the widget keeps its last place.
    const glm::vec4 before = rect.ScreenRect();
    hud.gameplay->Hide();
    hud.camera->transform().SetPosition({8.0f, 8.0f, 8.0f});
    hud.Frames(1);
    hud.gameplay->Show();
    EXPECT_EQ(rect.ScreenRect(), before);
    hud.gameplay->RemoveWidget(widget);
    EXPECT_EQ(hud.gameplay->WidgetCount(), builtIn) << "the station info widget and the passenger counter stay";
}

TEST(WorldWidgets, TheQuestAreaStaysHiddenAndShowHideRunTheirStandardAnimations) {
    HudWorld hud;
    auto* quest = hud.gameplay->QuestArea();
    hud.gameplay->BindQuestWidget();
    quest->Bind(&hud.camera->transform(), "Deliver 5");
    EXPECT_FALSE(quest->gameObject().ActiveSelf());

    auto* info = hud.gameplay->StationInfoText();
    EXPECT_FALSE(info->IsShown()) << "hidden once registered";
    info->Show(hud.camera->transform(), "Boarding is closed");
    EXPECT_TRUE(info->gameObject().ActiveSelf());
    hud.Seconds(0.3f);
    EXPECT_FLOAT_EQ(info->transform().LocalScale().x, 1.0f);
    bool done = false;
    info->Hide([&done] { done = true; });
    hud.Seconds(0.3f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(info->gameObject().ActiveSelf());
}

// The quests and the stations reach the HUD only through what they declare; the HUD's bindings
// must hand them the screen's own parts, not copies that nobody places.
TEST(QuestAndStationBindings, ServeTheScreensOwnParts) {
    namespace Quests = Game::Runtime::Gameplay::Quests;
    HudWorld hud;
    auto* screen = hud.container.TryResolve<Quests::IQuestScreen>();
    auto* widgets = hud.container.TryResolve<Quests::IQuestWorldWidgets>();
    auto* info = hud.container.TryResolve<Game::Runtime::Gameplay::Stations::IStationInfoText>();
    ASSERT_TRUE(screen && widgets && info);
    EXPECT_EQ(screen->QuestPanel(), hud.gameplay->QuestPanel());
    ASSERT_NE(screen->CutsceneProgressViewRoot(), nullptr) << "the panel's place for an incident's progress";
    EXPECT_EQ(info, static_cast<Game::Runtime::Gameplay::Stations::IStationInfoText*>(hud.gameplay->StationInfoText()));

    // One explanation widget for every station: shown over one, hidden through the same face.
    auto& here = Engine::GameObject::Create("Here").transform();
    auto& there = Engine::GameObject::Create("There").transform();
    info->Show(here, "Boarding is closed");
    EXPECT_TRUE(info->IsShownOver(here));
    EXPECT_FALSE(info->IsShownOver(there));
    info->Hide();
    hud.Seconds(0.3f);
    EXPECT_FALSE(info->IsShownOver(here));
    EXPECT_FALSE(hud.gameplay->StationInfoText()->gameObject().ActiveSelf());

    // A quest's message comes up on the tutorial overlay and leaves with the gameplay screen back.
    screen->ShowMessageOnScreen("Tap to continue", 0.0f);
    EXPECT_EQ(hud.hudManager->ActiveScreenName(), "TutorialScreen");
    screen->HideMessageOnScreen();
    EXPECT_EQ(hud.hudManager->ActiveScreenName(), "GameplayScreen");

    // A branch's build widget is placed with the screen's widgets.
    Game::Runtime::Data::ProgressionData data;
    Game::Runtime::Gameplay::Stations::ProgressionTask task(nullptr, nullptr, {{}, 600},
                                                            [&data]() -> Game::Runtime::Data::ProgressionData& { return data; },
                                                            "line_B", false);
    const size_t before = hud.gameplay->WidgetCount();
    auto* build = widgets->BindProgressionWidget(task, glm::vec3(0.0f));
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(hud.gameplay->WidgetCount(), before + 1);
    EXPECT_TRUE(build->IsShown());
}

TEST(ElementGroups, SwitchesFadeInTheirGroupAndNeverHideOneThatAlsoShows) {
    HudWorld hud;
    auto& groups = hud.gameplay->ElementGroups();
    auto make = [&hud](const char* name) {
        auto& rect = Engine::Ui::RectTransform::Create(name, nullptr);
        rect.transform().SetParent(&hud.gameplay->transform(), false);
        return &rect.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    };
    auto* shared = make("Shared");
    auto* overview = make("Overview");
    auto* third = make("Third");
    groups._mainElements.push_back(shared);
    groups._mapOverviewElements = {shared, overview};
    groups._showThirdQuestElements = {third};

    groups.ShowOverviewMapUI();
    EXPECT_FLOAT_EQ(shared->Alpha, 1.0f) << "in both arrays: never hidden";
    hud.Seconds(0.12f);
    EXPECT_FLOAT_EQ(overview->Alpha, 1.0f);
    groups.ShowMainUI();
    EXPECT_FLOAT_EQ(overview->Alpha, 0.0f);
    EXPECT_FALSE(overview->BlocksRaycasts);
    third->Alpha = 0.0f;
    groups.ShowThirdQuestUI();
    EXPECT_FLOAT_EQ(third->Alpha, 1.0f) << "the third reveal is immediate";
}

TEST(ButtonBar, GatedButtonsFollowTheTutorialAndTheOpenMenus) {
    HudWorld hud;
    HudButtonsController& bar = *hud.gameplay->HudButtons();
    auto& tutorial = hud.container.Resolve<Game::Runtime::Systems::TutorialService>();
    hud.Seconds(0.2f);
    EXPECT_TRUE(bar.OpenOverviewModeButton->IsActive());
    EXPECT_TRUE(bar.SelectLocationButton->IsActive());
    EXPECT_FALSE(bar.CloseOverviewModeButton->IsShowView);
    EXPECT_TRUE(bar.IsBackgroundShown()) << "both gated buttons show";

    // A menu is open: show requests are dropped, and closing it alone brings nothing back.
    const int menu = 0;
    bar.HideAllButtons();
    hud.mediator->OpenMenu(&menu);
    bar.ShowAllButtons();
    bar.TryUnlockButtons();
    EXPECT_FALSE(bar.OpenOverviewModeButton->IsShowView);
    EXPECT_FALSE(bar.IsBackgroundShown());
    hud.mediator->HideMenu(&menu, 0.3f);
    EXPECT_FALSE(bar.OpenOverviewModeButton->IsShowView);
    bar.SetTrainGameModeView();
    hud.Seconds(0.2f);
    EXPECT_TRUE(bar.OpenOverviewModeButton->IsActive());

    // Overview mode: only the close button takes touches, and a press raises the mode event once.
    int modePresses = 0;
    auto mode = bar.PressGameModeButtonEvent.Subscribe([&modePresses] { ++modePresses; });
    bar.SetMapGameModeView();
    hud.Seconds(0.2f);
    EXPECT_FALSE(bar.OpenOverviewModeButton->IsActive());
    EXPECT_FALSE(bar.SelectLocationButton->IsActive());
    EXPECT_TRUE(bar.CloseOverviewModeButton->IsActive());
    hud.Tap(HudWorld::CentreOf(*bar.CloseOverviewModeButton));
    EXPECT_EQ(modePresses, 1);

    // Before the main tutorial is done the close button never shows; a completed step brings the
    // bar back.
    Game::Runtime::Systems::TutorialService::Steps seatsUpgrade;
    seatsUpgrade.push_back(
        std::make_unique<TestSupport::ScriptedTutorialStep>("04_train_seats_upgrade", "TrainUseUpgradeStationStep"));
    tutorial.SetSteps(std::move(seatsUpgrade), {});
    bar.SetTrainGameModeView();
    bar.SetMapGameModeView();
    hud.Seconds(0.2f);
    EXPECT_FALSE(bar.CloseOverviewModeButton->IsShowView);
    hud.container.Resolve<Game::Runtime::Data::Providers::TutorialDataProvider>().CompletedTutorStep(
        "TrainUseUpgradeStationStep");
    tutorial.TutorialStepCompletedEvent.Invoke();
    hud.Seconds(0.2f);
    EXPECT_TRUE(bar.CloseOverviewModeButton->IsActive()) << "still in overview mode";
}

TEST(ButtonBar, ThePreviewButtonIsJudgedByTheSelectLocationButton) {
    HudWorld hud;
    HudButtonsController& bar = *hud.gameplay->HudButtons();
    int locationPresses = 0;
    auto location = bar.PressSelectLocationButtonEvent.Subscribe([&locationPresses] { ++locationPresses; });
    bar.ShowLocationButtonBig();
    hud.Seconds(0.2f);
    hud.Tap(HudWorld::CentreOf(*bar.LocationPreviewButton));
    EXPECT_EQ(locationPresses, 1);
    bar.SelectLocationButton->Hide();
    hud.Seconds(0.6f);
    hud.Tap(HudWorld::CentreOf(*bar.LocationPreviewButton));
    EXPECT_EQ(locationPresses, 1);
}

// The top of the screen holds the most: the level star, the two counters, the settings button,
// the location's progress bar with the next location's picture at its end and the location's
// growth panel. Each must read on its own, on screens of the reference shape, a wider one and the
// tall phones narrower than it.
TEST(TopBar, ItsElementsKeepClearOfEachOther) {
    const char* names[] = {"PlayerStatsViewPanel/ProgressionLevel", "PlayerStatsViewPanel/Coins",
                           "PlayerStatsViewPanel/Gems", "SettingsButton", "LocationProgressView/Bar",
                           "LocationProgressView/NextLocation", "LocationStatsViewPanel"};
    struct Case { int width, height; };
    for (auto [width, height] : {Case{540, 960}, Case{1080, 1920}, Case{768, 1024}, Case{1080, 2400}, Case{720, 1600},
                                 Case{1440, 3200}}) {
        HudWorld hud;
        Engine::Screen::SetSize(width, height);
        hud.Frames(2);
        auto* main = hud.gameplay->transform().Find("SafeArea/MainElements");
        ASSERT_NE(main, nullptr);
        std::vector<glm::vec4> rects;
        for (const char* name : names) {
            auto* element = main->Find(name);
            ASSERT_NE(element, nullptr) << name;
            rects.push_back(element->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect());
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const glm::vec4 a = rects[i], b = rects[j];
                const bool overlap = a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
                EXPECT_FALSE(overlap) << names[i] << " and " << names[j] << " overlap at " << width << "x" << height;
            }
        // Down the right edge the depot sits under the button bar, also on tall screens.
        auto* depot = main->Find("DepotButton");
        auto* bar = hud.gameplay->transform().Find("SafeArea/ButtonBarElements/HudButtons");
        ASSERT_TRUE(depot && bar);
        const glm::vec4 d = depot->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        const glm::vec4 b = bar->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        EXPECT_GE(d.y, b.y + b.w) << "the depot runs into the button bar at " << width << "x" << height;
    }
}

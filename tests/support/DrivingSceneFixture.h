#pragma once
// The gameplay scene booted as the game does, with the physics and the UI's touch routing on, and
// a finger that holds the world, lifts and taps HUD elements at their screen rectangles.
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "support/GameSceneFixture.h"
#include "support/LocalHttpServer.h"
#include "train/TrainController.h"

#include <functional>
#include <string>

namespace SceneTest {

class DrivingScene : public GameScene {
public:
    // Green with its first three lines open and their stations bought.
    // `capacityLevel` above 1: the train of that seat level (level 4: the locomotive and one car).
    static std::string GreenAtLevelThree(int capacityLevel = 1) {
        std::string stations;
        for (const char* name : {"Airport", "Police", "Hospital", "Pizzeria", "Stadium", "Observatory", "PowerPlant"}) {
            if (!stations.empty()) stations += ",";
            stations += std::string("\"") + name + R"(":{"IsOpened":true,"Progression":{"Level":1,"StartTime":0}})";
        }
        const std::string train =
            capacityLevel > 1 ? R"("TrainStats":{"Green":{"SpeedLevel":1,"IncomeLevel":1,"FuelLevel":1,"CapacityLevel":)" +
                                    std::to_string(capacityLevel) + "}},"
                              : std::string();
        return R"({"GameStateData":{"Version":6,"CurrentLocation":"Green",)"
               R"("CompletedTutorials":["ShowControlTrainStep","StopTrainAtFirstStationStep","BoardingPassengersStep",)"
               R"("TrainUseUpgradeStationStep","PlayerSelectPathOnCrossroadsStep","ShowLocationMenuWindowStep"],)" +
               train + R"("Locations":{"Green":{"LocationLevel":3,"Stations":{)" +
               stations + "}}}}}";
    }

protected:
    void SetUp() override {
        GameScene::SetUp();
        // The switches and sync points see the train through their trigger volumes; the HUD takes real taps.
        Engine::Physics::Install();
        Engine::Ui::UiSystem::Install();
        // Online, so that the no-connection overlay never covers the game.
        Engine::Json::Value settings;
        settings["Connectivity"]["PingUrl"] = ping.Url("/generate_204");
        Engine::ServiceSettings::Override(settings);
    }
    void TearDown() override {
        Engine::Input::SetFrame({});
        GameScene::TearDown();
        Engine::Physics::Uninstall();
        Engine::Ui::UiSystem::Uninstall();
        Engine::ServiceSettings::Reload();
    }

    void StartAtLevelThree(int capacityLevel = 1) {
        Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, GreenAtLevelThree(capacityLevel));
        StartGame();
    }

    // A finger held on the world, away from the HUD.
    void Hold() {
        Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Stationary}});
    }
    void Release() {
        Engine::Input::SetFrame({{0, kWorld, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({});
    }
    static glm::vec2 CentreOf(const Engine::Component& element) {
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    void Tap(const Engine::Component& element) {
        const glm::vec2 at = CentreOf(element);
        Engine::Input::SetFrame({{0, at, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({{0, at, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({});
    }
    // A drag over the world from one point to another in a few frames, then the lift.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Engine::Input::SetFrame({{0, from, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(kDt);
        glm::vec2 last = from;
        for (int i = 1; i <= steps; ++i) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Engine::Input::SetFrame({{0, at, at - last, Engine::TouchPhase::Moved}});
            Engine::FrameLoop::RunFrame(kDt);
            last = at;
        }
        Engine::Input::SetFrame({{0, to, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(kDt);
        Engine::Input::SetFrame({});
    }
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds && !done(); t += kDt) Engine::FrameLoop::RunFrame(kDt);
        return done();
    }

    TestSupport::LocalHttpServer ping{[](const TestSupport::LocalHttpServer::Request&) {
        return TestSupport::LocalHttpServer::Response{204, {}, "", 0};
    }};
    static constexpr float kDt = 1.0f / 30.0f;
    static constexpr glm::vec2 kWorld{40.0f, 160.0f};
};

// The running game for the ad scenarios. The local ad stand-in starts fresh for every test (see
// FreshGameState.cpp), so no fill, failure or callback set up by one test reaches the next.
using AdsDrivingScene = DrivingScene;

}  // namespace SceneTest

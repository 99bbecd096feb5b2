#pragma once
// Flies a station visit's score into the HUD's event button as up to twelve tokens, each
// carrying a share that is added to the event's score when it lands. Shares still in the air are
// paid at once whenever the game saves for good (the app goes to the background, the location is
// left, the scene ends), so a token in flight never loses its share and never pays it twice.
#include "frame/types/LeaderboardEventId.h"
#include "leaderboard/EventScoreLandingZone.h"
#include "platform/async/Async.h"
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Game::Runtime::Gameplay::World {
class MainCameraHolder;
}
namespace Game::Runtime::UI {
class LeaderboardEventButtonView;
}

namespace Game::Runtime::Gameplay::Leaderboard {

class EventScoreFlyFactory;
class EventScoreSystem;

class EventScoreFlyDispatcher final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    static constexpr float GroundHoldSeconds = 1.5f;
    static constexpr float StaggerSeconds = 0.12f;
    static constexpr float LandingWidth = 4.0f;
    static constexpr float LandingOffset = 0.4f;
    static constexpr int32_t MaxViews = 12;

    EventScoreFlyDispatcher(EventScoreFlyFactory& factory, Runtime::UI::LeaderboardEventButtonView& buttonView,
                            EventScoreSystem& scoreSystem, World::MainCameraHolder& camera);
    ~EventScoreFlyDispatcher() override;

    void Fly(Data::LeaderboardEventId id, int32_t amount, glm::vec3 from, const std::vector<glm::vec3>& landingPoints,
             glm::vec3 trainCenter);

    // Adds every share still in the air to the score now; their tokens fly on and add nothing.
    void PayOutstanding();
    int32_t OutstandingScore() const;
    // Shares not paid yet: tokens on their way.
    int32_t TokensInFlight() const { return static_cast<int32_t>(_ledger->open.size()); }

    // The share of token i of n for `amount` points: the larger shares first, adding up to amount.
    static std::vector<int32_t> Shares(int32_t amount);

    void Dispose() override;

private:
    struct Share {
        int32_t Amount = 0;
        bool Paid = false;
    };
    struct Ledger {
        EventScoreSystem* scores = nullptr;  // null once the scene has ended
        std::vector<std::shared_ptr<Share>> open;
    };
    static void Pay(const std::shared_ptr<Ledger>& ledger, const std::shared_ptr<Share>& share);
    static Engine::Task<void> FlyAsync(std::shared_ptr<Ledger> ledger, EventScoreFlyDispatcher* self,
                                       Data::LeaderboardEventId id, int32_t amount, glm::vec3 from,
                                       std::vector<glm::vec3> landing, Engine::CancellationToken token);
    glm::vec2 ScorePoint() const;

    EventScoreFlyFactory& _factory;
    Engine::Handle<Runtime::UI::LeaderboardEventButtonView> _buttonView;
    World::MainCameraHolder& _camera;
    EventScoreLandingZone _zone{LandingWidth, LandingOffset};
    std::shared_ptr<Ledger> _ledger = std::make_shared<Ledger>();
    Engine::CancellationTokenSource _scope;
    Engine::Subscription _pauseSubscription;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard

#pragma once
// The run report's fields about the game: the saved state's progress, the live scene's boosters,
// shop, skins and quest, and the starts of play the start sequence tells of. The game knows
// nothing of it: it tells whoever is bound as its start observer.
#include "composition/IGameStartObserver.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Game::App {

class GameRunReport final : public Runtime::Boot::IGameStartObserver {
public:
    struct Starts {
        bool StartedOnce = false;
        // Starts of play in another location than the start before.
        int32_t LocationsEntered = 0;
        int32_t Builds = 0;
        std::string LastLocation;
        // Coins the train earned in this run, in every location (the balance is what is left of
        // them after the upgrades bought).
        int64_t CoinsEarned = 0;
        Engine::Subscription Earnings;
    };

    // Binds itself as the start observer and adds the fields, read when the run ends. Called
    // after the game's app-wide bindings, whose saved state the fields read.
    void Install(Engine::Di::Container& appScope);

    // True once any start sequence of this run reached play.
    bool HasStartedOnce() const { return _starts->StartedOnce; }
    int32_t LocationsEntered() const { return _starts->LocationsEntered; }
    // How many start sequences built their location so far (each ends a scene's load).
    int32_t Builds() const { return _starts->Builds; }

    void OnLocationStarting(std::string_view location) override;
    void OnBuilt() override;
    void OnPlaying() override;

private:
    // Shared with the fields, which the report may read after this object is gone.
    std::shared_ptr<Starts> _starts = std::make_shared<Starts>();
};

}  // namespace Game::App

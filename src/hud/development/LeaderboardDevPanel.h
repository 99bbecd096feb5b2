#pragma once
// Leaderboard event cheats: score points, the bots' table in the log, and an event that ends in
// two minutes.
#include "hud/development/DevPanelBase.h"

#include <string>

namespace Engine::Ui {
class InputField;
class RectTransform;
}  // namespace Engine::Ui
namespace Game::Runtime::UI {
class UIButton;
}
namespace Game::Runtime::Services::SaveLoad {
class SaveLoadManager;
}
namespace Game::Runtime::Gameplay::Leaderboard {
class LeaderboardBotDebugDump;
class LeaderboardEventRunner;
class LeaderboardEventService;
class LeaderboardEventSession;
}  // namespace Game::Runtime::Gameplay::Leaderboard

namespace Game::Runtime::Gameplay::UI::Development {

class LeaderboardDevPanel final : public DevPanelBase {
public:
    static constexpr int LeaveSeconds = 120;
    static constexpr int DefaultPoints = 100;

    static LeaderboardDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;
    // The points a press adds for this field text: a positive whole number, else the default.
    static int PointsFor(const std::string& text);

    Engine::Ui::InputField* _scoreInputField = nullptr;
    Runtime::UI::UIButton* _scoreButton = nullptr;
    Runtime::UI::UIButton* _dumpBotsButton = nullptr;
    Runtime::UI::UIButton* _eventLeave2MinButton = nullptr;

private:
    void LeaveInTwoMinutes();

    Leaderboard::LeaderboardEventService* _service = nullptr;
    Leaderboard::LeaderboardEventSession* _session = nullptr;
    Leaderboard::LeaderboardEventRunner* _runner = nullptr;
    Leaderboard::LeaderboardBotDebugDump* _botDump = nullptr;
    Services::SaveLoad::SaveLoadManager* _saveLoadManager = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Development

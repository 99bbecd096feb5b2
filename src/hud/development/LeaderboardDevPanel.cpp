/*
 * Provides test controls for the leaderboard event: adding score, logging the bots and moving the
 * event close to its end. Build makes the controls, then Init looks up the services and binds the
 * buttons. The services may be missing, so each action checks what it needs and otherwise does
 * nothing.
 */
#include "hud/development/LeaderboardDevPanel.h"

#include "frame/save/SaveLoadManager.h"
#include "leaderboard/LeaderboardBotDebugDump.h"
#include "leaderboard/LeaderboardEventRunner.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/Container.h"
#include "platform/ui/InputField.h"
#include "shared/time/TimeExtensions.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"

#include <charconv>

namespace Game::Runtime::Gameplay::UI::Development {

LeaderboardDevPanel& LeaderboardDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "LeaderboardDevPanel", "Leaderboard event", 2);
    auto& panel = section.gameObject().AddComponent<LeaderboardDevPanel>();
    panel._scoreInputField = &DevPanelLook::Field(section, "ScoreField", "100", 0, 0.0f, 300.0f);
    panel._scoreButton = &DevPanelLook::Button(section, "Score", "Add score", 0, 330.0f, 300.0f);
    panel._dumpBotsButton = &DevPanelLook::Button(section, "DumpBots", "Bots to log", 0, 660.0f, 300.0f);
    panel._eventLeave2MinButton = &DevPanelLook::Button(section, "Leave2Min", "End in 2 min", 1, 0.0f, 460.0f);
    return panel;
}

// The whole text has to parse: "25" gives 25, while "25x", an empty field, "0", "-3" and a number
// too big for int all give 100.
int LeaderboardDevPanel::PointsFor(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return DefaultPoints;
    return value;
}

void LeaderboardDevPanel::Init(Engine::Di::Container& container) {
    _service = container.TryResolve<Leaderboard::LeaderboardEventService>();
    _session = container.TryResolve<Leaderboard::LeaderboardEventSession>();
    _runner = container.TryResolve<Leaderboard::LeaderboardEventRunner>();
    _botDump = container.TryResolve<Leaderboard::LeaderboardBotDebugDump>();
    _saveLoadManager = container.TryResolve<Services::SaveLoad::SaveLoadManager>();
    _bindings.Clear();
    _bindings += _scoreButton->PressButtonEvent.Subscribe([this] {
        // The field is read at the moment of the press, so an edit needs no binding of its own.
        if (_service) _service->AddScore(PointsFor(_scoreInputField->GetText()));
    });
    _bindings += _dumpBotsButton->PressButtonEvent.Subscribe([this] {
        if (_botDump) _botDump->DumpToConsole();
    });
    _bindings += _eventLeave2MinButton->PressButtonEvent.Subscribe([this] { LeaveInTwoMinutes(); });
}

void LeaderboardDevPanel::LeaveInTwoMinutes() {
    // The save manager is not required here: without it the event still moves, but no save is
    // forced.
    if (!_service || !_session || !_runner) return;
    const int64_t now = Util::Extensions::TimeExtensions::Now();
    // Shifts the start rather than the duration. For an event of 3600 seconds the start becomes
    // now - 3480, so start plus duration falls 120 seconds from now.
    _service->Data().StartTime = now - _session->Current().DurationSeconds() + LeaveSeconds;
    // Resume comes after the new start time is in place, and the save comes last so that it
    // follows both.
    _runner->Resume();
    if (_saveLoadManager) _saveLoadManager->ForceSave();
}

}  // namespace Game::Runtime::Gameplay::UI::Development

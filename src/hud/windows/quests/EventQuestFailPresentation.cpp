/*
 * Opens the fail window, fills it and routes its three presses into one shared choice. ShowTime
 * and ShowMiniGame only prepare the description and then go through Show; the caller awaits the
 * answer separately and calls Hide when it is done.
 */
#include "hud/windows/quests/EventQuestFailPresentation.h"

#include "platform/di/Container.h"
#include "shared/localization/LocKeys.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/quests/EventQuestFailWindow.h"
#include "world/audio/AudioManager.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

Engine::Task<void> EventQuestFailPresentation::Show(std::string title, std::string description,
                                                    Data::Configs::EventPlace place) {
    auto* window = co_await _windowManager.OpenWindowAsync<EventQuestFailWindow>(false, _scope.Token());
    _window = window;
    // Without a window nothing is watched and no sound plays.
    if (!window) co_return;
    _choice.Watch(*window);
    // The callbacks capture this presentation, so it has to outlive the window's use of them.
    window->PostInit(title, description, place, [this] { GemsClick(); }, [this] { AdsClick(); },
                     [this] { CloseClick(); });
    if (auto* audio = _container.TryResolve<Gameplay::Audio::AudioManager>()) audio->PlayMissionFailSound();
}

Engine::Task<void> EventQuestFailPresentation::ShowTime(std::string title, int32_t minutes,
                                                        Data::Configs::EventPlace place) {
    std::string description;
    try {
        // The pattern is localized text known only at run time. If its placeholders do not fit,
        // the format error is caught and the raw text is shown.
        description = fmt::format(fmt::runtime(LocKeys::TimeIsOutNadd0Min()), minutes);
    } catch (const fmt::format_error&) {
        description = LocKeys::TimeIsOutNadd0Min();
    }
    co_await Show(std::move(title), std::move(description), place);
}

Engine::Task<void> EventQuestFailPresentation::ShowMiniGame(std::string title, Data::Configs::EventPlace place) {
    co_await Show(std::move(title), LocKeys::QuestFailedNoneMoreTry(), place);
}

void EventQuestFailPresentation::Hide() {
    _choice.Unwatch();
    _windowManager.TryCloseWindow<EventQuestFailWindow>();
    _window = nullptr;
}

}  // namespace Game::Runtime::UI

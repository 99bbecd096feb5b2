/*
 * Fills the template library with named builders for objects. A window supplies both name and
 * builder from its own class, while a score token takes its name from a configuration row.
 */
#include "leaderboard/ui/LeaderboardTemplates.h"

#include "leaderboard/EventScoreFlyView.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/factories/UIElementFactory.h"
#include "leaderboard/ui/ChangeNameWindow.h"
#include "leaderboard/ui/LeaderboardEventLockedWindow.h"
#include "leaderboard/ui/LeaderboardEventRewardWindow.h"
#include "leaderboard/ui/LeaderboardEventTutorialWindow.h"

#include <typeindex>

namespace Game::Runtime::UI {

namespace {
template <class T>
void AddWindow(Engine::TemplateLibrary& library) {
    library.Add(T::TemplateName, Engine::ObjectTemplate(T::TemplateName, &T::BuildTemplate));
    // The factory gets the same name with the window's type, so the two registrations must stay in
    // step.
    Services::Factories::UIElementFactory::DeclareWindowTemplate(T::TemplateName, typeid(T));
}
}  // namespace

void LeaderboardTemplates::Register(Engine::TemplateLibrary& library, const Data::Configs::EventScoreFlyConfig& tokens) {
    AddWindow<ChangeNameWindow>(library);
    AddWindow<LeaderboardEventLockedWindow>(library);
    AddWindow<LeaderboardEventTutorialWindow>(library);
    AddWindow<LeaderboardEventRewardWindow>(library);
    for (const auto& entry : tokens.Entries) {
        // Rows without a name and names already taken are skipped, so of two rows sharing a prefab
        // the first one's id is built.
        if (entry.Prefab.empty() || library.Find(entry.Prefab)) continue;
        // Copied because the builder may run after the table is gone.
        const auto id = entry.Id;
        library.Add(entry.Prefab, Engine::ObjectTemplate(entry.Prefab, [id](Engine::GameObject& root) {
                        Gameplay::Leaderboard::EventScoreFlyView::BuildTemplate(root, id);
                    }));
    }
}

}  // namespace Game::Runtime::UI

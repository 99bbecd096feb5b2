/*
 * Adds the quests' part to the container and to the template library, the latter from the
 * Factory.Quests section of the configuration.
 */
#include "quests/QuestsInstaller.h"

#include "quests/main/QuestManager.h"
#include "quests/navigation/QuestShowInfoProvider.h"
#include "quests/side/SideQuestTemplates.h"
#include "quests/ui/MainQuestViewItem.h"
#include "quests/world/QuestTemplates.h"

namespace Game::Runtime::Gameplay::Quests {

using Engine::Di::Container;
using Engine::Di::Form;
using Installers::InstallStep;

void Install(Container& container, InstallStep step) {
    // Other install steps pass through without binding anything.
    if (step != InstallStep::Quests) return;
    container.Bind<QuestManager>(Form::SelfAndInterfaces);
    container.Bind<QuestShowInfoProvider>(Form::SelfAndInterfaces);
}

void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    // The prefab name is both the library key and the template's argument; with an empty name no
    // card is registered, while the templates below still are.
    if (const auto& card = config.Factory.Quests.CentralMainQuestViewPrefab; !card.empty())
        library.Add(card, Runtime::UI::MainQuestViewItem::Template(card));
    QuestTemplates::Register(library, config.Factory.Quests);
    Side::SideQuestTemplates::Register(library, config.Factory.Quests);
}

}  // namespace Game::Runtime::Gameplay::Quests

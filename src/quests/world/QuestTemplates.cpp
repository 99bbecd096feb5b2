#include "quests/world/QuestTemplates.h"

#include "frame/config/Quest.h"
#include "platform/templates/TemplateLibrary.h"
#include "quests/events/CutsceneModels.h"
#include "quests/events/CutsceneProgressViewModels.h"
#include "quests/world/QuestAreaModels.h"
#include "quests/world/QuestItemModels.h"

namespace Game::Runtime::Gameplay::Quests {

void QuestTemplates::AddAs(Engine::TemplateLibrary& library, const std::string& configured, const char* own,
                           Engine::ObjectTemplate::Builder builder) {
    Engine::ObjectTemplate source(own, std::move(builder));
    library.Add(own, source);
    if (!configured.empty() && configured != own) library.Add(configured, source);
}

void QuestTemplates::Register(Engine::TemplateLibrary& library, const Data::Configs::Quest& table) {
    AddAs(library, table.UniversalQuestItemPrefab, QuestItemModels::TemplateName, &QuestItemModels::BuildTemplate);
    QuestAreaModels::PrepareModels();
    AddAs(library, table.WagonPickupAreaPrefab, QuestAreaModels::PickupTemplateName, &QuestAreaModels::BuildPickupTemplate);
    AddAs(library, table.WagonReceiveAreaPrefab, QuestAreaModels::ReceiveTemplateName,
          &QuestAreaModels::BuildReceiveTemplate);
    CutsceneModels::Register(library);
    CutsceneProgressViewModels::Register(library);
}

}  // namespace Game::Runtime::Gameplay::Quests

/*
 * Pairs four object templates with the names the quest table gives them, so an order's interactor
 * or its target marker can be looked up by either name. Registration only stores builders;
 * spawning happens elsewhere.
 */
#include "quests/side/SideQuestTemplates.h"

#include "frame/config/Quest.h"
#include "platform/templates/TemplateLibrary.h"
#include "quests/side/DeliveryPassengersQuestInteractor.h"
#include "quests/side/DeliveryWagonQuestInteractor.h"
#include "quests/side/EventQuestInteractor.h"
#include "quests/world/QuestTargetPointView.h"
#include "quests/world/QuestTemplates.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests::Side {

void SideQuestTemplates::Register(Engine::TemplateLibrary& library, const Data::Configs::Quest& table) {
    // The table names one interactor per kind, in kind order.
    const auto configured = [&](size_t kind) {
        // A table with fewer than three names gives an empty name for the missing kinds instead of
        // reading past the end: with two entries, configured(2) is empty.
        return kind < table.SideQuestIteractorPrefabs.size() ? table.SideQuestIteractorPrefabs[kind] : std::string();
    };
    // The indexes 0, 1 and 2 fix which table entry belongs to which interactor.
    QuestTemplates::AddAs(library, configured(0), DeliveryPassengersQuestInteractor::TemplateName, &DeliveryPassengersQuestInteractor::BuildTemplate);
    QuestTemplates::AddAs(library, configured(1), DeliveryWagonQuestInteractor::TemplateName, &DeliveryWagonQuestInteractor::BuildTemplate);
    QuestTemplates::AddAs(library, configured(2), EventQuestInteractor::TemplateName, &EventQuestInteractor::BuildTemplate);
    QuestTemplates::AddAs(library, table.QuestPointZonePrefab, QuestTargetPointView::TemplateName, &QuestTargetPointView::BuildTemplate);
}

}  // namespace Game::Runtime::Gameplay::Quests::Side

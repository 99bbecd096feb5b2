// The main and side quests: created, accepted, ended, rewarded.
#include "shared/analytics/GameAnalyticsService.h"

#include "shared/analytics/GameAnalyticsValues.h"

namespace Game::Runtime::Services::Analytics {

using namespace Values;
using Data::StationID;

// Reports each step of a quest's life as one analytics event. A handler first turns its enum
// values into text and passes that to SendEvent; when QuestTypeOrWarn or a side quest table gives
// no text, the handler returns and the event is dropped. Main and side quests share event names
// such as "quest_created" and "quest_ended", and the "type" parameter tells them apart. The
// handlers keep no state here and put no order on the calls.
void GameAnalyticsService::OnMainQuestCreated(Data::MainQuestType subtype, std::string_view title) {
    auto name = QuestTypeOrWarn(subtype, "OnMainQuestCreated");
    if (!name) return;
    SendEvent("quest_created", {{"type", "main"}, {"subtype", *name}, {"title", title}});
}

void GameAnalyticsService::OnMainQuestRewardClaimed(Data::MainQuestType subtype, std::string_view title,
                                                    std::string_view place) {
    auto name = QuestTypeOrWarn(subtype, "OnMainQuestRewardClaimed");
    if (!name) return;
    SendEvent("quest_reward_claimed", {{"type", "main"}, {"subtype", *name}, {"title", title}, {"place", place}});
}

namespace {
// The position of a text is the number of its SideQuestType value, so the order must follow the
// enum: 0 gives "passengers" and 2 gives "events", while -1 or 3 gives none and one warning.
constexpr std::string_view SideQuestNames[] = {"passengers", "wagons", "events"};
// Indexed by the number of the QuestResultType value, so 1 gives "failed". OnMainQuestEnded spells
// the same four texts in its switch; change both together, or "quest_ended" will carry different
// results for main and side quests.
constexpr std::string_view QuestResultNames[] = {"completed", "failed", "accepted", "declined"};

// The report name only goes into the warning, so that the log shows which handler met the unknown
// value.
std::optional<std::string_view> SideQuestName(Data::SideQuestType subtype, std::string_view report) {
    return TableName(SideQuestNames, static_cast<int32_t>(subtype), report, "side quest kind");
}
}  // namespace

void GameAnalyticsService::OnSideQuestRewardClaimed(Data::SideQuestType subtype, std::string_view title,
                                                    std::string_view place) {
    auto name = SideQuestName(subtype, "OnSideQuestRewardClaimed");
    if (!name) return;
    SendEvent("quest_reward_claimed", {{"type", "side"}, {"subtype", *name}, {"title", title}, {"place", place}});
}

void GameAnalyticsService::OnSideQuestCreated(Data::SideQuestType subtype, std::string_view title) {
    auto name = SideQuestName(subtype, "OnSideQuestCreated");
    if (!name) return;
    SendEvent("quest_created", {{"type", "side"}, {"subtype", *name}, {"title", title}});
}

void GameAnalyticsService::OnSideQuestAcceptance(Data::SideQuestType subtype, std::string_view title,
                                                 QuestResultType result) {
    auto name = SideQuestName(subtype, "OnSideQuestAcceptance");
    // Both lookups run before either is tested, so a call with two unknown values logs two
    // warnings and still sends nothing.
    auto text = TableName(QuestResultNames, static_cast<int32_t>(result), "OnSideQuestAcceptance", "quest result");
    if (!name || !text) return;
    SendEvent("quest_acceptance", {{"type", "side"}, {"subtype", *name}, {"title", title}, {"result", *text}});
}

void GameAnalyticsService::OnSideQuestEnded(Data::SideQuestType subtype, std::string_view title, QuestResultType result) {
    auto name = SideQuestName(subtype, "OnSideQuestEnded");
    auto text = TableName(QuestResultNames, static_cast<int32_t>(result), "OnSideQuestEnded", "quest result");
    if (!name || !text) return;
    SendEvent("quest_ended", {{"type", "side"}, {"subtype", *name}, {"title", title}, {"result", *text}});
}

// Expiry has its own event name and carries no result, so it isn't counted under "quest_ended".
void GameAnalyticsService::OnSideQuestExpired(Data::SideQuestType subtype, std::string_view title) {
    auto name = SideQuestName(subtype, "OnSideQuestExpired");
    if (!name) return;
    SendEvent("quest_expired", {{"type", "side"}, {"subtype", *name}, {"title", title}});
}

void GameAnalyticsService::OnMainQuestEnded(Data::MainQuestType subtype, std::string_view title,
                                            QuestResultType result) {
    auto name = QuestTypeOrWarn(subtype, "OnMainQuestEnded");
    if (!name) return;
    // This text also goes out when the result matches none of the cases: the event is still sent,
    // where the table lookup of OnSideQuestEnded would drop it.
    std::string_view text = "completed";
    switch (result) {
        case QuestResultType::Completed: text = "completed"; break;
        case QuestResultType::Failed: text = "failed"; break;
        case QuestResultType::Accepted: text = "accepted"; break;
        case QuestResultType::Declined: text = "declined"; break;
    }
    SendEvent("quest_ended", {{"type", "main"}, {"subtype", *name}, {"title", title}, {"result", text}});
}

// The type goes out just as the caller wrote it, with no table lookup that could drop the event.
void GameAnalyticsService::OnQuestPending(std::string_view type) { SendEvent("quest_pending", {{"type", type}}); }

void GameAnalyticsService::OnClickMainQuestInfo(Data::MainQuestType subtype, std::string_view title) {
    auto name = QuestTypeOrWarn(subtype, "OnClickMainQuestInfo");
    if (!name) return;
    SendEvent("quest_info_clicked", {{"type", "main"}, {"subtype", *name}, {"title", title}});
}

}  // namespace Game::Runtime::Services::Analytics

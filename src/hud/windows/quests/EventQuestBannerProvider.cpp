/*
 * Fills a table of incident pictures and looks one up for a place. The lookup returns a reference
 * into the provider itself, so the result holds only while the provider lives and its table stays
 * unchanged.
 */
#include "hud/windows/quests/EventQuestBannerProvider.h"

namespace Game::Runtime::Gameplay::UI::Util {

EventQuestBannerProvider EventQuestBannerProvider::Default() {
    using Data::QuestCutsceneType;
    EventQuestBannerProvider provider;
    provider._defaultBanner = {"panel_rounded", {0.35f, 0.55f, 0.85f, 1.0f}, 3, {}};
    provider._banners = {
        {QuestCutsceneType::Fire, {"panel_rounded", {0.93f, 0.36f, 0.2f, 1.0f}, -1, "quest_icons/fire"}, {}},
        {QuestCutsceneType::Electrical, {"panel_rounded", {0.2f, 0.24f, 0.42f, 1.0f}, 8, {}}, {}},
        {QuestCutsceneType::Thief, {"panel_rounded", {0.3f, 0.36f, 0.62f, 1.0f}, 6, {}}, {}},
        {QuestCutsceneType::PassengerInjury, {"panel_rounded", {0.9f, 0.3f, 0.38f, 1.0f}, 1, {}}, {}},
        {QuestCutsceneType::Crane, {"panel_rounded", {0.95f, 0.7f, 0.15f, 1.0f}, 9, {}}, {}},
    };
    return provider;
}

const EventQuestBannerProvider::Picture& EventQuestBannerProvider::GetSprite(const Data::Configs::EventPlace& place) const {
    const auto index = static_cast<size_t>(place.Type);
    // With the five rows of Default, kinds 0 to 4 reach the table, while -1 or 5 gets the default
    // picture.
    if (static_cast<int32_t>(place.Type) < 0 || index >= _banners.size()) return _defaultBanner;
    // The list is indexed by the kind's number; an entry's own kind is not consulted.
    const Banner& banner = _banners[index];
    // An entry for the right station that has no sprite name is passed over. Default leaves these
    // lists empty, so its kinds use their own picture.
    for (const auto& station : banner.StationBanners)
        if (station.StationID == place.StationID && station.Sprite.IsSet()) return station.Sprite;
    return banner.Sprite.IsSet() ? banner.Sprite : _defaultBanner;
}

}  // namespace Game::Runtime::Gameplay::UI::Util

/*
 * Turns a reward into a tile by choosing the icon and text for its kind. Build and BuildShort
 * create the tile and pass it to Populate, which also binds the reward to it; Build then adds the
 * contents of a pack. Refresh later reads that bound reward and runs Populate again where the
 * shown value can change. Coin amounts are asked from the economy at each Populate, so they are as
 * fresh as the last call.
 */
#include "leaderboard/EventRewardViewBuilder.h"

#include "frame/config/MainConfig.h"
#include "leaderboard/EventRewardItem.h"
#include "leaderboard/IEventRewardEconomy.h"
#include "leaderboard/LeaderboardConstants.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/ResourcePackResolver.h"
#include "platform/core/Log.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"

#include <fmt/format.h>

namespace Game::Runtime::Gameplay::Leaderboard {

using namespace Data::Configs;
using Util::Extensions::SumExtensions;

namespace {
// Rich-text sprite indices of the default atlas, shown where a reward's own icon is missing.
constexpr int CoinSpriteIndex = 0;
constexpr int GemSpriteIndex = 10;

std::string Minutes(int32_t minutes) {
    // The pattern is a localized text known only at run time, so fmt can't check it while
    // compiling. A malformed one throws, and is then shown unformatted instead of breaking the
    // window.
    const std::string format = ::LocKeys::Min();
    try {
        return fmt::format(fmt::runtime(format), minutes);
    } catch (const fmt::format_error&) {
        Engine::Log::Warning("[EventRewardViewBuilder] Bad format text '{}'", format);
        return format;
    }
}
}  // namespace

// Only references are kept, including ones into the config, so all the arguments must outlive the
// builder.
EventRewardViewBuilder::EventRewardViewBuilder(IEventRewardEconomy& economy, const MainConfig& config,
                                               LeaderboardEventSession& session, ResourcePackResolver& packResolver)
    : _economy(economy),
      _icons(config.EventRewardIconsConfig),
      _skinConfig(config.TrainItemsCollectionConfig),
      _session(session),
      _packResolver(packResolver) {}

EventRewardItem& EventRewardViewBuilder::Build(const EventReward& reward, Engine::Ui::RectTransform& parent) {
    auto& item = EventRewardItem::Create(parent, /*shortForm=*/false);
    Populate(item, reward);
    if (const auto* pack = reward.As<ResourcePackReward>()) {
        // The resolved costs decide both the tooltip's lines and its height, so the two can't
        // disagree.
        const auto costs = _packResolver.Resolve(pack->Tier, pack->Count);
        item.FillPack(costs, LeaderboardConstants::Packs::HeightFor(static_cast<int32_t>(costs.size())));
    }
    return item;
}

EventRewardItem& EventRewardViewBuilder::BuildShort(const EventReward& reward, Engine::Ui::RectTransform& parent) {
    auto& item = EventRewardItem::Create(parent, /*shortForm=*/true);
    // Pack contents are not filled in here, as a short tile has no tooltip; the pack still shows
    // its icon and count.
    Populate(item, reward);
    return item;
}

void EventRewardViewBuilder::Populate(EventRewardItem& item, const EventReward& reward) {
    // Bound before the kind is looked at, so Refresh has a reward to work from even when no
    // picture could be chosen.
    item.Bind(reward);
    auto coins = [&](int32_t coefficient) {
        // The reward holds a coefficient, not an amount. The economy turns it into coins, and the
        // result goes through Multiply before it is formatted.
        const int64_t value = _economy.GetEventSoftReward(static_cast<float>(coefficient));
        item.SetResource(_icons.MilestoneGold(), SumExtensions::GetPriceNoSprite(SumExtensions::Multiply(value)),
                         CoinSpriteIndex);
    };
    if (const auto* gems = reward.As<GemsReward>()) {
        item.SetResource("resources/Gem", SumExtensions::GetPriceNoSprite(gems->Amount), GemSpriteIndex);
    } else if (const auto* soft = reward.As<SoftReward>()) {
        coins(soft->Coefficient);
    } else if (const auto* pack = reward.As<ResourcePackReward>()) {
        item.SetPack(_icons.Pack(pack->Tier), pack->Count);
    } else if (const auto* booster = reward.As<BoosterReward>()) {
        item.SetTimed(_session.Current().Ui.BoosterIcon, Minutes(booster->DurationMinutes));
    } else if (const auto* multiplier = reward.As<MultiplierReward>()) {
        item.SetTimed(_icons.Multiplier(multiplier->Type), Minutes(multiplier->DurationMinutes));
    } else if (const auto* skin = reward.As<TrainSkinReward>()) {
        // An unowned skin won on the leaderboard shows its small picture; a skin the catalogue
        // unlocks another way leaves the widget as it was.
        if (_economy.IsSkinUnlocked(skin->Id)) {
            // A skin the player already owns is shown as coins, valued by the skin's own
            // coefficient.
            coins(skin->SoftCoefficientIfUnlocked);
        } else if (const auto* entry = _skinConfig.GetById(static_cast<Data::TrainId>(skin->Id))) {
            // An id the catalogue doesn't know gives null and also leaves the widget untouched.
            if (const auto* condition = entry->UnlockCondition.As<LeaderboardCondition>()) item.SetSkin(condition->SmallIcon);
        }
    } else {
        Engine::Log::Warning("no view for {}", reward.KindName());
    }
}

bool EventRewardViewBuilder::IsDynamic(const EventReward& reward) {
    if (reward.As<SoftReward>()) return true;
    const auto* skin = reward.As<TrainSkinReward>();
    // Ownership is checked at the time of the call. A tile built with a skin's picture therefore
    // turns dynamic once the skin is unlocked, and the next Refresh switches it to coins.
    return skin && _economy.IsSkinUnlocked(skin->Id);
}

void EventRewardViewBuilder::Refresh(EventRewardItem& item) {
    // Populate receives a reference to the item's own bound reward and binds it again, so
    // EventReward has to withstand being assigned to itself. Other kinds show fixed values and are
    // skipped.
    if (IsDynamic(item.BoundReward())) Populate(item, item.BoundReward());
}

}  // namespace Game::Runtime::Gameplay::Leaderboard

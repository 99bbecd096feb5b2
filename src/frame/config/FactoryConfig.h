/*
 * Gathers the names of templates and icons into one tree with FactoryConfig at its root and
 * branches for units, wagons, effects, interface items, quests, animals and event tokens. Small
 * records pair a key with a name, and lists of them serve as tables. The skin and event token
 * tables carry their own lookup, which falls back to the first entry, so the order of entries
 * matters there. Both lookups return a pointer into the list, and null only when the list is
 * empty.
 */
#pragma once
// Every object template that the factories make at run time, grouped by kind. Keyed tables are
// looked up by the first entry whose key matches.
#include "frame/config/ConfigRecord.h"
#include "frame/config/Quest.h"
#include "frame/types/BoosterType.h"
#include "frame/types/CurrencyType.h"
#include "frame/types/LeaderboardEventId.h"
#include "frame/types/QuestChaaracterType.h"
#include "frame/types/VFXType.h"

namespace Game::Runtime::Data::Configs {

// An entry whose Type is left unset counts as SpeedMultiplier, so it can take that booster's place
// if it comes first in the list.
struct BoosterAdsButton {
    BoosterType Type = BoosterType::SpeedMultiplier;
    PrefabRef Prefab;
    RAILTRIP_FIELDS(BoosterAdsButton, Type, Prefab)
};

struct CurrencyItem {
    CurrencyType Type = CurrencyType::Soft;
    PrefabRef Prefab;
    RAILTRIP_FIELDS(CurrencyItem, Type, Prefab)
};

// Pairs its key with a sprite name, where the similar records around it hold a template.
struct CharacterItem {
    QuestChaaracterType Type = QuestChaaracterType::Builder;
    SpriteRef Icon;
    RAILTRIP_FIELDS(CharacterItem, Type, Icon)
};

struct VFXFactoryItem {
    VFXType Type = VFXType::Explosion;
    PrefabRef Prefab;
    RAILTRIP_FIELDS(VFXFactoryItem, Type, Prefab)
};

// The window's class is the class of its template, known once the template library resolves it.
struct WindowItem {
    PrefabRef WindowPrefab;
    RAILTRIP_FIELDS(WindowItem, WindowPrefab)
};

struct TrainSkinEntry {
    // An entry without an id of its own answers to train id 0.
    int32_t TrainId = 0;
    PrefabRef SkinPrefab;
    RAILTRIP_FIELDS(TrainSkinEntry, TrainId, SkinPrefab)
};

struct AdsUIItems {
    PrefabRef RewardAdsButtonPrefab;
    PrefabRef FeatureNoAdsButtonPrefab;
    // Booster buttons have a template for each booster type; the other ad buttons here have a
    // single template each.
    std::vector<BoosterAdsButton> BosterAdsButtons;
    PrefabRef NitroAdsButtonPrefab;

    RAILTRIP_FIELDS(AdsUIItems, RewardAdsButtonPrefab, FeatureNoAdsButtonPrefab, BosterAdsButtons, NitroAdsButtonPrefab)
};

struct UIFactoryItems {
    PrefabRef StationMenuWidgetPrefab;
    PrefabRef ProgressionWidgetPrefab;
    PrefabRef SelectPathButtonPrefab;
    PrefabRef RailwayDeadEndWidgetPrefab;
    PrefabRef TrainNavigationDistanceWidgetPrefab;
    PrefabRef ActorWidgetPrefab;
    PrefabRef QuestZoneWidgetPrefab;
    PrefabRef UnitSmileWidgetPrefab;
    std::vector<CurrencyItem> CurrencyItems;
    // Unlike the currency and character lists beside it, the entries carry no key; the template
    // itself decides which window an entry stands for.
    std::vector<WindowItem> Windows;
    std::vector<CharacterItem> Characters;
    AdsUIItems Ads;
    PrefabRef LocationMapItemWidgetPrefab;
    PrefabRef UIResourceItemPrefab;
    PrefabRef UIResourceItemShortPrefab;
    PrefabRef TrainSlotViewPrefab;
    PrefabRef PreviewBonusViewPrefab;
    PrefabRef SkinBonusViewPrefab;
    PrefabRef EventRewardItemPrefab;
    PrefabRef EventRewardItemShortPrefab;

    RAILTRIP_FIELDS(UIFactoryItems, StationMenuWidgetPrefab, ProgressionWidgetPrefab, SelectPathButtonPrefab,
                    RailwayDeadEndWidgetPrefab, TrainNavigationDistanceWidgetPrefab, ActorWidgetPrefab,
                    QuestZoneWidgetPrefab, UnitSmileWidgetPrefab, CurrencyItems, Windows, Characters, Ads,
                    LocationMapItemWidgetPrefab, UIResourceItemPrefab, UIResourceItemShortPrefab, TrainSlotViewPrefab,
                    PreviewBonusViewPrefab, SkinBonusViewPrefab, EventRewardItemPrefab, EventRewardItemShortPrefab)
};

struct UnitFactoryItems {
    PrefabRef PushUnitPrefab;
    PrefabRef ConductorUnitPrefab;
    PrefabRef QuestPassengerPrefab;
    PrefabRef MovingActorPrefab;

    RAILTRIP_FIELDS(UnitFactoryItems, PushUnitPrefab, ConductorUnitPrefab, QuestPassengerPrefab, MovingActorPrefab)
};

struct TrainWagonFactoryItem {
    PrefabRef SimpleWagonPrefab;
    PrefabRef QuestWagonPrefab;
    std::vector<TrainSkinEntry> SkinEntries;

    // The skin of a train id; the first entry's skin when none matches or the match has no template.
    const PrefabRef* GetSkinPrefab(int32_t trainId) const {
        // Guards the front() calls below, which are undefined on an empty list. A result that
        // isn't null can still point to an empty name, when the first entry has no template
        // either.
        if (SkinEntries.empty()) return nullptr;
        // With entries 0 "A", 3 "" and 5 "B", id 5 gives "B", id 3 gives "A" because its own
        // template is empty, and id 9 gives "A" because nothing matches. The search ends at the
        // first match, so a second entry for id 3 would not be tried.
        for (const auto& entry : SkinEntries)
            if (entry.TrainId == trainId)
                return entry.SkinPrefab.empty() ? &SkinEntries.front().SkinPrefab : &entry.SkinPrefab;
        // The first entry is therefore the default skin, and reordering the list changes what
        // unknown train ids get.
        return &SkinEntries.front().SkinPrefab;
    }

    RAILTRIP_FIELDS(TrainWagonFactoryItem, SimpleWagonPrefab, QuestWagonPrefab, SkinEntries)
};

struct EventScoreFlyConfig {
    struct Entry {
        LeaderboardEventId Id = LeaderboardEventId::FirstToTheStation;
        PrefabRef Prefab;
        RAILTRIP_FIELDS(Entry, Id, Prefab)
    };

    std::vector<Entry> Entries;

    // The token template of an event: the first matching entry, else the first entry; empty
    // without entries.
    const PrefabRef* GetPrefab(LeaderboardEventId id) const {
        // Null tells the caller that there are no tokens at all, which differs from a pointer to
        // an empty name.
        if (Entries.empty()) return nullptr;
        // A matching entry is returned even when its template is empty; unlike GetSkinPrefab, this
        // lookup falls back only when no entry has the id.
        for (const auto& entry : Entries)
            if (entry.Id == id) return &entry.Prefab;
        return &Entries.front().Prefab;
    }

    RAILTRIP_FIELDS(EventScoreFlyConfig, Entries)
};

// Root of the tree. Pointers from the lookups of Wagons and EventScoreFlyConfig point into this
// object, so they must not outlive it or a change to those lists.
struct FactoryConfig {
    UnitFactoryItems Unit;
    TrainWagonFactoryItem Wagons;
    PrefabRef PopupPrefab;
    PrefabRef VehicleBigPrefab;
    PrefabRef VehicleSmallPrefab;
    std::vector<VFXFactoryItem> VfxCollection;
    UIFactoryItems UIItems;
    Quest Quests;
    std::vector<PrefabRef> Animals;  // looked up by each animal's own kind
    // The qualifier is needed because the member takes the name of its type; without it the name
    // would change meaning inside the struct, which C++ doesn't allow.
    Configs::EventScoreFlyConfig EventScoreFlyConfig;

    RAILTRIP_FIELDS(FactoryConfig, Unit, Wagons, PopupPrefab, VehicleBigPrefab, VehicleSmallPrefab, VfxCollection,
                    UIItems, Quests, Animals, EventScoreFlyConfig)
};

}  // namespace Game::Runtime::Data::Configs

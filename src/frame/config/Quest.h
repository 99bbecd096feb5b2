/*
 * Bundles the quest prefab references into one data record with no logic of its own: seven single
 * references and three lists.
 */
#pragma once
// Templates of the quest objects.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct Quest {
    std::vector<PrefabRef> SideQuestIteractorPrefabs;
    PrefabRef UniversalQuestItemPrefab;
    PrefabRef WagonPickupAreaPrefab;
    PrefabRef WagonReceiveAreaPrefab;
    PrefabRef QuestPointZonePrefab;
    std::vector<PrefabRef> CutscenePrefabs;
    std::vector<PrefabRef> CutsceneProgressViewPrefabs;
    PrefabRef CentralMainQuestViewPrefab;
    PrefabRef ArrowIndicatorPrefab;
    PrefabRef NavigationArrowPrefab;

    // The members are named here a second time by hand, so adding or removing one above means
    // editing this list as well.
    RAILTRIP_FIELDS(Quest, SideQuestIteractorPrefabs, UniversalQuestItemPrefab, WagonPickupAreaPrefab,
                    WagonReceiveAreaPrefab, QuestPointZonePrefab, CutscenePrefabs, CutsceneProgressViewPrefabs,
                    CentralMainQuestViewPrefab, ArrowIndicatorPrefab, NavigationArrowPrefab)
};

}  // namespace Game::Runtime::Data::Configs

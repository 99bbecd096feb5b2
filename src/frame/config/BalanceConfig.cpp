/*
 * Derives the line prices of a balance variant from those of its main quests that open a branch.
 */
#include "frame/config/BalanceConfig.h"

#include "frame/config/UnlockBranchMainQuestConfig.h"

namespace Game::Runtime::Data::Configs {

void BalanceConfig::CopyLineValues() {
    std::vector<ProgressionConfig> lines;
    for (const auto& quest : Quest.Main.QuestConfigs) {
        // Entries may be empty: dynamic_cast of a null pointer gives null, so they are skipped
        // together with quests of other types.
        if (auto* unlock = dynamic_cast<const UnlockBranchMainQuestConfig*>(quest.get()))
            lines.push_back(unlock->Require);
    }
    LineRequire = std::move(lines);
}

}  // namespace Game::Runtime::Data::Configs

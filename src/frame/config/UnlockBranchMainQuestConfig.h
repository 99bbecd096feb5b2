#pragma once
// The main quest that opens a rail line (or the location exit) once its build is paid and done.
#include "frame/config/MainQuestConfig.h"
#include "frame/config/ProgressionConfig.h"
#include "frame/types/BranchType.h"

namespace Game::Runtime::Data::Configs {

struct UnlockBranchMainQuestConfig : MainQuestKind<UnlockBranchMainQuestConfig> {
    Data::BranchType BranchType = Data::BranchType::A;
    ProgressionConfig Require;  // used only when the balance has no line prices

    MainQuestType Type() const override { return MainQuestType::UnlockBranch; }

    RAILTRIP_DERIVED_FIELDS(UnlockBranchMainQuestConfig, MainQuestConfig, BranchType, Require)
};

}  // namespace Game::Runtime::Data::Configs

#pragma once
// Icons of the depot window: per bonus kind, per way of unlocking, and the plate per category.
#include "frame/config/ConfigRecord.h"
#include "frame/config/TrainItemsCollectionConfig.h"

#include <optional>

namespace Game::Runtime::Data::Configs {

struct BonusIconEntry {
    SkinBonusType Type = SkinBonusType::IncomeCoins;
    SpriteRef Icon;
    RAILTRIP_FIELDS(BonusIconEntry, Type, Icon)
};
struct UnlockKindIconEntry {
    SkinUnlockKind Kind = SkinUnlockKind::Default;
    SpriteRef Icon;
    RAILTRIP_FIELDS(UnlockKindIconEntry, Kind, Icon)
};
struct CategoryColorEntry {
    SkinCategory Category = SkinCategory::Basic;
    SpriteRef Bg;
    RAILTRIP_FIELDS(CategoryColorEntry, Category, Bg)
};

struct SkinUiConfig {
    std::vector<BonusIconEntry> _bonusIcons;
    std::vector<UnlockKindIconEntry> _unlockKindIcons;
    std::vector<CategoryColorEntry> _categoryColors;

    // The first matching entry; none when the table has no entry for it.
    std::optional<SpriteRef> GetBonusIcon(SkinBonusType type) const {
        for (const auto& entry : _bonusIcons)
            if (entry.Type == type) return entry.Icon;
        return std::nullopt;
    }
    std::optional<SpriteRef> GetUnlockKindIcon(SkinUnlockKind kind) const {
        for (const auto& entry : _unlockKindIcons)
            if (entry.Kind == kind) return entry.Icon;
        return std::nullopt;
    }
    std::optional<SpriteRef> GetCategoryBg(SkinCategory category) const {
        for (const auto& entry : _categoryColors)
            if (entry.Category == category) return entry.Bg;
        return std::nullopt;
    }
    RAILTRIP_FIELDS(SkinUiConfig, _bonusIcons, _unlockKindIcons, _categoryColors)
};

}  // namespace Game::Runtime::Data::Configs

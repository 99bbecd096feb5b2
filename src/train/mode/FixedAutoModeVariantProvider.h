#pragma once
#include "train/mode/IAutoModeVariantProvider.h"

namespace Game::Runtime::Gameplay::GameMode {

// The variant read once from the remote values, until the autopilot exists to hold it.
class FixedAutoModeVariantProvider final : public IAutoModeVariantProvider {
public:
    explicit FixedAutoModeVariantProvider(Data::AutoModeVariant variant) : _variant(variant) {}
    Data::AutoModeVariant AutoModeVariant() const override { return _variant; }
    void SetVariant(Data::AutoModeVariant variant) {
        if (variant == _variant) return;
        _variant = variant;
        VariantChanged(variant);
    }

private:
    Data::AutoModeVariant _variant;
};

}  // namespace Game::Runtime::Gameplay::GameMode

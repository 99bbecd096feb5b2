#pragma once
// Sizes its element to the preferred (or minimum) size of its content on each axis it fits.
#include "platform/core/Component.h"

namespace Engine::Ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void Apply();
};

}  // namespace Engine::Ui

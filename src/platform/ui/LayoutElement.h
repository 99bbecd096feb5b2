#pragma once
// Overrides what layout groups read of an element; negative values leave the element's own.
#include "platform/core/Component.h"

namespace Engine::Ui {

class LayoutElement final : public Component {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1.0f, MinHeight = -1.0f;
    float PreferredWidth = -1.0f, PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f, FlexibleHeight = -1.0f;
};

}  // namespace Engine::Ui

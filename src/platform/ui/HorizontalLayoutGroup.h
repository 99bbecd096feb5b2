#pragma once
#include "platform/ui/LayoutGroup.h"

namespace Engine::Ui {

// Children left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Engine::Ui

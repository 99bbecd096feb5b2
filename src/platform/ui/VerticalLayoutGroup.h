#pragma once
#include "platform/ui/LayoutGroup.h"

namespace Engine::Ui {

// Children top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Engine::Ui

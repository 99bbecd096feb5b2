#pragma once
// Clips the children to this element's rect (its screen bounding box); touches outside it miss them.
#include "platform/core/Component.h"

namespace Engine::Ui {

class RectMask final : public Component {};

}  // namespace Engine::Ui

#pragma once
// Takes every touch inside its rect and draws nothing (full-screen blockers, modal backdrops).
#include "platform/ui/Graphic.h"

namespace Engine::Ui {

class TouchBlocker final : public Graphic {
public:
    void Populate(UiMesh&, const glm::mat4&, float) override {}
};

}  // namespace Engine::Ui

#pragma once
// The HUD's ProgressionTaskPresentation as the build tasks' shortcuts see it.
#include "flow/shortcuts/IProgressionTaskPresentation.h"

namespace Game::Runtime::UI {

class ProgressionTaskPresentation;

class ProgressionTaskPresentationAdapter final : public Systems::IProgressionTaskPresentation {
public:
    explicit ProgressionTaskPresentationAdapter(ProgressionTaskPresentation& presentation)
        : _presentation(presentation) {}

    void Show(Gameplay::Stations::ProgressionTask& task) override;

private:
    ProgressionTaskPresentation& _presentation;
};

}  // namespace Game::Runtime::UI

/*
 * Implements the flow's interface by way of a referenced OfflineEarningsPresentation, whose full
 * type is needed only in the .cpp.
 */
#pragma once
// The HUD's OfflineEarningsPresentation as the offline-earnings flow sees it.
#include "flow/offline/IOfflineEarningsPresentation.h"

namespace Game::Runtime::UI {

class OfflineEarningsPresentation;

class OfflineEarningsPresentationAdapter final : public Systems::IOfflineEarningsPresentation {
public:
    explicit OfflineEarningsPresentationAdapter(OfflineEarningsPresentation& presentation)
        : _presentation(presentation) {}

    Engine::Task<void> Show(int32_t reward, int32_t passedSeconds, int32_t maxSeconds, int32_t gemsMultiplier,
                            int32_t gemsPrice, int32_t adsMultiplier) override;
    Engine::Task<Result> WaitForAction() override;
    void TryCancel() override;
    void Hide() override;
    glm::vec3 From() const override;

private:
    // Not owned, and it cannot be pointed elsewhere later: the presentation must live at least as
    // long as this adapter.
    OfflineEarningsPresentation& _presentation;
};

}  // namespace Game::Runtime::UI

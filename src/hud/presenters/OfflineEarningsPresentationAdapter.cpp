/*
 * Hands each call of the offline-earnings flow to the wrapped OfflineEarningsPresentation and
 * returns its tasks unchanged, holding no answer or window itself.
 */
#include "hud/presenters/OfflineEarningsPresentationAdapter.h"

#include "hud/presenters/OfflineEarningsPresentation.h"

namespace Game::Runtime::UI {

Engine::Task<void> OfflineEarningsPresentationAdapter::Show(int32_t reward, int32_t passedSeconds, int32_t maxSeconds,
                                                            int32_t gemsMultiplier, int32_t gemsPrice,
                                                            int32_t adsMultiplier) {
    return _presentation.Show(reward, passedSeconds, maxSeconds, gemsMultiplier, gemsPrice, adsMultiplier);
}

Engine::Task<OfflineEarningsPresentationAdapter::Result> OfflineEarningsPresentationAdapter::WaitForAction() {
    return _presentation.WaitForAction();
}

// Acts on the presentation's single choice, so it also releases a wait that was started directly
// on the presentation.
void OfflineEarningsPresentationAdapter::TryCancel() { _presentation.TryCancel(); }

void OfflineEarningsPresentationAdapter::Hide() { _presentation.Hide(); }

// Read afresh on each call, so the value follows the window held at that moment.
glm::vec3 OfflineEarningsPresentationAdapter::From() const { return _presentation.From(); }

}  // namespace Game::Runtime::UI

/*
 * Forwards the quests' guidance calls to the upgrade row view, which is looked up in the container
 * once, at construction; the handle is read again on each call, and a null row makes the call do
 * nothing.
 */
#include "hud/UpgradeRowGuideAdapter.h"

#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "platform/di/Container.h"

namespace Game::Runtime::UI {

UpgradeRowGuideAdapter::UpgradeRowGuideAdapter(Engine::Di::Container& container)
    : _row(container.TryResolve<UpgradeStatsView>()) {}

void UpgradeRowGuideAdapter::SelectButton(size_t index) {
    if (auto* row = _row.Get()) row->Button(index).VisualSelect();
}

void UpgradeRowGuideAdapter::ShowIdleAtStation() {
    if (auto* row = _row.Get()) row->ShowIdleAtStation();
}

void UpgradeRowGuideAdapter::HideIdleAtStation() {
    if (auto* row = _row.Get()) row->HideIdleAtStation();
}

}  // namespace Game::Runtime::UI

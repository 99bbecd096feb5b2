/*
 * Drives one star's views: the open and completed objects are shown in turn, never both, and any
 * view that is not assigned is skipped.
 */
#include "hud/StationStatsPanelStar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace Game::Runtime::UI {

void StationStatsPanelStar::SetCompleted(bool completed) {
    _completed = completed;
    if (_completedView) _completedView->SetActive(completed);
    if (_starView) _starView->SetActive(!completed);
}

// Writes the bare number, so level 10 reads "10".
void StationStatsPanelStar::SetLevel(int32_t level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
}

void StationStatsPanelStar::ShowEndPiece() {
    if (_endPiece) _endPiece->SetActive(true);
}

}  // namespace Game::Runtime::UI

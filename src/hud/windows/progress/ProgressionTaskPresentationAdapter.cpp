/*
 * Passes each Show call straight to the wrapped presentation, which it references without owning.
 */
#include "hud/windows/progress/ProgressionTaskPresentationAdapter.h"

#include "hud/windows/progress/ProgressionTaskPresentation.h"

namespace Game::Runtime::UI {

void ProgressionTaskPresentationAdapter::Show(Gameplay::Stations::ProgressionTask& task) { _presentation.Show(task); }

}  // namespace Game::Runtime::UI

/*
 * Waits one frame, then writes 0 under OverviewMapTutorKey in the temporary data; the progress
 * callback is ignored.
 */
#include "composition/boot/operations/ResetTempGameValuesOperation.h"

#include "frame/settings/TempDataProvider.h"
#include "platform/async/Awaitables.h"

namespace Game::Runtime::Boot::LoadingOperations {

Engine::Task<void> ResetTempGameValuesOperation::Load(std::function<void(float)>) {
    co_await Engine::Async::NextFrame();
    Data::TempDataProvider::SetIntValue(OverviewMapTutorKey, 0);
}

}  // namespace Game::Runtime::Boot::LoadingOperations

/*
 * Logs an exception that no awaiter took, finding its type by rethrowing it; null is ignored.
 */
#include "platform/async/Task.h"

#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"

namespace Engine::Async::detail {

void ReportUnobserved(std::exception_ptr error) noexcept {
    if (!error) return;
    try {
        // OperationCanceled is a std::exception too, so its handler must stand before the general
        // one.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        Log::Debug("[Async] A task nobody awaits was cancelled");
    } catch (const std::exception& e) {
        Log::Error("[Async] Unobserved exception in a task: {}", e.what());
    } catch (...) {
        Log::Error("[Async] Unobserved exception of unknown type in a task");
    }
}

}  // namespace Engine::Async::detail

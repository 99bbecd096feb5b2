#pragma once
// Clears the per-run hint flags at every boot (the map-overview hint shows once per run).
#include "composition/boot/ILoadingOperation.h"

#include <string_view>

namespace Game::Runtime::Boot::LoadingOperations {

class ResetTempGameValuesOperation final : public ILoadingOperation {
public:
    static constexpr std::string_view OverviewMapTutorKey = "OverviewMapTutor";

    Engine::Task<void> Load(std::function<void(float)> onProgress) override;
};

}  // namespace Game::Runtime::Boot::LoadingOperations

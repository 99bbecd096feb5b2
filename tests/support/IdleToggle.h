#pragma once
// Idle driving unlocked in a variant and its toggle put on the screen, as the start of play does
// once the player has earned it.
#include "flow/start/IdleModeAvailabilitySystem.h"
#include "frame/remote/AutoModeVariant.h"
#include "hud/idle/NitroViewBase.h"
#include "platform/di/Container.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/nitro/NitroController.h"

namespace TestSupport {

inline Game::Runtime::Gameplay::UI::Nitro::NitroViewBase* ShowIdleToggle(Engine::Di::Container& scope,
                                                                        Game::Runtime::Data::AutoModeVariant variant) {
    using namespace Game::Runtime;
    scope.Resolve<Gameplay::GameMode::IdleAutopilot>().SetVariant(variant);
    scope.Resolve<Systems::IdleModeAvailabilitySystem>().SetAvailable(true);
    auto& nitro = scope.Resolve<Gameplay::GameMode::Nitro::NitroController>();
    nitro.Show();
    nitro.Start(scope.Resolve<Gameplay::Train::TrainWorldInteractor>());
    return dynamic_cast<Gameplay::UI::Nitro::NitroViewBase*>(nitro.View());
}

}  // namespace TestSupport

/*
 * Shows the passenger model that matches the current location and hides the others. Injection runs
 * Init, which uses index 0 when no location provider is bound.
 */
#include "train/wagons/special/AddictivePassengersWagon.h"

#include "frame/providers/LocationDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"

namespace Game::Runtime::Gameplay::Train {

void AddictivePassengersWagon::Init(Engine::Di::Container& container) {
    auto* locations = container.TryResolve<Data::Providers::LocationDataProvider>();
    ShowModelFor(locations ? locations->CurLocationIndex() : 0);
}

void AddictivePassengersWagon::ShowModelFor(int32_t locationIndex) {
    Engine::GameObject* shown = nullptr;
    for (auto& model : _models) {
        if (model.View) model.View->SetActive(false);
        // The first match with a view wins; a match without one leads to the first model instead.
        if (!shown && model.Id == locationIndex) shown = model.View;
    }
    if (!shown && !_models.empty()) shown = _models.front().View;
    if (shown) shown->SetActive(true);
}

}  // namespace Game::Runtime::Gameplay::Train

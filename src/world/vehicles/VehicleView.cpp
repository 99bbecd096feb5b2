/*
 * Chooses which of a vehicle's models is shown and paints it. Init stores the configuration before
 * drawing a look, since SetColor reads the paint list from it; SetRandomView can then be called
 * again for a new draw.
 */
#include "world/vehicles/VehicleView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "world/vehicles/VehicleModels.h"

namespace Game::Runtime::Gameplay::World {

void VehicleView::Init(const Data::Configs::VehicleConfig::ViewConfig& config, Data::VehiclesType mask) {
    _config = config;
    SetRandomView(mask);
}

bool VehicleView::SetRandomView(Data::VehiclesType mask) {
    for (auto& view : _models)
        if (view.ModelGO) view.ModelGO->SetActive(false);
    // Without a match the vehicle drives unseen: the location's mask names no look we have.
    int32_t matching = 0;
    for (auto& view : _models)
        if ((static_cast<int32_t>(view.Type) & static_cast<int32_t>(mask)) != 0) ++matching;
    _curView = nullptr;
    if (matching == 0) {
        Engine::Log::Warning("[VehicleView] No look of {} fits the vehicle mask {}", gameObject().Name(),
                             static_cast<int32_t>(mask));
        return false;
    }
    // The pick counts only matching models: with matches at indexes 1 and 3 and a pick of 1, index
    // 1 lowers it to 0 and index 3 is taken.
    int32_t pick = Engine::Random::Range(0, matching);
    for (auto& view : _models) {
        if ((static_cast<int32_t>(view.Type) & static_cast<int32_t>(mask)) == 0) continue;
        if (pick-- == 0) {
            // Points into _models, so changing that vector afterwards can leave _curView dangling.
            _curView = &view;
            break;
        }
    }
    if (_curView->ModelGO) _curView->ModelGO->SetActive(true);
    if (_curView->Renderer) SetColor(*_curView->Renderer);
    return true;
}

void VehicleView::SetColor(Engine::MeshRenderer& renderer) {
    // Without paints the renderer keeps the colour it has.
    if (_config.Materials.empty()) return;
    const auto& material = _config.Materials[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_config.Materials.size())))];
    renderer.Material.Color = VehicleModels::Paint(material);
}

}  // namespace Game::Runtime::Gameplay::World

#pragma once
// The looks a road vehicle can wear: one model per vehicle family, of which the mask of the
// location allows some; at every spawn one of those is shown with a random paint.
#include "frame/config/VehicleConfig.h"
#include "frame/types/VehiclesType.h"
#include "platform/core/Component.h"

#include <vector>

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World {

class VehicleView final : public Engine::Component {
public:
    struct View {
        Engine::GameObject* ModelGO = nullptr;
        Engine::MeshRenderer* Renderer = nullptr;  // the painted part; may be absent
        Data::VehiclesType Type = Data::VehiclesType::URBAN;
    };

    std::vector<View> _models;

    void Init(const Data::Configs::VehicleConfig::ViewConfig& config, Data::VehiclesType mask);
    // False, with every model hidden, when no model belongs to the mask.
    bool SetRandomView(Data::VehiclesType mask);
    void SetColor(Engine::MeshRenderer& renderer);
    const View* CurrentView() const { return _curView; }

private:
    Data::Configs::VehicleConfig::ViewConfig _config;
    const View* _curView = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World

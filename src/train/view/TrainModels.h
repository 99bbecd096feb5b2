#pragma once
// Our own low-poly train models, built in code: the skins (each with a head cab, a simple middle
// wagon and their reference points), and the train and wagon templates registered by name.
#include "platform/templates/TemplateLibrary.h"
#include "train/standins/SkinServiceStandIn.h"

#include <string_view>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Train {

class BaseTrainSkin;

class TrainModels {
public:
    static constexpr std::string_view TrainTemplateName = "Train/TrainController";
    static constexpr std::string_view WagonTemplateName = "Train/Wagon";
    static constexpr int32_t SkinCount = 3;

    // A new skin under `parent`; an unknown id gives the first skin.
    static BaseTrainSkin* CreateSkin(TrainId id, Engine::Transform& parent);
    // Registers the train template under `name` (the configuration's TrainControllerPrefab; the
    // default name when empty) and the passenger wagon template.
    static void Register(Engine::TemplateLibrary& library, std::string_view name = {});
};

}  // namespace Game::Runtime::Gameplay::Train

#pragma once
// Our own low-poly train models, built in code: the skins (each with a head cab, a simple middle
// wagon and their reference points), and the train and wagon templates registered by name.
#include "platform/templates/TemplateLibrary.h"
#include "frame/types/TrainId.h"

#include <string_view>

#include <glm/vec4.hpp>

namespace Engine {
class GameObject;
class Transform;
}

namespace Game::Runtime::Gameplay::Train {

class BaseTrainSkin;
using TrainId = Data::TrainId;

class TrainModels {
public:
    static constexpr std::string_view TrainTemplateName = "Train/TrainController";
    static constexpr std::string_view WagonTemplateName = "Train/Wagon";

    static constexpr std::string_view SkinTemplatePrefix = "train/skins/";

    // A new skin under `parent`; an unknown id gives the first skin.
    static BaseTrainSkin* CreateSkin(TrainId id, Engine::Transform& parent);
    // Builds the skin's views into `root`.
    static BaseTrainSkin& BuildSkin(Engine::GameObject& root, TrainId id);
    // The colours a skin's picture is painted in: body, trim, roof, accent, and its body family.
    struct IconLook {
        glm::vec4 Body, Trim, Roof, Accent;
        int Family = 0;  // 0 steam, 1 round, 2 express, 3 bullet, 4 animal, 5 plough
    };
    static IconLook IconLookOf(TrainId id);
    // Registers the train template under `name` (the configuration's TrainControllerPrefab; the
    // default name when empty) and the passenger wagon template.
    static void Register(Engine::TemplateLibrary& library, std::string_view name = {});
};

}  // namespace Game::Runtime::Gameplay::Train

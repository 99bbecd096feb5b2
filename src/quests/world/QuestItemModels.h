#pragma once
// The universal quest item template: one low-poly model per cargo kind, each under the root once
// an item shows it, and the working props (a glow and a wobbling body) inside the views that have one.
#include "frame/constants/QuestItemType.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace Engine {
class GameObject;
class TemplateLibrary;
}  // namespace Engine

namespace Game::Runtime::Gameplay::Quests {

class QuestItemModels {
public:
    static constexpr const char* TemplateName = "quests/QuestItem";

    static void BuildTemplate(Engine::GameObject& root);
    // The model of one kind, standing on the origin; about 2.4 m long, 1.5 m wide.
    static Engine::Mesh Model(Data::QuestItemType type);
    // The one shared copy of a kind's model, made on its first use: making all sixty at the first
    // item stalls that frame.
    static std::shared_ptr<Engine::Mesh> SharedModel(Data::QuestItemType type);
    // Kinds whose view carries a working prop.
    static bool HasProp(Data::QuestItemType type);
};

}  // namespace Game::Runtime::Gameplay::Quests

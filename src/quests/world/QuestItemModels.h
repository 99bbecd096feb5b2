#pragma once
// The universal quest item template: one low-poly model per cargo kind, all under one root, and
// the working props (a glow and a wobbling body) inside the views that have one.
#include "frame/constants/QuestItemType.h"
#include "platform/render/Mesh.h"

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
    // Kinds whose view carries a working prop.
    static bool HasProp(Data::QuestItemType type);
};

}  // namespace Game::Runtime::Gameplay::Quests

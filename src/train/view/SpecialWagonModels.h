#pragma once
// The quest wagon built in code: one chassis with a model and an interaction component for every
// kind of special wagon.
#include "platform/templates/TemplateLibrary.h"

#include <string_view>

namespace Game::Runtime::Gameplay::Train {

class SpecialWagonModels {
public:
    static constexpr std::string_view QuestWagonTemplateName = "QuestWagon";
    static void Register(Engine::TemplateLibrary& library);
};

}  // namespace Game::Runtime::Gameplay::Train

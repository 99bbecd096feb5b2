#pragma once
// The locations' world templates by the names the location list gives them ("worlds/green"),
// each built in code from its layout file when it is instanced.
#include "frame/types/LocationID.h"
#include "platform/templates/TemplateLibrary.h"

#include <string>

namespace Game::Runtime::Gameplay::World {

class WorldTemplates {
public:
    static std::string TemplateName(Data::LocationID location);
    // Adds a template for every location whose layout file reads; returns how many.
    static size_t Register(Engine::TemplateLibrary& library, bool withMeshes = true);
};

}  // namespace Game::Runtime::Gameplay::World

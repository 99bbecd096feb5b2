/*
 * Looks the template library up in the scope anew on each call, so a container swapped in by
 * SetContainer is used from the next lookup on.
 */
#include "shared/factories/Factory.h"

namespace Game::Runtime::Services::Factories {

std::optional<Engine::ObjectTemplate> Factory::FindTemplate(std::string_view name) const {
    auto* library = _container->TryResolve<Engine::TemplateLibrary>();
    if (!library) {
        Engine::Log::Error("[Factory] No template library in scope '{}'; '{}' cannot be made", _container->Name(), name);
        return std::nullopt;
    }
    // Hands out a copy of the library's entry, which a caller may move from.
    if (const auto* found = library->Find(name)) return *found;
    Engine::Log::Error("[Factory] No template named '{}'", name);
    return std::nullopt;
}

}  // namespace Game::Runtime::Services::Factories

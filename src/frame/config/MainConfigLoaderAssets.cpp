// Kept apart from MainConfigLoader.cpp so that code reading from its own source (the tests)
// does not need the resources module.
#include "frame/config/MainConfigLoader.h"

#include "platform/resources/Resources.h"

namespace Game::Runtime::Data::Configs {

MainConfigLoadResult MainConfigLoader::LoadFromAssets() {
    return Load([](std::string_view relative) { return Engine::Resources::LoadText(relative); });
}

}  // namespace Game::Runtime::Data::Configs

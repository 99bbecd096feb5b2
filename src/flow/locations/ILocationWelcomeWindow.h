#pragma once
// What the welcome of a new location needs of its window: opened as an ordinary request, then
// filled with the location's name and picture and, when the location's own train skin is ready,
// the offer to use it. The HUD's welcome window answers; the HUD binds it.
#include "frame/config/ConfigRecord.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <functional>
#include <string>

namespace Game::Runtime::Systems {

class ILocationWelcomeWindow {
public:
    struct WelcomeSettings {
        std::string LocationName;
        Data::Configs::SpriteRef Preview;
        bool WithSkin = false;
        Data::Configs::SpriteRef SkinPreview;
    };

    virtual ~ILocationWelcomeWindow() = default;

    // Opens the window and, once it is open, fills it with what `settings` gives then; the skin
    // offer's button calls `useSkinClick`.
    virtual Engine::Task<void> ShowAsync(std::function<WelcomeSettings()> settings, std::function<void()> useSkinClick,
                                         Engine::CancellationToken token) = 0;
};

}  // namespace Game::Runtime::Systems

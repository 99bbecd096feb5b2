/*
 * Supplies button looks and repeat timing from one JSON asset laid over built-in defaults. Shared
 * runs Load on first use and keeps the result, and ForStyle picks a record out of it by reference.
 */
#include "ui/buttons/UIElementConfig.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace Game::Runtime::UI {

// The numbers must match UIButton::ButtonStyle, which is cast to int for this call. The returned
// reference lives as long as this config.
const UIButtonStyle& UIElementConfig::ForStyle(int style) const {
    switch (style) {
        case 2: return Red;
        case 3: return Blue;
        case 4: return Gray;
        case 5: return Pink;
        case 6: return Purple;
        case 7: return Yellow;
        default: return Green;
    }
}

UIElementConfig UIElementConfig::Load() {
    // Starts with the built-in values, so both early returns hand back a usable record.
    UIElementConfig config;
    const auto text = Engine::Resources::LoadText(Asset);
    if (!text) {
        Engine::Log::Warning("[UIElementConfig] {} is missing; the built-in button looks are used", Asset);
        return config;
    }
    const auto json = Engine::Json::Parse(*text, Asset);
    if (!json || !json->is_object()) {
        Engine::Log::Warning("[UIElementConfig] {} does not parse; the built-in button looks are used", Asset);
        return config;
    }
    Engine::Json::Populate(config, *json, {.WarnUnknown = true, .Source = Asset});
    return config;
}

const UIElementConfig& UIElementConfig::Shared() {
    static const UIElementConfig config = Load();
    return config;
}

}  // namespace Game::Runtime::UI

#pragma once
// What the player sees of the UI, as JSON, for tests and runs (`--ui-dump`): the active HUD
// screen and every active, visible element with a picture, a text or a button:
//   {"screen": "GameplayScreen", "elements": [{"path": "HudCanvas/GameplayScreen/...",
//    "type": "Button", "text": "", "rect": [x, y, w, h], "interactable": true}]}
// Rectangles are screen pixels, y down; texts are shown text, rich-text tags resolved.
#include "platform/data/Json.h"

#include <string>

namespace Game::Runtime::UI {

class UiDump {
public:
    static Engine::Json::Value Collect();
    // False (one log line) when the file cannot be written.
    static bool Write(const std::string& path);
};

}  // namespace Game::Runtime::UI

#pragma once
// A small scene that shows the engine on its own (`railtrip --demo`): a box following a looped
// rail, scenery with shadows, two virtual cameras the brain blends between, and a HUD panel.
namespace App {

class EngineDemo {
public:
    static constexpr const char* SCENE = "EngineDemo";
    static void Register();
};

}  // namespace App

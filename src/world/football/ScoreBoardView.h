#pragma once
// The stadium's scoreboard: the red count, a colon and the blue count in lit segments on a dark
// panel, rebuilt only when the score changes.
#include "platform/core/Component.h"

#include <memory>
#include <string>

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World::Football {

class ScoreBoardView final : public Engine::Component {
public:
    Engine::MeshRenderer* _digits = nullptr;

    void SetScore(int32_t red, int32_t blue);
    const std::string& Text() const { return _text; }

    // The digits of a text of decimal digits, spaces and colons, centred on the origin, facing +Z.
    static Engine::Mesh DigitsMesh(const std::string& text);

private:
    std::string _text = "0 : 0";
};

}  // namespace Game::Runtime::Gameplay::World::Football

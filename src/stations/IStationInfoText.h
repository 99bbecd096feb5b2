#pragma once
// What a station needs of the HUD for its lock-boarding explanation: the one text widget that
// hovers over a station's anchor. It serves every station, so a station hides only its own
// explanation. The HUD's widget implements it; the HUD binds it.
#include <string>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Stations {

class IStationInfoText {
public:
    virtual ~IStationInfoText() = default;
    virtual void Show(Engine::Transform& target, const std::string& text) = 0;
    virtual void Hide() = 0;
    virtual bool IsShownOver(const Engine::Transform& target) const = 0;
};

}  // namespace Game::Runtime::Gameplay::Stations

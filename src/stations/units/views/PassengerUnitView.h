#pragma once
// The passenger's view: asks the HUD for the emotion icon over its head (a cheer when it gets a
// seat, one of seven sulks when the train leaves it behind).
#include "stations/units/views/BaseUnitView.h"
#include "stations/units/views/UnitEmotionType.h"

#include <array>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Gameplay::Units {

class IUnitWidgets;

class PassengerUnitView final : public BaseUnitView {
public:
    static constexpr glm::vec3 EmotionOffset{0.0f, 2.0f, 0.0f};
    static constexpr std::array<UnitEmotionType, 7> _unhappyEmotions{
        UnitEmotionType::Anger,  UnitEmotionType::AngerSymbol, UnitEmotionType::Frowning, UnitEmotionType::Crying,
        UnitEmotionType::Brows,  UnitEmotionType::Unamused,    UnitEmotionType::Sad};

    void InjectDependencies(Engine::Di::Container& container) override;
    // Without a screen (a passenger made outside the game's scope) no emotions show.
    void Construct(IUnitWidgets* unitWidgets) { _unitWidgets = unitWidgets; }

    void PlayUnhappyEmotion();
    void PlayHappyEmotion();
    void TryReplaceToHappyEmotion();

private:
    IUnitWidgets* _unitWidgets = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Units

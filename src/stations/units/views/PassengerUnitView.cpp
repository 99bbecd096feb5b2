#include "stations/units/views/PassengerUnitView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "hud/GameplayScreen.h"

namespace Game::Runtime::Gameplay::Units {

void PassengerUnitView::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<::Game::Runtime::UI::GameplayScreen>());
}

void PassengerUnitView::PlayUnhappyEmotion() {
    if (!_gameplayScreen) return;
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_unhappyEmotions.size())));
    _gameplayScreen->ShowUnitEmotion(_unhappyEmotions[pick], transform(), EmotionOffset);
}

void PassengerUnitView::PlayHappyEmotion() {
    if (_gameplayScreen) _gameplayScreen->ShowUnitEmotion(UnitEmotionType::Happy, transform(), EmotionOffset);
}

void PassengerUnitView::TryReplaceToHappyEmotion() {
    if (_gameplayScreen) _gameplayScreen->TryReplaceEmotion(UnitEmotionType::Happy, transform());
}

}  // namespace Game::Runtime::Gameplay::Units

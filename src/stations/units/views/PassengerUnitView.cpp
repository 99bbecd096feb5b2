/*
 * Passes a passenger's moods on to the unit widgets, with the passenger's own transform as the
 * target. The widgets are resolved at injection and may be absent, in which case each call does
 * nothing.
 */
#include "stations/units/views/PassengerUnitView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "stations/units/IUnitWidgets.h"

namespace Game::Runtime::Gameplay::Units {

void PassengerUnitView::InjectDependencies(Engine::Di::Container& container) {
    Construct(container.TryResolve<IUnitWidgets>());
}

void PassengerUnitView::PlayUnhappyEmotion() {
    if (!_unitWidgets) return;
    // The draw must stay below the array's size: with seven sulks the last valid index is 6.
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_unhappyEmotions.size())));
    _unitWidgets->ShowUnitEmotion(_unhappyEmotions[pick], transform(), EmotionOffset);
}

void PassengerUnitView::PlayHappyEmotion() {
    if (_unitWidgets) _unitWidgets->ShowUnitEmotion(UnitEmotionType::Happy, transform(), EmotionOffset);
}

void PassengerUnitView::TryReplaceToHappyEmotion() {
    if (_unitWidgets) _unitWidgets->TryReplaceEmotion(UnitEmotionType::Happy, transform());
}

}  // namespace Game::Runtime::Gameplay::Units

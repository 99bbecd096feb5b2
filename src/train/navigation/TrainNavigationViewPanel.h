#pragma once
// The next-station board of the driving HUD: after every change of the station ahead it unfolds
// from a thin strip, shows "Next station" over the station's name for a moment and folds away.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::Train {

class TrainNavigator;

class TrainNavigationViewPanel final : public Engine::Component {
public:
    // Builds the board, folded away, at the top middle of `parent` (the HUD's main elements).
    static TrainNavigationViewPanel& Build(Engine::Ui::RectTransform& parent);

    Engine::Ui::Text* _nextStationText = nullptr;
    Engine::Ui::Text* _nextStationName = nullptr;
    Engine::Transform* _stationBoard = nullptr;
    float _animBoardDuration = 0.3f;
    float _showDuration = 1.5f;

    // The container calls it with the train's navigator when it injects the HUD.
    void Init(TrainNavigator& navigator);
    void InjectDependencies(Engine::Di::Container& container) override;
    void ChangeNextStation(TrainNavigator& navigator);
    void HideAndReset();
    // The HUD is cleared when the location is left: the board no longer follows the navigator.
    void Clear();

    bool IsShowing() const { return _animSec && _animSec->IsActive(); }

protected:
    void OnDestroy() override;

private:
    void BuildSequence();

    TrainNavigator* _navigator = nullptr;
    Engine::TweenPtr _animSec;
    Engine::Subscription _nextStationSubscription;
};

}  // namespace Game::Runtime::Gameplay::Train

#pragma once
// The event-quest part of the gameplay screen: the mini-game's roulette bar and the place where
// the incident's progress picture stands. It belongs to the screen's event-quest element group,
// which the screen shows (hiding the driving HUD) while a progress picture is up.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "shared/factories/ItemGenerator.h"
#include "ui/hud/GameplayScreen.h"

#include <memory>

namespace Engine::Ui {
class RectTransform;
}

namespace Game::Runtime::UI {

class EventQuestRouletteBar;

class EventQuestHud final : public Engine::Component {
public:
    // The screen's event-quest part, made on first use.
    static EventQuestHud& Of(GameplayScreen& screen);

    EventQuestRouletteBar& Roulette() const { return *_roulette; }
    Engine::Transform& CutsceneProgressViewRoot() const;

    void ShowRoulet(float value, float rangeMin, float rangeMax);
    void HideRoulet();
    bool IsRouletteShown() const;
    // The pointer stands inside the success zone of a shown roulette.
    bool IsRouletteOnHit() const;

    // A progress picture of kind T under the root; the screen switches to its event-quest
    // elements until the picture is reclaimed.
    template <class T>
    T* CreateCutsceneProgressView(Services::Items::ItemGenerator& items) {
        T* view = items.GetCutsceneProgressView<T>(CutsceneProgressViewRoot());
        if (!view) return nullptr;
        view->transform().SetLocalPosition(glm::vec3(0.0f));
        _reclaim = view->OnReclaimEvent.Subscribe([this](auto*) { OnReclaimQuestCutsceneProgressView(); });
        if (_screen) _screen->ShowEventQuestUI();
        return view;
    }

private:
    void OnReclaimQuestCutsceneProgressView();

    GameplayScreen* _screen = nullptr;
    EventQuestRouletteBar* _roulette = nullptr;
    Engine::Ui::RectTransform* _progressRoot = nullptr;
    Engine::Subscription _reclaim;
};

}  // namespace Game::Runtime::UI

/*
 * Declares a slot that shows one skin and reports clicks with itself as the argument. The factory
 * comes first, through InjectDependencies or Construct, then Setup, then Refresh each time the
 * player's state changes. SetSelected stands apart and touches only the frame.
 */
#pragma once
// One skin in the depot grid: its picture on its category's plate, locked or owned, how it is
// obtained, its bonuses, the equipped tick, the selection frame and the not-seen badge.
#include "frame/config/SkinUiConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Customization {
class BonusViewFactory;
}

namespace Game::Runtime::UI {

class SkinBonusView;

class TrainSlotView : public Engine::Component {
public:
    Engine::Ui::Button* _button = nullptr;
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Image* _categoryPlate = nullptr;
    Engine::GameObject* _fade = nullptr;
    Engine::Ui::Text* _obtainDescription = nullptr;
    Engine::GameObject* _lockIcon = nullptr;
    Engine::Ui::Image* _unlockKindIcon = nullptr;
    Engine::Ui::RectTransform* _bonusesContainer = nullptr;
    Engine::GameObject* _bonusesOverlay = nullptr;
    Engine::GameObject* _equippedCheckmark = nullptr;
    Engine::GameObject* _selectionOutline = nullptr;
    Engine::GameObject* _notificationBadge = nullptr;

    void Construct(Gameplay::Customization::BonusViewFactory& factory) { _bonusViewFactory = &factory; }
    // When the container has no factory, the pointer stays null and Setup makes no bonus rows.
    void InjectDependencies(Engine::Di::Container& container) override;

    void Setup(const Data::Configs::TrainItemConfig& item, const Data::Configs::SkinUiConfig& ui);
    void Refresh(bool owned, bool equipped, bool notSeen);
    void SetSelected(bool selected);

    // Answers L1 before Setup, so a null Config() is what tells an empty slot.
    Data::TrainId Id() const { return _config ? _config->TrainId : Data::TrainId::L1; }
    const Data::Configs::TrainItemConfig* Config() const { return _config; }
    bool HasNotificationShown() const;

    Engine::Event<TrainSlotView&> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Points at the item given to Setup rather than a copy, so that item must outlive its use
    // here.
    const Data::Configs::TrainItemConfig* _config = nullptr;
    Gameplay::Customization::BonusViewFactory* _bonusViewFactory = nullptr;
    bool _hasKindIcon = false;
    std::vector<SkinBonusView*> _bonuses;
    // Reset on destruction, since the button's handler captures this.
    Engine::Subscription _click;
};

}  // namespace Game::Runtime::UI

/*
 * Sets up a quest character with its skin and an optional status widget, passes walking orders to
 * its UnitEngine and takes the widget down once. Reclaim and plain destruction both go through
 * ReleaseWidget, which announces the actor's end before destroying the widget. The widget and the
 * engine may be absent, so the methods that use them check first.
 */
#include "stations/units/BaseQuestActor.h"

#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "stations/units/UnitEngine.h"
#include "stations/units/views/ActorInfoWidget.h"
#include "stations/units/views/ChangeQuestUnitSkin.h"
#include "stations/units/IUnitWidgets.h"

namespace Game::Runtime::Gameplay::Units {

void BaseQuestActor::Awake() {
    _engine = gameObject().GetComponent<UnitEngine>();
    if (_engine) {
        _engine->Init(_config.Engine);
        _engine->Disable();
    }
}

void BaseQuestActor::PreInit(Engine::Di::Container& container, Data::QuestPassengerType type) {
    _type = type;
    if (_skinView) _skinView->SetView(type);
    auto* items = container.TryResolve<Services::Items::ItemGenerator>();
    if (items && _widgetPoint) {
        _widget = items->GetActorViewWidget<ActorInfoWidget>(*_widgetPoint);
        if (_widget) {
            _widgetObject = &_widget->gameObject();
            _widget->SetStatus(ActorStatusType::None);
        }
    }
    // The screen is told only of an actor that has a widget.
    if (!_widget) return;
    if (auto* widgets = container.TryResolve<IUnitWidgets>()) widgets->BindActorUnitView(*this);
}

// The handle goes empty once the widget's object is destroyed, so the raw pointer is not handed
// out after that.
ActorInfoWidget* BaseQuestActor::Widget() const { return _widgetObject ? _widget : nullptr; }

void BaseQuestActor::SetStatusIcon(ActorStatusType status) {
    _status = status;
    if (auto* widget = Widget()) widget->SetStatus(status);
}

void BaseQuestActor::MoveTo(const glm::vec3& position) {
    if (_engine) _engine->MoveTo(position);
}

void BaseQuestActor::StopAgent() {
    if (_engine) _engine->Stop();
}

float BaseQuestActor::StopDistance() const { return _engine ? _engine->StopDistance() : _config.Engine.StopDistance; }

void BaseQuestActor::ReleaseWidget() {
    // Reclaim destroys the actor, whose OnDestroy comes here again; the flag lets the event fire
    // once.
    if (_reclaimed) return;
    _reclaimed = true;
    // Raised while the widget still exists, so a listener can still reach it through Widget().
    OnViewReclaimEvent.Invoke(*this);
    if (auto* object = _widgetObject.Get()) Engine::GameObject::Destroy(object);
    _widgetObject = {};
    _widget = nullptr;
}

void BaseQuestActor::Reclaim() {
    ReleaseWidget();
    Engine::GameObject::Destroy(&gameObject());
}

void BaseQuestActor::OnDestroy() { ReleaseWidget(); }

}  // namespace Game::Runtime::Gameplay::Units

/*
 * Dresses a pooled passenger by its quest kind. PreInit records the kind, and Show applies the
 * matching clothes through the skin component, or directly from the table of default views when
 * that component is absent.
 */
#include "stations/units/QuestPassenger.h"

#include "platform/core/GameObject.h"
#include "stations/units/SimplePassenger.h"
#include "stations/units/views/ChangeQuestUnitSkin.h"
#include "stations/units/views/PassengerUnitView.h"


namespace Game::Runtime::Gameplay::Units {

QuestPassenger::Look QuestPassenger::LookOf(Data::QuestPassengerType type) {
    const auto& views = ChangeQuestUnitSkin::DefaultViews();
    // The first entry of the matching type wins. An unlisted type gets the clothes of the first
    // entry, so the table must not be empty.
    for (const auto& view : views)
        if (view.Type == type) return {view.Body, view.Hat, view.HasHat};
    return {views.front().Body, views.front().Hat, views.front().HasHat};
}

void QuestPassenger::BuildFigure(Engine::GameObject& root) {
    SimplePassenger::BuildModel(root);
    root.AddComponent<PassengerUnitView>();
    root.AddComponent<ChangeQuestUnitSkin>()._model = root.transform().Find("Model");
    root.AddComponent<QuestPassenger>();
}

void QuestPassenger::Awake() {
    BasePassengerUnit::Awake();
    _model = transform().Find("Model");
}

void QuestPassenger::PreInit(Data::QuestPassengerType type, Services::Entities::UpdateEntityService& updateService) {
    // Show reads this field, so the kind is stored before the base class set-up runs.
    _myType = type;
    BasePassengerUnit::PreInit(updateService);
}

void QuestPassenger::Show() {
    if (!_model) return;
    if (auto* skin = gameObject().GetComponent<ChangeQuestUnitSkin>()) {
        skin->SetView(_myType);
    } else {
        const Look look = LookOf(_myType);
        SimplePassenger::Dress(*_model, look.Body, look.Hat, look.HasHat);
    }
    // A little taller than the crowd, so it is found on a full platform.
    _model->SetLocalScale(glm::vec3(1.15f));
}

void QuestPassenger::ReturnToPool() {
    // A figure that was never given a pool is destroyed instead.
    if (_pool)
        _pool->Reclaim(*this);
    else
        Engine::GameObject::Destroy(&gameObject());
}

}  // namespace Game::Runtime::Gameplay::Units

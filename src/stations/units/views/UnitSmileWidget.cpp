/*
 * Builds the emotion icon with one hidden child per emotion and runs its short life over a target.
 * Init picks the child to show and should come before Show, which places the widget, starts the
 * tween sequence and ends it in Reclaim. Reclaim returns the widget to its pool, or destroys it if
 * it has none.
 */
#include "stations/units/views/UnitSmileWidget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "stations/units/views/EmotionIcons.h"

#include <set>

namespace Game::Runtime::Gameplay::Units {

Engine::ObjectTemplate UnitSmileWidget::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
        rect.SetSizeDelta({IconSize, IconSize});
        // With the pivot at the bottom centre the icon grows upwards from its anchor point.
        rect.SetPivot({0.5f, 0.0f});
        auto& widget = root.AddComponent<UnitSmileWidget>();
        for (const auto& entry : Engine::EnumValues<UnitEmotionType>()) {
            auto& view = Engine::GameObject::Create(std::string(entry.Name), &root.transform());
            auto& viewRect = view.AddComponent<Engine::Ui::RectTransform>();
            viewRect.SetAnchorMin({0.0f, 0.0f});
            viewRect.SetAnchorMax({1.0f, 1.0f});
            viewRect.SetSizeDelta({0.0f, 0.0f});
            viewRect.SetPivot({0.5f, 0.1f});
            auto& image = view.AddComponent<Engine::Ui::Image>();
            image.SetSprite(EmotionIcons::Get(entry.Value));
            image.PreserveAspect = true;
            image.RaycastTarget = false;
            view.SetActive(false);
            widget._views.push_back({entry.Value, &view});
        }
    });
}

void UnitSmileWidget::Init(UnitEmotionType type) {
    for (auto& view : _views)
        if (view.ViewGO) view.ViewGO->SetActive(false);
    // _item points into _views, so the list must not change after this search; the template fills
    // it once, before Init.
    _item = nullptr;
    for (auto& view : _views)
        if (view.Type == type) {
            _item = &view;
            break;
        }
    if (!_item) {
        // A look the icon has no face for shows the plain face.
        static std::set<UnitEmotionType> warned;
        if (warned.insert(type).second)
            Engine::Log::Warning("[UnitSmileWidget] No icon for emotion {}; the neutral face stands in", Engine::EnumName(type));
        for (auto& view : _views)
            if (view.Type == UnitEmotionType::Neutral) _item = &view;
        // Without a neutral face the first one is used; with no views at all _item stays null and
        // HasView returns false.
        if (!_item && !_views.empty()) _item = &_views.front();
    }
    if (_item && _item->ViewGO) _item->ViewGO->SetActive(true);
}

glm::vec3 UnitSmileWidget::TargetPoint() const {
    if (auto* target = Target()) return target->Position() + _targetOffset;
    return glm::vec3(0.0f);
}

void UnitSmileWidget::Show(Engine::Transform& target, const glm::vec3& offset) {
    _target = &target;
    _targetObject = &target.gameObject();
    _targetOffset = offset;
    _isShown = true;
    // Updates at once, now that the target is set, instead of waiting for the next frame.
    OnUpdate();
    transform().SetLocalScale(glm::vec3(0.1f));
    // A sequence left from an earlier Show would otherwise go on scaling this widget and reclaim
    // it too early.
    if (_sequence) _sequence->Kill();
    Engine::Transform* icon = _item && _item->ViewGO ? &_item->ViewGO->transform() : &transform();
    auto sequence = Engine::Tween::NewSequence();
    // The scaling acts on the root and the swing on the chosen face, so a face swapped in by
    // Replace still grows and shrinks with the widget.
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 1.0f, 0.7f)->SetEase(Engine::Ease::OutBack));
    sequence->Join(Engine::TweenShortcuts::LocalRotate(*icon, {0.0f, 0.0f, 15.0f}, 0.7f));
    sequence->Append(Engine::TweenShortcuts::LocalRotate(*icon, {0.0f, 0.0f, -20.0f}, 0.8f));
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 0.1f, 0.25f)->SetEase(Engine::Ease::InBack));
    sequence->SetLink(gameObject());
    Engine::Handle<UnitSmileWidget> self(this);
    // The callback holds a handle instead of a bare pointer, so it does nothing if the widget is
    // gone by then.
    sequence->AppendCallback([self] {
        if (auto* widget = self.Get()) widget->Reclaim();
    });
    _sequence = sequence;
}

void UnitSmileWidget::Reclaim() {
    // Listeners are told first, while the target is still set, so they can still ask IsTarget
    // which unit the icon belonged to.
    HideEvent.Invoke(*this);
    transform().SetLocalScale(glm::vec3(1.0f));
    _target = nullptr;
    _targetObject = nullptr;
    _isShown = false;
    // The pool gets the widget last, with its scale, target and shown flag already reset for the
    // next use.
    if (_pool)
        _pool->Reclaim(*this);
    else
        Engine::GameObject::Destroy(&gameObject());
}

void UnitSmileWidget::OnDestroy() {
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
    BaseWidget::OnDestroy();
}

}  // namespace Game::Runtime::Gameplay::Units

/*
 * Declares a pooled widget that holds all its faces at once and shows one of them. Init or Replace
 * chooses the face and Show ties it to a target, while Reclaim ends its use and announces it
 * through HideEvent.
 */
#pragma once
// The emotion icon that floats over a passenger's head: it grows in with a little swing, tilts
// back and shrinks away after 2.45 s, then goes back to its pool.
#include "platform/core/Event.h"
#include "platform/templates/ObjectTemplate.h"
#include "shared/pools/IPoolableItem.h"
#include "stations/units/views/UnitEmotionType.h"
#include "ui/widgets/BaseWidget.h"

#include <vector>

namespace Game::Runtime::Gameplay::Units {

class UnitSmileWidget final : public ::Game::Runtime::UI::BaseWidget, public Services::ObjectPool::IPoolableItem<UnitSmileWidget> {
public:
    struct SmileView {
        UnitEmotionType Type = UnitEmotionType::Neutral;
        Engine::GameObject* ViewGO = nullptr;
    };
    static constexpr float IconSize = 110.0f;
    static Engine::ObjectTemplate Template(std::string name);

    std::vector<SmileView> _views;

    void Init(UnitEmotionType type);
    using BaseWidget::Show;
    void Show(Engine::Transform& target, const glm::vec3& offset);
    // Changes only the face; the target and the running sequence stay as they are.
    void Replace(UnitEmotionType type) { Init(type); }
    bool IsTarget(const Engine::Transform& target) const { return Target() == &target; }
    void Reclaim();
    void SetPool(Services::ObjectPool::IPool<UnitSmileWidget>& pool) override { _pool = &pool; }
    glm::vec3 TargetPoint() const override;

    UnitEmotionType ShownType() const { return _item ? _item->Type : UnitEmotionType::Neutral; }
    bool HasView() const { return _item != nullptr; }

    Engine::Event<UnitSmileWidget&> HideEvent;

protected:
    void OnDestroy() override;

private:
    Services::ObjectPool::IPool<UnitSmileWidget>* _pool = nullptr;
    const SmileView* _item = nullptr;
    // The bare _target pointer is read only while the handle to its object still holds, so a unit
    // destroyed under its icon counts as no target.
    Engine::Transform* Target() const { return _targetObject ? _target : nullptr; }
    Engine::Handle<Engine::GameObject> _targetObject;
    // Set and cleared together with _targetObject, which guards it.
    Engine::Transform* _target = nullptr;
    glm::vec3 _targetOffset{0.0f};
    Engine::TweenPtr _sequence;
};

}  // namespace Game::Runtime::Gameplay::Units

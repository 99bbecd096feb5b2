#pragma once
// Marks a HUD counter as the landing point of one currency; it bounces on every arrival.
#include "frame/types/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace Game::Runtime::UI {

class UIRewardTarget final : public Engine::Component {
public:
    Data::CurrencyType CurencyType = Data::CurrencyType::Soft;
    Engine::Transform* _root = nullptr;  // what bounces; the component's own transform when unset

    glm::vec2 MyPosition() const;
    // The value is not used: every arrival bounces the same.
    void PlayReceive(int32_t value);
    bool IsBouncing() const { return _sec && _sec->IsActive(); }

protected:
    void OnDestroy() override;

private:
    Engine::Transform& Root() const { return _root ? *_root : transform(); }
    Engine::TweenPtr _sec;
};

}  // namespace Game::Runtime::UI

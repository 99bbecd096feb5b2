#pragma once
// A small working prop inside some item views (a generator, a reactor): switched on, its glow
// shows and its body wobbles; switched off, both stop.
#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

#include <memory>

namespace Game::Runtime::Gameplay::Quests::Items {

class ItemGenerator final : public Engine::Component {
public:
    Engine::GameObject* _vfx = nullptr;
    Engine::Transform* _model = nullptr;

    void Active();
    void Deactive();
    // The height of one wobble for a random value: never below 85 % of the model.
    static float WobbleHeight(float random01);
    bool IsWobbling() const { return _sec && _sec->IsActive(); }

protected:
    void Awake() override { Deactive(); }
    void OnDestroy() override;

private:
    void ShakeAnim();

    std::shared_ptr<Engine::Sequence> _sec;
};

}  // namespace Game::Runtime::Gameplay::Quests::Items

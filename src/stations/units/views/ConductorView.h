#pragma once
// The conductor's figure: it dashes in beside a train door from where it stood and dashes out
// again, each time in a tenth of a second.
#include "platform/tween/Tween.h"
#include "stations/units/views/BaseUnitView.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::Units {

class ConductorView final : public BaseUnitView {
public:
    static constexpr float DashTime = 0.1f;

    void Init() { _isShow = true; }
    void ShowWithDash(const glm::vec3& start);
    void HideWithDash(const glm::vec3& end);
    bool IsShowView() const { return _isShow; }

protected:
    void OnDestroy() override;

private:
    Engine::Transform& ModelRoot() { return _modelRoot ? *_modelRoot : transform(); }

    Engine::TweenPtr _tween;
    bool _isShow = false;
};

}  // namespace Game::Runtime::Gameplay::Units

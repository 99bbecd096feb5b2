/*
 * Shows one text widget over a station and remembers that station's object through a handle, so
 * callers can ask whose explanation is up and where it belongs.
 */
#include "hud/StationInfoTextWidget.h"

#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Game::Runtime::UI {

void StationInfoTextWidget::Show(Engine::Transform& target, const std::string& text) {
    _target = &target.gameObject();
    if (_text) _text->SetText(text);
    BaseWidget::Show();
}

bool StationInfoTextWidget::IsShownOver(const Engine::Transform& target) const {
    return IsShown() && _target.Get() == &target.gameObject();
}

glm::vec3 StationInfoTextWidget::TargetPoint() const {
    // Once the station's object is gone the handle yields null, and the origin is returned.
    const auto* target = _target.Get();
    return target ? target->transform().Position() : glm::vec3(0.0f);
}

}  // namespace Game::Runtime::UI

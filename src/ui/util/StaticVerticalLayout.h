#pragma once
// Keeps a column of showable children from overlapping when one of them shows again: the
// visible children after it are pushed down, never pulled up.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/util/IShowable.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Engine::Ui {
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::UI::Util {

class StaticVerticalLayout final : public Engine::Component {
public:
    float spacing = 10.0f;
    void SubscribeToChildren();
    void UnsubscribeFromChildren();
    void UpdateLayout(IShowable& shown);

protected:
    void OnEnable() override { SubscribeToChildren(); }
    void OnDisable() override { UnsubscribeFromChildren(); }

private:
    std::vector<std::pair<Engine::Ui::RectTransform*, IShowable*>> children;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::UI::Util

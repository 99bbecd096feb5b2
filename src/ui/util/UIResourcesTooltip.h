#pragma once
// The same tooltip with a container of resource items, emptied when it hides.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/util/UITooltip.h"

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

class UIResourcesTooltip final : public UITooltip {
public:
    void SetContainer(Engine::Ui::RectTransform* container) { _container = container; }
    Engine::Ui::RectTransform* Container() const { return _container; }
    void SetHeight(float height);
    void ClearContainer();

protected:
    void OnHidden() override { ClearContainer(); }

private:
    Engine::Ui::RectTransform* _container = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Util

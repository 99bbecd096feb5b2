/*
 * Ties the enabling of a component to the OnShow event, so listeners need not poll for visibility.
 */
#pragma once
// Announces that it became visible.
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

class ShowableItem final : public Engine::Component, public IShowable {
public:
    bool IsActive() const override;

protected:
    // Passes itself as IShowable, which lets a listener find the item by comparing addresses.
    void OnEnable() override { OnShow.Invoke(*this); }
};

}  // namespace Game::Runtime::Gameplay::UI::Util

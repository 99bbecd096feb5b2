/*
 * Collects the direct children that can announce themselves and re-spaces the column whenever one
 * does. The list keeps the child order found at subscription, and UpdateLayout walks it once from
 * top to bottom, carrying the next free offset in n. Children added later are not tracked until
 * SubscribeToChildren runs again.
 */
#include "ui/util/StaticVerticalLayout.h"

#include "ui/util/ShowableItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Gameplay::UI::Util {

using Game::Runtime::Util::Extensions::UIExtensions;

void StaticVerticalLayout::SubscribeToChildren() {
    // Dropping the old list first keeps a repeated call from registering a child twice.
    UnsubscribeFromChildren();
    for (Engine::Transform* child : transform().Children()) {
        auto* showable = child->gameObject().GetComponent<ShowableItem>();
        auto* rect = child->gameObject().GetComponent<Engine::Ui::RectTransform>();
        if (!showable || !rect) continue;
        children.emplace_back(rect, showable);
        _subscriptions += showable->OnShow.Subscribe([this](IShowable& shown) { UpdateLayout(shown); });
    }
}

void StaticVerticalLayout::UnsubscribeFromChildren() {
    _subscriptions.Clear();
    children.clear();
}

void StaticVerticalLayout::UpdateLayout(IShowable& shown) {
    float n = 0.0f;
    bool found = false;
    for (auto& [rect, showable] : children) {
        if (!showable->IsActive() || rect->transform().Parent() != &transform()) continue;
        const float h = rect->SizeDelta().y;
        const float y = rect->AnchoredPosition().y;
        if (showable == &shown) {
            rect->SetAnchoredY(-(n + h / 2.0f));
            n = n + h + spacing;
            found = true;
        } else if (!found) {
            // Items above the shown one stay put and only move the offset: height 40 at y -20
            // gives 20 + 20 + 10 = 50.
            n = h / 2.0f - y + spacing;
        } else {
            float newY = y;
            // The top edge, measured downwards, lies inside occupied space, so the item must move
            // down.
            if (-y - h / 2.0f < n) {
                newY = -(n + h / 2.0f);
                rect->SetAnchoredY(newY);
            }
            n = h / 2.0f - newY + spacing;
        }
    }
}

}  // namespace Game::Runtime::Gameplay::UI::Util

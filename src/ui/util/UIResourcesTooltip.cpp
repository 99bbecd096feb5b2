/*
 * Adds a resizable height and a disposable set of child items to the base tooltip, whose hiding
 * triggers the clean-up through OnHidden.
 */
#include "ui/util/UIResourcesTooltip.h"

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

void UIResourcesTooltip::SetHeight(float height) {
    // Only the height changes; the width is written back as it was.
    if (auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void UIResourcesTooltip::ClearContainer() {
    // The container is optional, so hiding works even if none was set.
    if (!_container) return;
    const auto children = _container->transform().Children();
    // Destroys the children's game objects from last to first and leaves the container itself in
    // place.
    for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::GameObject::Destroy(&(*it)->gameObject());
}

}  // namespace Game::Runtime::Gameplay::UI::Util

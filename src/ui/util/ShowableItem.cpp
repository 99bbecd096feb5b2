/*
 * Supplies the visibility test that a column uses to decide which items take up room.
 */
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

// Reads the object's own active flag rather than its state in the hierarchy, so an inactive parent
// does not by itself change the answer.
bool ShowableItem::IsActive() const { return gameObject().ActiveSelf(); }

}  // namespace Game::Runtime::Gameplay::UI::Util

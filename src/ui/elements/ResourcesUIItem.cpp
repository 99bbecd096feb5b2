/*
 * Drives one resource counter through parts handed over by SetParts. The setters skip a part that
 * is null, so calls made before SetParts leave the display unchanged and aren't replayed later.
 */
#include "ui/elements/ResourcesUIItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements {

using Game::Runtime::Util::Extensions::UIExtensions;

void ResourcesUIItem::SetParts(Engine::Ui::Text* text, Engine::Ui::Image* icon) {
    _text = text;
    _icon = icon;
}

// Falls back to the item's own position without an icon, so a caller still gets a usable target.
glm::vec3 ResourcesUIItem::ResourcePosition() const {
    return _icon ? _icon->transform().Position() : transform().Position();
}

// A negative index leaves the item's place among its siblings as it is; 0 or more moves it there.
void ResourcesUIItem::SetAmount(int amount, int preferredSiblingIndex) {
    if (_text) _text->SetText(Game::Runtime::Util::Extensions::SumExtensions::GetPriceNoSprite(amount));
    if (preferredSiblingIndex >= 0) transform().SetSiblingIndex(preferredSiblingIndex);
}

void ResourcesUIItem::SetIcon(const Engine::Sprite* sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

void ResourcesUIItem::BobAnim() {
    if (!_icon) return;
    UIExtensions::KillActive(_tween);
    // Killing a bob halfway could leave the icon at, say, 1.1, and the yoyo would then return to
    // that size; starting from 1 makes it end at 1.
    _icon->transform().SetLocalScale(glm::vec3(1.0f));
    _tween = Engine::TweenShortcuts::Scale(_icon->transform(), 1.2f, 0.1f)
                 ->SetEase(Engine::Ease::InSine)
                 ->SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements

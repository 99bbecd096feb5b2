/*
 * Implements four small HUD views whose owners hand over the parts through SetParts and then push
 * values in. The parts are borrowed pointers, and a null one is skipped, so a view can be built
 * with only some of them. The level-up banner and the resource counter also keep a tween, which
 * they stop before starting the next one. The gauge and the two-state image apply their values at
 * once.
 */
#include "ui/elements/HudElements.h"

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

void LevelUpPanel::SetParts(std::array<Engine::Transform*, 4> showElements, Engine::Ui::Text* levelText,
                            Engine::Ui::Text* title) {
    _showElements = showElements;
    _levelText = levelText;
    _levelUpPanel = title;
}

void LevelUpPanel::Construct(Engine::Di::Container& container) {
    container.BindInstance(*this);
    // The banner starts hidden and appears only once Show is called.
    Hide();
    if (_levelUpPanel) _levelUpPanel->SetText(LocKeys::LevelUp());
}

void LevelUpPanel::SetLevel(int level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
}

void LevelUpPanel::Show() {
    gameObject().SetActive(true);
    // A run left over from an earlier Show would fight the new one over the same scales, so it is
    // stopped before they are zeroed.
    UIExtensions::KillActive(_tween);
    for (auto* element : _showElements)
        if (element) element->SetLocalScale(glm::vec3(0.0f));
    auto sequence = Engine::Tween::NewSequence();
    // The second and third elements start together. Each takes 0.3 s, so the last one, starting at
    // 0.2 s, ends the sequence at 0.5 s.
    const float starts[4] = {0.0f, 0.1f, 0.1f, 0.2f};
    for (size_t i = 0; i < _showElements.size(); ++i)
        if (auto* element = _showElements[i])
            sequence->Insert(starts[i], Engine::TweenShortcuts::Scale(*element, 1.0f, 0.3f)->SetEase(Engine::Ease::OutBack));
    _tween = sequence;
}

void LevelUpPanel::Hide() { gameObject().SetActive(false); }

void RadialRotationProgress::SetParts(Engine::Transform* rotationElement, Engine::Ui::Text* textValue) {
    _rotationElement = rotationElement;
    _textValue = textValue;
}

void RadialRotationProgress::SetText(const std::string& text) {
    if (_textValue) _textValue->SetText(text);
}

// Maps progress linearly onto the angle range, clamping it first so the needle can't pass either
// end. With the default 0 to 180, a progress of 0.25 gives 45 and 1.5 gives 180.
float RadialRotationProgress::RecalculateRelativeProgress(float progress) const {
    return _minRotationAngle + std::clamp(progress, 0.0f, 1.0f) * (_maxRotationAngle - _minRotationAngle);
}

// Turns the needle at once, with no tween; a gradual movement needs repeated calls with rising or
// falling values.
void RadialRotationProgress::SetProgressSmooth(float progress) {
    if (_rotationElement) _rotationElement->SetLocalEulerAngles({0.0f, 0.0f, RecalculateRelativeProgress(progress)});
}

void ResourcesUIItem::SetParts(Engine::Ui::Text* text, Engine::Ui::Image* icon) {
    _text = text;
    _icon = icon;
}

glm::vec3 ResourcesUIItem::ResourcePosition() const {
    // Falls back to the counter's own position, so callers get a usable target even without an
    // icon.
    return _icon ? _icon->transform().Position() : transform().Position();
}

void ResourcesUIItem::SetAmount(int amount, int preferredSiblingIndex) {
    if (_text) _text->SetText(Game::Runtime::Util::Extensions::SumExtensions::GetPriceNoSprite(amount));
    // A negative index means that the counter keeps its present place among its siblings.
    if (preferredSiblingIndex >= 0) transform().SetSiblingIndex(preferredSiblingIndex);
}

void ResourcesUIItem::SetIcon(const Engine::Sprite* sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

void ResourcesUIItem::BobAnim() {
    if (!_icon) return;
    UIExtensions::KillActive(_tween);
    // A bob cut short leaves the icon enlarged, and the next would then return to that size;
    // resetting to 1 prevents the drift.
    _icon->transform().SetLocalScale(glm::vec3(1.0f));
    // Two yoyo loops of 0.1 s go up to 1.2 and back to 1, so the bob lasts 0.2 s.
    _tween = Engine::TweenShortcuts::Scale(_icon->transform(), 1.2f, 0.1f)
                 ->SetEase(Engine::Ease::InSine)
                 ->SetLoops(2, Engine::LoopType::Yoyo);
}

void StateImage::SetParts(Engine::Ui::Image* image, std::array<const Engine::Sprite*, 2> sprites) {
    _image = image;
    _sprites = sprites;
}

void StateImage::SetState(bool active) {
    // The active sprite is at index 0, the reverse of the usual false-to-0 order.
    if (_image) _image->SetSprite(_sprites[active ? 0 : 1]);
}

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements

/*
 * Fills the card of one location, reports a press on it with the entry's index, and plays its
 * appearance. Bind can be called again for another location: the button is subscribed once, and
 * the press always reports the index of the latest Bind. ShowWithDelay is separate from Bind and
 * only animates the card's scale and opacity.
 */
#include "hud/LocationMapItemWidget.h"

#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/UIButton.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

namespace {
// The grey of an entry not shown yet, laid over its coloured pictures.
constexpr glm::vec4 kGrey{0.62f, 0.64f, 0.68f, 1.0f};
}  // namespace

void LocationMapItemWidget::Awake() { SetUp(); }

// Laid out in code after the component is added: the parts come in afterwards, so the first
// Bind finishes the set-up.
void LocationMapItemWidget::SetUp() {
    // Without a button nothing is marked as done, so a later call tries again. Once done, further
    // calls return here and the button is never subscribed twice.
    if (_isSetUp || !_button) return;
    _isSetUp = true;
    if (_youAreHereText) _youAreHereText->SetText("<sprite=12> " + LocKeys::YouAreHere());
    if (_trainText) _trainText->SetText(LocKeys::NewExcl());
    if (_letsGoText) _letsGoText->SetText("<sprite=11> " + LocKeys::Travel());
    // The index is read at the moment of the press, not when subscribing, so a rebound card
    // reports its new entry.
    if (_button) _press = _button->PressButtonEvent.Subscribe([this] { OnItemClick(_absoluteIndex); });
    if (_moneyIcon) _moneyIcon->SetActive(Services::RemoteConfig::RemoteConfigService::AddWelcomeMoneyBonus());
}

// The press handler captures this and the tween changes this card, so neither may outlive the
// widget.
void LocationMapItemWidget::OnDestroy() {
    _press = {};
    UIExtensions::KillActive(_showTween);
}

void LocationMapItemWidget::Bind(const LocationScrollItemData& data) {
    SetUp();
    _absoluteIndex = data.AbsoluteIndex;
    _isShown = data.IsShown;
    if (_name) _name->SetText(data.Name);
    if (_starCount) _starCount->SetText(std::to_string(data.RequiredLevel));
    if (_multiplierText) _multiplierText->SetText(fmt::format("X{0}", data.CoinsMultiplier));
    SetCoins(data.Coins);
    if (_train) {
        if (data.TrainIcon) _train->SetSprite(data.TrainIcon);
        _train->gameObject().SetActive(data.TrainIcon != nullptr);
        // A location not reached yet shows its train in grey, like its picture.
        _train->Color = data.IsShown ? glm::vec4(1.0f) : kGrey;
    }
    // The two marks exclude each other: a finished location where the player is now shows only the
    // current label.
    if (_finishedState) _finishedState->SetActive(data.IsFinished && !data.IsCurrent);
    if (_currentLabel) _currentLabel->SetActive(data.IsCurrent);
    if (_button) _button->SetInteractable(data.IsShown);
    for (auto* image : _stateImages)
        if (image) image->Color = data.IsShown ? glm::vec4(1.0f) : kGrey;
}

void LocationMapItemWidget::SetCoins(int64_t coins) {
    if (_coinsText) _coinsText->SetText(Util::Extensions::SumExtensions::GetPriceNoSprite(coins));
}

void LocationMapItemWidget::ShowWithDelay(float delay) {
    // An appearance still running would go on writing the same scale and opacity, so it is stopped
    // before the new start values are set.
    UIExtensions::KillActive(_showTween);
    transform().SetLocalScale(glm::vec3(0.5f));
    // Start values are set at once, not when the delay ends, so the card is invisible while it
    // waits.
    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
    auto sequence = Engine::Tween::NewSequence();
    sequence->AppendInterval(delay);
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 1.0f, 0.2f)->SetEase(Engine::Ease::OutBack));
    // Joined to the scaling, so both run together: a delay of 0.15 s ends the appearance at 0.35
    // s.
    if (_canvasGroup) sequence->Join(Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, 0.2f));
    sequence->SetLink(gameObject());
    _showTween = sequence;
}

}  // namespace Game::Runtime::UI

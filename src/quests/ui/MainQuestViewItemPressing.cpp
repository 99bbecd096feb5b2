/*
 * Builds a countdown block in code and switches it between two looks. Build leaves the block
 * hidden; Show turns it on and picks label, colours and icon, but starts no clock, so the caller
 * also passes the seconds to StartTimer, which hands them on to the ShopTimer. Hide stops the
 * display and turns the block off. The part pointers are checked before use, so a block without
 * some of its parts still works with the rest.
 */
#include "quests/ui/MainQuestViewItemPressing.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/look/UiLook.h"
#include "economy/ui/shop/ShopTimer.h"

namespace Game::Runtime::UI {

MainQuestViewItemPressing& MainQuestViewItemPressing::Build(Engine::Ui::RectTransform& parent) {
    auto& rect = UiLook::Rect("Pressing", parent, {0.5f, 1.0f}, {0.5f, 0.0f}, {300.0f, 52.0f}, {0.0f, -6.0f});
    auto& block = rect.gameObject().AddComponent<MainQuestViewItemPressing>();
    block._timerBg = &UiLook::AddPanel(rect, UiLook::PanelDark);
    block._timerBg->RaycastTarget = false;
    block._startInText = &UiLook::AddLabel(rect, "StartsIn", LocKeys::StartsIn(), UiLook::TextHudLabel, {120.0f, 44.0f},
                                           {-80.0f, 0.0f});
    auto& timerRect = UiLook::Rect("Timer", rect, {0.5f, 0.5f}, {170.0f, 44.0f}, {50.0f, 0.0f});
    block._timerText = &UiLook::AddLabel(timerRect, "Text", "", UiLook::TextHudValue, {170.0f, 44.0f});
    block._timerText->Settings.AutoSize = true;
    block._timerText->Settings.MaxSize = 34.0f;
    block._timer = &timerRect.gameObject().AddComponent<ShopTimer>();
    block._timer->_timerText = block._timerText;
    // The timer's background is the whole block, not the panel image this class holds under the
    // same name.
    block._timer->_timerBg = &rect.gameObject();
    // A hidden second label keeps the quest text beside the countdown for views that show it.
    block._descriptionText = &UiLook::AddLabel(rect, "Description", "", UiLook::TextHudLabel, {300.0f, 1.0f});
    // Nothing here turns this label on again: SetDescription changes its text, and a view that
    // wants it seen must activate it.
    block._descriptionText->gameObject().SetActive(false);
    block._timerTextColors = {glm::vec4(1.0f, 0.86f, 0.3f, 1.0f), glm::vec4(1.0f)};
    block._timerBgColors = {glm::vec4(0.25f, 0.3f, 0.45f, 0.9f), glm::vec4(0.85f, 0.25f, 0.2f, 0.95f)};
    rect.gameObject().SetActive(false);
    return block;
}

void MainQuestViewItemPressing::Show(bool startsIn) {
    gameObject().SetActive(true);
    if (_startInText) _startInText->gameObject().SetActive(startsIn);
    // A wait for the start takes index 0, yellow digits on slate blue; a running countdown takes
    // index 1, white digits on red.
    const size_t index = startsIn ? 0 : 1;
    if (_timerText) _timerText->Color = _timerTextColors[index];
    if (_timerBg) _timerBg->Color = _timerBgColors[index];
    if (_timer) _timer->timerIcon = startsIn ? ShopTimer::TimerIcon::Dark : ShopTimer::TimerIcon::Light;
}

void MainQuestViewItemPressing::Hide() {
    if (_timer) _timer->HideTimer();
    gameObject().SetActive(false);
}

void MainQuestViewItemPressing::StartTimer(int32_t seconds) {
    if (_timer) _timer->ShowTimer(seconds);
}

void MainQuestViewItemPressing::SetDescription(const std::string& text) {
    if (_descriptionText) _descriptionText->SetText(text);
}

// Reads the block's own flag, so it stays true while a parent is inactive.
bool MainQuestViewItemPressing::IsShown() const { return gameObject().ActiveSelf(); }

}  // namespace Game::Runtime::UI

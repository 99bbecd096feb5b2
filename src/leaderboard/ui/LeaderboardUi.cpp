/*
 * Builds the shared progress bar, finds its fill again by name, and sets icons and event names.
 * The bar component sits on the track and is handed the fill image and the label, which are
 * children of that track.
 */
#include "leaderboard/ui/LeaderboardUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "ui/look/UiLook.h"
#include "leaderboard/ui/LeaderboardSprites.h"

namespace Game::Runtime::UI {

UIProgressBarWithPercentage& LeaderboardUi::Bar(Engine::Ui::RectTransform& parent, std::string name, glm::vec2 anchor,
                                                glm::vec2 size, glm::vec2 position, glm::vec4 fill) {
    LeaderboardSprites::Install();
    auto& track = UiLook::Rect(std::move(name), parent, anchor, size, position);
    UiLook::AddPanel(track, UiLook::PanelDark).RaycastTarget = false;
    auto& fillRect = UiLook::Fill("Fill", track, 5.0f);
    auto& fillImage = UiLook::AddPanel(fillRect, "white", fill);
    fillImage.RaycastTarget = false;
    auto& text = UiLook::AddLabel(track, "Value", "", UiLook::TextHudLabel, size - glm::vec2(12.0f, 4.0f));
    text.Settings.AutoSize = true;
    // The text may grow to its style's size but not past 80% of the bar's height: a bar 30 high
    // caps it at 24.
    text.Settings.MaxSize = std::min(UiLook::Look(UiLook::TextHudLabel).Size, size.y * 0.8f);
    auto& bar = track.gameObject().AddComponent<UIProgressBarWithPercentage>();
    bar.SetParts(fillImage, &text);
    return bar;
}

Engine::Ui::Image* LeaderboardUi::FillOf(UIProgressBarWithPercentage& bar) {
    // Must match the child name given in Bar.
    auto* fill = bar.transform().Find("Fill");
    return fill ? fill->gameObject().GetComponent<Engine::Ui::Image>() : nullptr;
}

std::string LeaderboardUi::EventName(Data::LeaderboardEventId id) {
    return id == Data::LeaderboardEventId::TicketRush ? ::LocKeys::TicketRush() : ::LocKeys::FirstToTheStation();
}

void LeaderboardUi::SetIcon(Engine::Ui::Image* image, const std::string& sprite) {
    if (!image) return;
    LeaderboardSprites::Install();
    // A failed lookup clears the image, so an earlier icon does not linger. The cast selects the
    // overload that takes a sprite pointer.
    if (sprite.empty() || !image->SetSprite(sprite)) image->SetSprite(static_cast<const Engine::Sprite*>(nullptr));
}

}  // namespace Game::Runtime::UI

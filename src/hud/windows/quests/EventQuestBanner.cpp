/*
 * Lays out the picture and its icon in a window body and repaints them later from a chosen
 * picture. Build hands back plain pointers to images that belong to the object tree; the caller
 * keeps them and passes them to Apply, which can run again on the same pair.
 */
#include "hud/windows/quests/EventQuestBanner.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/look/QuestIcons.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

EventQuestBanner EventQuestBanner::Build(Engine::Ui::RectTransform& body, glm::vec2 position) {
    EventQuestBanner banner;
    auto& rect = UiLook::Rect("Banner", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {800.0f, 340.0f}, position);
    banner.Picture = &UiLook::AddPanel(rect, "panel_rounded");
    banner.Picture->RaycastTarget = false;
    // Light rays behind the icon.
    auto& glow = UiLook::Rect("Glow", rect, {0.5f, 0.5f}, {300.0f, 300.0f});
    UiLook::AddIcon(glow, "circle", {1.0f, 1.0f, 1.0f, 0.25f}).RaycastTarget = false;
    auto& icon = UiLook::Rect("Icon", rect, {0.5f, 0.5f}, {220.0f, 220.0f});
    banner.Icon = &UiLook::AddIcon(icon, 3);
    banner.Icon->RaycastTarget = false;
    return banner;
}

void EventQuestBanner::Apply(const Gameplay::UI::Util::EventQuestBannerProvider::Picture& picture,
                             Engine::Ui::Image* banner, Engine::Ui::Image* icon) {
    if (banner) {
        // Without a sprite name the previous sprite stays, but the tint is overwritten in either
        // case.
        if (!picture.Sprite.empty()) banner->SetSprite(std::string_view(picture.Sprite));
        banner->Color = picture.Tint;
    }
    if (icon) {
        const Engine::Sprite* named = nullptr;
        if (!picture.IconName.empty()) {
            QuestIcons::Install();
            named = QuestIcons::Get(picture.IconName);
        }
        // A named icon wins over the index. With neither, as with an empty name and Icon -1, the
        // object is switched off, so an icon from an earlier call does not linger.
        icon->gameObject().SetActive(named || picture.Icon >= 0);
        if (named) icon->SetSprite(named);
        else if (picture.Icon >= 0) icon->SetSprite(picture.Icon);
    }
}

}  // namespace Game::Runtime::UI

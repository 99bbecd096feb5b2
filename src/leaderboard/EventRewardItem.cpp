/*
 * Builds a reward tile in code and fills it with an icon, a count text and, on the full form, a
 * tooltip of pack contents. Create makes the widgets; the Set methods then change picture and
 * text, and FillPack rebuilds the tooltip lines. The icons of those lines are remembered, so that
 * their screen positions can be collected later. ShowPackTooltip has an effect only after
 * FillPack, and only on a full tile.
 */
#include "leaderboard/EventRewardItem.h"

#include "ui/util/UIResourcesTooltip.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/texts/SumExtensions.h"
#include "ui/look/UiLook.h"

#include <array>

namespace Game::Runtime::Gameplay::Leaderboard {

using Runtime::UI::UiLook;

namespace {
constexpr glm::vec2 FullSize{170.0f, 200.0f};
constexpr glm::vec2 ShortSize{120.0f, 140.0f};
constexpr float TooltipWidth = 300.0f;
constexpr float TooltipLine = 112.0f;
}  // namespace

EventRewardItem& EventRewardItem::Create(Engine::Ui::RectTransform& parent, bool shortForm) {
    const glm::vec2 size = shortForm ? ShortSize : FullSize;
    auto& root = UiLook::Rect(shortForm ? "EventRewardItemShort" : "EventRewardItem", parent, {0.5f, 0.5f}, size);
    UiLook::AddPanel(root, UiLook::PanelInset);
    auto& item = root.gameObject().AddComponent<EventRewardItem>();

    // The picture over the upper part of the tile and the count in the strip under it, both held
    // to the tile's edges: a tile its row resizes keeps its count clear of its picture.
    const auto holdTo = [](Engine::Ui::RectTransform& rect, glm::vec2 min, glm::vec2 max) {
        // Zero offsets put the rectangle's edges exactly on its anchors, so it scales with the
        // tile. On the full 170 by 200 tile the icon gets 115.6 by 112; on the short 120 by 140
        // one, 81.6 by 78.4.
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
        rect.SetOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
    };
    auto& icon = UiLook::Fill("Icon", root);
    holdTo(icon, {0.16f, 0.37f}, {0.84f, 0.93f});
    item._icon = &UiLook::AddIcon(icon, 0);
    item._countText = &UiLook::AddLabel(root, "Count", "", UiLook::TextWindowBody, glm::vec2(0.0f));
    // The count ends at 0.35 of the height and the icon starts at 0.37, so the two stay apart at
    // any tile size. The zero size passed above is replaced here.
    holdTo(*item._countText->gameObject().GetComponent<Engine::Ui::RectTransform>(), {0.05f, 0.05f}, {0.95f, 0.35f});
    item._countText->Settings.Bold = true;
    item._countText->Settings.Wrap = false;
    item._countText->Settings.AutoSize = true;
    item._countText->Settings.MaxSize = shortForm ? 30.0f : 38.0f;
    if (!shortForm) {
        auto& tooltip = UiLook::Rect("PackTooltip", root, {0.5f, 1.0f}, {0.5f, 0.0f}, {TooltipWidth, 189.0f}, {0.0f, 12.0f});
        UiLook::AddPanel(tooltip, UiLook::PanelWindow);
        // Hides itself when it awakes; the resource lines go straight under it.
        auto& view = tooltip.gameObject().AddComponent<UI::Util::UIResourcesTooltip>();
        view.SetContainer(&tooltip);
        item._packTooltip = &view;
    }
    return item;
}

void EventRewardItem::SetIcon(const std::string& icon, int fallbackIndex) {
    // The requested name is kept even when its sprite can't be set, so IconName reports what was
    // asked for, not what is shown.
    _iconName = icon;
    if (!_icon) return;
    if (!icon.empty() && _icon->SetSprite(icon)) return;
    // Reached when the name is empty or its sprite was refused. A negative index means no
    // fallback, and the present picture stays.
    if (fallbackIndex >= 0) _icon->SetSprite(fallbackIndex);
}

const std::string& EventRewardItem::CountText() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return _countText ? _countText->GetText() : none;
}

void EventRewardItem::SetSkin(const std::string& icon) {
    SetIcon(icon, -1);
    // Clears an amount the tile may have shown before, as a skin has no count.
    if (_countText) _countText->SetText("");
}

void EventRewardItem::SetResource(const std::string& icon, const std::string& text, int fallbackIndex) {
    SetIcon(icon, fallbackIndex);
    if (_countText) _countText->SetText(text);
}

void EventRewardItem::SetPack(const std::string& icon, int32_t count) { SetResource(icon, std::to_string(count)); }

void EventRewardItem::FillPack(const std::vector<Data::Configs::ResourceCost>& costs, float height) {
    // Set before the tooltip check, so a short tile given a pack reports HasPack while PackLines
    // stays 0.
    _hasPack = true;
    // The old icon pointers are dropped before the container is emptied, so none is left pointing
    // at a removed line. This also makes a repeated call replace the lines instead of adding to
    // them.
    _resourceIcons.clear();
    if (!_packTooltip || !_packTooltip->Container()) return;
    _packTooltip->ClearContainer();
    _packTooltip->SetHeight(height);
    auto& container = *_packTooltip->Container();
    for (size_t i = 0; i < costs.size(); ++i) {
        // Lines go downwards from the container's top: the first at -24, the second at -136, the
        // third at -248. Each is 104 high, which leaves a gap of 8.
        const float y = -24.0f - TooltipLine * static_cast<float>(i);
        auto& line = UiLook::Rect("Resource", container, {0.5f, 1.0f}, {0.5f, 1.0f}, {TooltipWidth - 24.0f, TooltipLine - 8.0f},
                                  {0.0f, y});
        auto& icon = UiLook::Rect("Icon", line, {0.0f, 0.5f}, {0.0f, 0.5f}, {88.0f, 88.0f}, {8.0f, 0.0f});
        // The sprite name is built from the enum value's name, so renaming a resource type also
        // changes the picture looked up.
        UiLook::AddIcon(icon, "resources/" + Engine::EnumName(costs[i].Type));
        UiLook::AddLabel(line, "Amount", Util::Extensions::SumExtensions::GetPriceNoSprite(costs[i].Amount),
                         UiLook::TextWindowBody, {170.0f, 80.0f}, {50.0f, 0.0f});
        // Pushed in the order of the costs, so the collected positions match the pack's resources
        // index by index.
        _resourceIcons.push_back(&icon);
    }
}

void EventRewardItem::ShowPackTooltip() {
    if (_hasPack && _packTooltip) _packTooltip->Show(/*lifetime=*/0.0f);
}

void EventRewardItem::CollectResourceIconPositions(std::vector<glm::vec3>& positions) const {
    for (const auto* icon : _resourceIcons) {
        const auto corners = icon->WorldCorners();
        // The midpoint of two opposite corners is the icon's centre: (10, 20) and (50, 60) give
        // (30, 40). Points are appended, and whatever the caller's list already held stays.
        positions.push_back((corners[0] + corners[2]) * 0.5f);
    }
}

}  // namespace Game::Runtime::Gameplay::Leaderboard

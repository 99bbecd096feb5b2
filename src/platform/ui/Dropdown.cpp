/*
 * Builds the option list on demand and tears it down again. A click toggles it: Show creates a
 * catcher, a panel and one row per option under the canvas root, and Hide destroys them and drops
 * their subscriptions. A tapped row goes through SetValue, which clamps the index, refreshes the
 * caption and raises the event on a change. The handle to the catcher is the open state that
 * IsExpanded reads.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Engine::Ui {

// With no options the value falls back to 0, and RefreshShownValue then shows an empty caption
// instead of indexing.
void Dropdown::SetValueWithoutNotify(int index) {
    _value = Options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(Options.size()) - 1);
    RefreshShownValue();
}

// Compares after clamping: with 3 options and value 2, asking for 9 clamps to 2 and raises
// nothing.
void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before) OnValueChanged.Invoke(_value);
}

// A value past the end of the new options moves to the last one without an event: value 5 with 3
// options becomes 2.
void Dropdown::SetOptions(std::vector<std::string> options) {
    Options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::RefreshShownValue() {
    if (!CaptionText) return;
    CaptionText->SetText(Options.empty() ? std::string() : Options[static_cast<size_t>(_value)]);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!Interactable || !IsActiveAndEnabled()) return;
    // The walk starts at this element itself, and a disabled group is passed over.
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

std::vector<GameObject*> Dropdown::ItemObjects() const {
    std::vector<GameObject*> out;
    for (auto& item : _items)
        if (auto* go = item.Get()) out.push_back(go);
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || Options.empty()) return;
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) {
        Log::Warning("[Dropdown] {} has no rect; the list cannot open", gameObject().Name());
        return;
    }
    // The canvas at the top of this tree holds the list.
    Canvas* canvas = nullptr;
    for (Transform* t = &transform(); t && !canvas; t = t->Parent()) canvas = t->gameObject().GetComponent<Canvas>();
    if (!canvas) {
        Log::Warning("[Dropdown] {} is not on a canvas; the list cannot open", gameObject().Name());
        return;
    }
    RectTransform& root = canvas->Rect();
    const SpriteAtlas& atlas = SpriteAtlas::Default();

    // A transparent catcher over everything: a tap outside the list closes it.
    auto& catcher = RectTransform::Create("DropdownCatcher", &root);
    catcher.Stretch();
    // Last among its siblings, the catcher draws over them and is hit before them.
    catcher.transform().SetAsLastSibling();
    auto& catcherImage = catcher.gameObject().AddComponent<Image>();
    catcherImage.Color = glm::vec4(0.0f);
    // Kept in the bag so that Hide can drop it together with the row subscriptions.
    _listSubscriptions.Add(catcher.gameObject().AddComponent<Button>().OnClick.Subscribe([this] { Hide(); }));
    _list = Handle<GameObject>(&catcher.gameObject());

    // The list: as wide as the element, right under it, or above it when the screen ends first.
    const glm::vec4 screen = self->ScreenRect();
    const float scale = std::max(canvas->ScaleFactor(), 1e-6f);
    // The extra 16 units are 8 above the first row and 8 below the last.
    const float height = ItemHeight * static_cast<float>(Options.size()) + 16.0f;
    // ScreenRect is x, y, width, height in pixels with y down, so this is the room between the
    // element's bottom edge and the screen's.
    const float below = static_cast<float>(root.ScreenRect().w) - (screen.y + screen.w);
    // Flips up only when the list does not fit below and there is more room above. With scale 1,
    // 120 pixels below, 1700 above and 3 rows of 80, the list needs 256 and opens upwards.
    const bool above = below < height * scale && screen.y > below;
    auto& panel = RectTransform::Create("DropdownList", &catcher);
    panel.SetAnchorMin(glm::vec2(0.0f, 1.0f));
    panel.SetAnchorMax(glm::vec2(0.0f, 1.0f));
    // The pivot is the edge that touches the element: the list's bottom when above, its top when
    // below.
    panel.SetPivot(glm::vec2(0.0f, above ? 0.0f : 1.0f));
    panel.SetSizeDelta({screen.z / scale, height});
    // Pixels become canvas units, and y is negated because anchored positions run upwards from the
    // top-left anchor.
    panel.SetAnchoredPosition({screen.x / scale, -(above ? screen.y : screen.y + screen.w) / scale});
    auto& background = panel.gameObject().AddComponent<Image>();
    background.SetSprite(atlas.Find("panel_rounded"));
    background.Type = ImageType::Sliced;
    background.Color = ListColor;

    _items.clear();
    for (size_t i = 0; i < Options.size(); ++i) {
        auto& item = RectTransform::Create("Item", &panel);
        item.SetAnchorMin(glm::vec2(0.0f, 1.0f));
        item.SetAnchorMax(glm::vec2(1.0f, 1.0f));
        item.SetPivot(glm::vec2(0.5f, 1.0f));
        item.SetSizeDelta({-16.0f, ItemHeight});
        item.SetAnchoredPosition({0.0f, -8.0f - ItemHeight * static_cast<float>(i)});
        auto& highlight = item.gameObject().AddComponent<Image>();
        // Unselected rows still get an image, fully transparent, so that the row has a graphic for
        // touches to hit.
        highlight.Color = static_cast<int>(i) == _value ? SelectedColor : glm::vec4(1, 1, 1, 0);
        const int index = static_cast<int>(i);
        _listSubscriptions.Add(item.gameObject().AddComponent<Button>().OnClick.Subscribe([this, index] {
            // The value changes first, so listeners run while the list is still open.
            SetValue(index);
            Hide();
        }));
        auto& label = RectTransform::Create("Label", &item);
        label.Stretch(16.0f);
        auto& text = label.gameObject().AddComponent<Text>();
        text.Settings.FontSize = FontSize;
        text.Settings.AlignY = TextAlignY::Middle;
        text.Settings.Wrap = false;
        text.Settings.Markup = false;
        text.Color = ItemTextColor;
        text.SetText(Options[i]);
        _items.emplace_back(&item.gameObject());
    }
}

void Dropdown::Hide() {
    if (auto* list = _list.Get()) GameObject::Destroy(list);
    // Makes IsExpanded false at once, whenever the destroy itself takes effect.
    _list.Reset();
    _items.clear();
    _listSubscriptions.Clear();  // safe inside a handler: the event runs from a copy
}

}  // namespace Engine::Ui

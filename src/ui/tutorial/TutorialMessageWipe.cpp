/*
 * Turns hold progress into a padding that shrinks the mask over the gray text. The order is
 * SetText, then CacheTextSize, then SetProgress, because the padding is computed from the cached
 * width. ApplyPadding is the one place that moves the mask and the gray copy, so the two stay
 * aligned.
 */
#include "ui/tutorial/TutorialMessageWipe.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Game::Runtime::UI {

void TutorialMessageWipe::SetParts(const Parts& parts) {
    _parts = parts;
    ResetWipe();
}

// Leaves the cached size alone, so CacheTextSize has to follow before the next wipe.
void TutorialMessageWipe::SetText(const std::string& text) {
    if (_parts.Text) _parts.Text->SetText(text);
    if (_parts.GrayText) _parts.GrayText->SetText(text);
}

void TutorialMessageWipe::CacheTextSize() {
    if (!_parts.Text) return;
    _cachedTextW = _parts.Text->PreferredWidth();
    _cachedTextH = _parts.Text->PreferredHeight();
    SyncGrayText();
}

void TutorialMessageWipe::SyncGrayText() {
    auto* text = _parts.Text;
    auto* gray = _parts.GrayText;
    if (!text || !gray) return;
    gray->SetText(text->GetText());
    gray->Fonts = text->Fonts;
    gray->Settings = text->Settings;
    gray->OutlineColor = text->OutlineColor;
    gray->OutlineWidth = text->OutlineWidth;
    gray->ShadowOffset = text->ShadowOffset;
    // The style is copied from the coloured text, but the colour is not, or the wipe would show no
    // change.
    gray->Color = _grayColor;
    gray->transform().SetPosition(text->transform().Position());
}

void TutorialMessageWipe::SetProgress(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    const float areaW = _parts.Rect ? _parts.Rect->Size().x : 0.0f;
    // The inset is the empty margin beside centred text. With an area of 800 and text of 500 it is
    // 150, so progress 0, 0.5 and 1 give paddings of 150, 400 and 650; text wider than the area
    // gets no inset.
    const float inset = std::max(0.0f, (areaW - _cachedTextW) / 2.0f);
    const float padding = value * _cachedTextW + inset;
    switch (_direction) {
        case WipeDirection::LeftToRight: ApplyPadding({padding, 0.0f}); break;
        case WipeDirection::RightToLeft: ApplyPadding({0.0f, padding}); break;
        default: ApplyPadding(glm::vec2(0.0f)); break;
    }
}

void TutorialMessageWipe::ResetWipe() { ApplyPadding(glm::vec2(0.0f)); }

// The mask shrinks from the padded side; the gray copy inside it is moved back by the same amount
// so that its letters stay over the coloured ones.
void TutorialMessageWipe::ApplyPadding(glm::vec2 padding) {
    _padding = padding;
    if (_parts.Mask) _parts.Mask->SetOffsets({padding.x, 0.0f}, {-padding.y, 0.0f});
    if (_parts.GrayText)
        if (auto* rect = _parts.GrayText->gameObject().GetComponent<Engine::Ui::RectTransform>())
            rect->SetOffsets({-padding.x, 0.0f}, {padding.y, 0.0f});
}

}  // namespace Game::Runtime::UI

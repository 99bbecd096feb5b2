/*
 * A one-line text editor that keeps its content as code points, with a UTF-8 copy for listeners
 * and the Text component. Caret and anchor are indices into the code points, and the selection
 * lies between them. While focused, Update drains the text input queue into Type and Press; their
 * edits, like SetText, end in Apply, which filters, stores, shows and notifies. A shared pointer
 * keeps one field focused at a time, and Populate draws the caret or selection.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/text/RichText.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {
namespace {

// Positions count code points and not bytes, so an accented letter of two bytes is one caret step.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    size_t pos = 0;
    char32_t c = 0;
    while (RichText::DecodeUtf8(utf8, pos, c)) out.push_back(c);
    return out;
}

std::string Encode(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) RichText::AppendUtf8(out, c);
    return out;
}

// Everything from 0xC0 up counts as a letter, which lets accented and non-Latin letters through
// along with any symbols in that range.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

int InputField::Length() const { return static_cast<int>(_chars.size()); }

// `position` is where the character would stand and `text` is the content without it.
bool InputField::Accepts(char32_t c, int position, std::u32string_view text) const {
    // Control characters (line breaks, tabs, escapes) never go into a one-line field.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    // A custom filter replaces the content rules, but control characters are already refused
    // before it.
    if (Filter) return Filter(c);
    switch (Content) {
        case InputContent::Standard: return true;
        case InputContent::Alphanumeric: return IsLetter(c) || IsDigit(c);
        // One minus, at the very front: typed at the start of "12" it gives "-12", anywhere else
        // it is refused.
        case InputContent::Integer: return IsDigit(c) || (c == U'-' && position == 0 && text.find(U'-') == std::u32string_view::npos);
        case InputContent::Decimal:
            return IsDigit(c) || (c == U'-' && position == 0 && text.find(U'-') == std::u32string_view::npos) ||
                   (c == U'.' && text.find(U'.') == std::u32string_view::npos);
        case InputContent::Name:
            // Letters, and single spaces, apostrophes and hyphens between them.
            if (IsLetter(c)) return true;
            if (c != U' ' && c != U'\'' && c != U'-') return false;
            // A separator must follow a letter, so it can neither lead nor double: "a--b" becomes
            // "a-b".
            return position > 0 && static_cast<size_t>(position) <= text.size() && IsLetter(text[static_cast<size_t>(position) - 1]);
    }
    return false;
}

// Judges the string afresh, character by character, against what has been kept so far. For decimal
// content "1.2.3" becomes "1.23", as the second point is refused.
void InputField::Apply(std::u32string chars, int caret, bool notify) {
    // Whatever arrives (typed, pasted, set from code) passes the same filter and limit.
    std::u32string kept;
    for (char32_t c : chars) {
        if (CharacterLimit > 0 && static_cast<int>(kept.size()) >= CharacterLimit) break;
        if (Accepts(c, static_cast<int>(kept.size()), kept)) kept.push_back(c);
    }
    // Must be worked out before the move below replaces the old characters.
    const bool changed = kept != _chars;
    _chars = std::move(kept);
    _text = Encode(_chars);
    // Filtering may have shortened the text, so the caret is clamped to the new length; the
    // selection collapses onto it.
    _caret = _anchor = std::clamp(caret, 0, Length());
    _blink = 0.0f;
    Show();
    // Raised last, so a listener that reads the field sees the new text and caret.
    if (changed && notify) OnValueChanged.Invoke(_text);
}

void InputField::SetText(std::string_view text) { Apply(Decode(text), static_cast<int>(Decode(text).size()), true); }

void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(Decode(text), static_cast<int>(Decode(text).size()), false);
}

void InputField::SetCaretPosition(int position) {
    _caret = _anchor = std::clamp(position, 0, Length());
    _blink = 0.0f;
}

void InputField::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

// Replaces the selection: with "bc" selected in "abcd", typing "X" gives "aXd" and the caret at 2.
// The selection is erased before the limit is checked, so its room can be reused.
void InputField::Type(std::string_view utf8) {
    if (ReadOnly) return;
    const std::u32string typed = Decode(utf8);
    std::u32string next = _chars;
    const int from = SelectionStart(), to = SelectionEnd();
    next.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    // Insert one by one so that each character is judged where it would stand.
    int at = from;
    for (char32_t c : typed) {
        if (CharacterLimit > 0 && static_cast<int>(next.size()) >= CharacterLimit) break;
        if (!Accepts(c, at, next)) continue;
        next.insert(next.begin() + at, c);
        ++at;
    }
    Apply(std::move(next), at, true);
}

void InputField::Press(TextKey key, bool shift) {
    const int n = Length();
    const bool selected = _anchor != _caret;
    // With shift the anchor stays behind and the selection grows or shrinks; without it the anchor
    // follows and the selection ends.
    auto move = [&](int to) {
        _caret = std::clamp(to, 0, n);
        if (!shift) _anchor = _caret;
        _blink = 0.0f;
    };
    switch (key) {
        // A plain arrow on a selection goes to its edge instead of stepping: with 2 to 5 selected,
        // Left gives 2 and Right gives 5.
        case TextKey::Left: move(selected && !shift ? SelectionStart() : _caret - 1); break;
        case TextKey::Right: move(selected && !shift ? SelectionEnd() : _caret + 1); break;
        case TextKey::Home: move(0); break;
        case TextKey::End: move(n); break;
        case TextKey::SelectAll: SelectAll(); break;
        case TextKey::Backspace:
        case TextKey::Delete: {
            if (ReadOnly) break;
            std::u32string next = _chars;
            int from = SelectionStart(), to = SelectionEnd();
            // Without a selection the range widens by one character. At the start or end of the
            // text it stays empty, so nothing is erased and no change is raised.
            if (from == to) {
                if (key == TextKey::Backspace) from = std::max(0, from - 1);
                else to = std::min(n, to + 1);
            }
            next.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
            Apply(std::move(next), from, true);
            break;
        }
        case TextKey::Copy:
        case TextKey::Cut:
            if (selected) {
                TextInput::SetClipboard(Encode(std::u32string_view(_chars).substr(static_cast<size_t>(SelectionStart()),
                                                                                  static_cast<size_t>(SelectionEnd() - SelectionStart()))));
                // Goes through Delete and its ReadOnly check, so cutting from a read-only field
                // just copies.
                if (key == TextKey::Cut) Press(TextKey::Delete);
            }
            break;
        case TextKey::Paste: Type(TextInput::Clipboard()); break;
        case TextKey::Enter:
            // Submit listeners run while the field still has focus; OnEndEdit follows from
            // Deactivate.
            OnSubmit.Invoke(_text);
            Deactivate();
            break;
        case TextKey::Escape: Deactivate(); break;
        case TextKey::None: break;
    }
}

void InputField::Activate() {
    if (_focused || !Interactable || !IsActiveAndEnabled()) return;
    // The previous field ends its editing, and its text input, before this one begins.
    if (s_focused && s_focused != this) s_focused->Deactivate();
    s_focused = this;
    _focused = true;
    _blink = 0.0f;
    TextInput::Take();  // what was typed before belongs to no one
    TextInput::Begin();
    SetCaretPosition(Length());
    Show();
}

void InputField::Deactivate() {
    if (!_focused) return;
    // Cleared before Show and the event: Show needs it to bring the placeholder back, and a
    // listener that calls Deactivate again returns at once.
    _focused = false;
    _anchor = _caret;
    if (s_focused == this) {
        s_focused = nullptr;
        TextInput::End();
    }
    Show();
    OnEndEdit.Invoke(_text);
}

void InputField::OnDisable() { Deactivate(); }

// Keeps the shared pointer from outliving the field. No OnEndEdit is raised here.
void InputField::OnDestroy() {
    if (s_focused == this) {
        s_focused = nullptr;
        TextInput::End();
    }
}

void InputField::OnPointerClick(PointerEventData& e) {
    bool interactable = Interactable;
    for (const Transform* t = &transform(); t && interactable; t = t->Parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable) interactable = false;
    if (!interactable) return;
    // Read before Activate sets it: the tap that gives focus leaves the caret at the end, and
    // later taps place it.
    const bool wasFocused = _focused;
    Activate();
    // A tap on a focused field's text puts the caret there.
    if (wasFocused && TextComponent) {
        const glm::vec2 local = TextComponent->Rect().ScreenToLocal(e.Position);
        // Local x is measured from the pivot while CaretX counts from the text rect's left edge,
        // so that edge is subtracted.
        SetCaretPosition(PositionAt(local.x - TextComponent->Rect().Rect().x));
    }
}

void InputField::Update() {
    if (!_focused) return;
    _blink += Time::UnscaledDeltaTime();
    for (auto& event : TextInput::Take()) {
        if (!_focused) break;  // Enter or Escape ended editing; the rest is no one's
        if (!event.Text.empty())
            Type(event.Text);
        else
            Press(event.Key, event.Shift);
    }
}

void InputField::Show() {
    if (TextComponent) {
        // Markup off shows typed tags as plain characters, which keeps the drawn text in step with
        // the caret positions.
        TextComponent->Settings.Markup = false;
        TextComponent->Settings.Wrap = false;
        TextComponent->SetText(_text);
    }
    if (Placeholder) Placeholder->gameObject().SetActive(_chars.empty() && !_focused);
}

// Distance of a caret position from the left edge of the text rect, found by laying out the
// characters before it.
float InputField::CaretX(int position) const {
    if (!TextComponent) return 0.0f;
    Text& text = *TextComponent;
    const TextLayout& layout = text.Layout();
    TextSettings s = text.Settings;
    // Uses the size the full text settled on. With auto sizing left on, a short prefix could pick
    // a larger size than the text on screen.
    s.FontSize = layout.FontSize > 0.0f ? layout.FontSize : s.FontSize;
    s.AutoSize = false;
    s.Wrap = false;
    s.Markup = false;
    FontSet& fonts = text.Fonts ? *text.Fonts : FontSet::Default();
    // The prefix's width plus a trailing space's advance, which the layout leaves out of its size.
    const std::u32string_view chars(_chars);
    const size_t n = static_cast<size_t>(std::clamp(position, 0, Length()));
    float width = n ? TextLayout::Build(Encode(chars.substr(0, n)), s, {0.0f, 0.0f}, fonts, nullptr).ContentSize.x : 0.0f;
    for (size_t i = n; i-- > 0 && chars[i] == U' ';) width += fonts.Glyph(U' ', s.Bold, s.FontSize).Advance;
    const float box = text.Rect().Size().x;
    const float full = layout.ContentSize.x;
    // Alignment shifts the whole line, so the offset uses the full width. With a box of 300, text
    // of 100 and a prefix of 40, the caret is at 140 centred and 240 right-aligned.
    switch (s.AlignX) {
        case TextAlignX::Center: return (box - full) * 0.5f + width;
        case TextAlignX::Right: return box - full + width;
        case TextAlignX::Left: break;
    }
    return width;
}

// Tries the position before each character and the one after the last; on a tie the earlier one
// wins. Every try lays out a prefix again, which suits a tap better than a call each frame.
int InputField::PositionAt(float x) const {
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0; i <= Length(); ++i) {
        const float d = std::fabs(CaretX(i) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void InputField::Populate(UiMesh& mesh, const glm::mat4& world, float alpha) {
    if (!_focused || !TextComponent) return;
    // Visible for the first half of each blink cycle: at a rate of 2 that is 0.25 of every 0.5
    // seconds. Edits and caret moves reset _blink, so the caret shows right after them. A rate of
    // zero or less keeps it on.
    const bool caretOn = CaretBlinkRate <= 0.0f || std::fmod(_blink * CaretBlinkRate, 1.0f) < 0.5f;
    const bool selected = _anchor != _caret;
    if (!caretOn && !selected) return;
    // The text's rect in this element's local units (neither is rotated).
    const glm::vec4 screen = TextComponent->Rect().ScreenRect();
    // Screen rects run y down, so y plus height is the bottom edge: a is the bottom-left corner
    // and b the top-right.
    const glm::vec2 a = Rect().ScreenToLocal({screen.x, screen.y + screen.w});
    const glm::vec2 b = Rect().ScreenToLocal({screen.x + screen.z, screen.y});
    // Text units to this element's units, for when the two are scaled differently.
    const float scale = (b.x - a.x) / std::max(TextComponent->Rect().Size().x, 1e-6f);
    const TextLayout& layout = TextComponent->Layout();
    const float lineHeight = std::max(layout.FontSize, 1.0f) * 1.2f * scale;
    const float midY = (a.y + b.y) * 0.5f;
    const float y0 = midY - lineHeight * 0.5f, y1 = midY + lineHeight * 0.5f;
    const Sprite& white = SpriteAtlas::Default().White();
    // All corners sample the middle of the white sprite, so its edges and atlas neighbours cannot
    // bleed in.
    const glm::vec4 uv{(white.Uv.x + white.Uv.z) * 0.5f, (white.Uv.y + white.Uv.w) * 0.5f, (white.Uv.x + white.Uv.z) * 0.5f,
                       (white.Uv.y + white.Uv.w) * 0.5f};
    UiMesh::State state;
    state.Texture = white.Atlas;
    mesh.Begin(state, world, alpha);
    // A selection is drawn in place of the caret and does not blink.
    if (selected) {
        const float x0 = a.x + CaretX(SelectionStart()) * scale, x1 = a.x + CaretX(SelectionEnd()) * scale;
        mesh.Quad({x0, y0, x1, y1}, uv, SelectionColor);
    } else if (caretOn) {
        const float x = a.x + CaretX(_caret) * scale;
        mesh.Quad({x - CaretWidth * 0.5f, y0, x + CaretWidth * 0.5f, y1}, uv, Color);
    }
}

}  // namespace Engine::Ui

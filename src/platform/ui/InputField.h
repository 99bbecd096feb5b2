#pragma once
// A one-line text field. A tap focuses it (the platform's text input starts, raising the
// on-screen keyboard on phones); typed text goes in at the caret, replacing the selection, as
// far as the character limit and the content filter allow; the caret keys move the caret (with
// shift they select), Enter submits and Escape (or the phone's back key) ends editing. The field
// shows its text in `TextComponent` (without markup) or, while empty, `Placeholder`, and draws
// the selection and a blinking caret over the text.
#include "platform/core/Event.h"
#include "platform/input/TextInput.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Ui {

class Text;

enum class InputContent { Standard, Integer, Decimal, Alphanumeric, Name };

class InputField final : public Graphic, public PointerHandler {
public:
    InputField() { Color = glm::vec4(0.2f, 0.45f, 0.95f, 1.0f); }  // the caret's colour

    Text* TextComponent = nullptr;
    Text* Placeholder = nullptr;
    int CharacterLimit = 0;  // characters (not bytes); 0: none
    InputContent Content = InputContent::Standard;
    // When set it decides alone which characters may go in.
    std::function<bool(char32_t)> Filter;
    bool Interactable = true;
    bool ReadOnly = false;
    glm::vec4 SelectionColor{0.55f, 0.7f, 1.0f, 0.45f};
    float CaretWidth = 3.0f;
    float CaretBlinkRate = 1.0f;  // blinks a second; 0: steady

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;   // Enter
    Event<const std::string&> OnEndEdit;  // focus left, by any way

    const std::string& GetText() const { return _text; }
    // Filtered and cut to the limit like typed text; raises OnValueChanged when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int Length() const;  // characters

    bool IsFocused() const { return _focused; }
    void Activate();
    void Deactivate();
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);  // drops the selection
    int SelectionStart() const { return std::min(_anchor, _caret); }
    int SelectionEnd() const { return std::max(_anchor, _caret); }
    void SelectAll();

    // What the keyboard does, callable directly (tests, scripts): the focused field also takes
    // TextInput's queue each frame.
    void Type(std::string_view utf8);
    void Press(TextKey key, bool shift = false);
    // Whether a character may go in under the content type or the filter, at a position of the
    // text it would be part of.
    bool Accepts(char32_t c, int position, std::u32string_view text) const;

    bool WantsPress() const override { return true; }
    void OnPointerClick(PointerEventData& e) override;
    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply(std::u32string text, int caret, bool notify);
    void Show();
    float CaretX(int position) const;  // in the text's rect, from its left edge
    int PositionAt(float x) const;

    std::string _text;
    std::u32string _chars;
    int _caret = 0;
    int _anchor = 0;
    bool _focused = false;
    float _blink = 0.0f;
    static inline InputField* s_focused = nullptr;
};

}  // namespace Engine::Ui

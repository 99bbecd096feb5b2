/*
 * Lays out development controls on a fixed grid. Section sizes a block for a number of rows, Cell
 * turns a row and an x offset into a rectangle inside it, and the control builders put their
 * graphics and component into such a cell. Positions hang from the section's top left corner, so y
 * runs negative downwards. Nothing checks that a row or width fits the section; callers choose
 * values that do.
 */
#include "hud/development/DevPanelLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::UI::Development {

using Runtime::UI::UiLook;
using Engine::Ui::RectTransform;

namespace {
// Section and Cell both count from this height, so the rows start right below the title bar.
constexpr float TitleHeight = 64.0f;
constexpr float Padding = 16.0f;
const glm::vec4 Ink{0.29f, 0.23f, 0.16f, 1.0f};

// A flat ink-coloured label without outline or shadow. It copies the parent's SizeDelta as its own
// size, so the parent needs a fixed size rather than stretched anchors.
Engine::Ui::Text& PlainLabel(RectTransform& parent, const std::string& name, const std::string& text, float size,
                             Engine::TextAlignX align = Engine::TextAlignX::Left) {
    auto& label = UiLook::AddLabel(parent, name, text, UiLook::TextWindowBody, parent.SizeDelta(), {0.0f, 0.0f});
    label.Color = Ink;
    label.OutlineWidth = 0.0f;
    label.ShadowColor = glm::vec4(0.0f);
    label.Settings.FontSize = size;
    label.Settings.AlignX = align;
    label.Settings.AlignY = Engine::TextAlignY::Middle;
    // Labels lie on top of their controls, and must not catch the press meant for the control
    // below.
    label.RaycastTarget = false;
    return label;
}
}  // namespace

RectTransform& DevPanelLook::Section(RectTransform& parent, const std::string& name, const std::string& title, int rows) {
    // Two rows give 64 + 2 * 96 + 16 = 272 units.
    const float height = TitleHeight + static_cast<float>(rows) * RowHeight + Padding;
    auto& section = UiLook::Rect(name, parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {Width, height}, {0.0f, 0.0f});
    UiLook::AddPanel(section, UiLook::PanelWindow);
    auto& bar = UiLook::Rect("Title", section, {0.0f, 1.0f}, {0.0f, 1.0f}, {Width - 2.0f * Padding, TitleHeight},
                             {Padding, -6.0f});
    PlainLabel(bar, "Text", title, 38.0f);
    return section;
}

RectTransform& DevPanelLook::Cell(RectTransform& section, const std::string& name, int row, float x, float width) {
    // Rows count from zero. Row 1 starts at -(64 + 96) - 6 = -166, and its cell is 96 - 12 = 84
    // high, which leaves 12 units between neighbouring rows.
    const float y = -(TitleHeight + static_cast<float>(row) * RowHeight) - 6.0f;
    return UiLook::Rect(name, section, {0.0f, 1.0f}, {0.0f, 1.0f}, {width, RowHeight - 12.0f}, {Padding + x, y});
}

Runtime::UI::UIButton& DevPanelLook::Button(RectTransform& section, const std::string& name, const std::string& text,
                                            int row, float x, float width) {
    // The button is a child of its cell and keeps the given name, so the cell takes a suffix to
    // tell the two apart in the hierarchy.
    auto& cell = Cell(section, name + "Cell", row, x, width);
    Runtime::UI::ButtonSpec spec;
    spec.Style = Runtime::UI::UIButton::ButtonStyle::Blue;
    spec.Size = cell.SizeDelta();
    spec.Text = text;
    return Runtime::UI::ButtonBuilder::Create(cell, name, spec);
}

Engine::Ui::InputField& DevPanelLook::Field(RectTransform& section, const std::string& name, const std::string& placeholder,
                                            int row, float x, float width) {
    auto& cell = Cell(section, name, row, x, width);
    UiLook::AddPanel(cell, UiLook::PanelInset);
    auto& text = PlainLabel(cell, "Text", "", 34.0f, Engine::TextAlignX::Center);
    auto& hint = PlainLabel(cell, "Placeholder", placeholder, 30.0f, Engine::TextAlignX::Center);
    // The hint shares the ink colour at 40 percent opacity, to tell it from typed text.
    hint.Color = {Ink.r, Ink.g, Ink.b, 0.4f};
    // The component sits on the cell itself, whose inset panel is the press area; the two labels
    // are handed over as its display parts.
    auto& input = cell.gameObject().AddComponent<Engine::Ui::InputField>();
    input.TextComponent = &text;
    input.Placeholder = &hint;
    return input;
}

Engine::Ui::Dropdown& DevPanelLook::Choice(RectTransform& section, const std::string& name, std::vector<std::string> options,
                                           int row, float x, float width) {
    auto& cell = Cell(section, name, row, x, width);
    UiLook::AddPanel(cell, UiLook::PanelInset);
    auto& caption = PlainLabel(cell, "Caption", "", 32.0f, Engine::TextAlignX::Center);
    auto& dropdown = cell.gameObject().AddComponent<Engine::Ui::Dropdown>();
    dropdown.CaptionText = &caption;
    dropdown.ItemHeight = 72.0f;
    dropdown.FontSize = 32.0f;
    // Options go in last, once the caption and the item sizes are set.
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

Engine::Ui::Toggle& DevPanelLook::Switch(RectTransform& section, const std::string& name, int row, float x) {
    auto& cell = Cell(section, name, row, x, 140.0f);
    UiLook::AddPanel(cell, UiLook::PanelInset);
    // Green while on; the knob slides to the right.
    auto& on = UiLook::Fill("On", cell, 6.0f);
    auto& onImage = UiLook::AddPanel(on, UiLook::PanelDark);
    onImage.Color = {0.3f, 0.75f, 0.3f, 1.0f};
    // The green fill covers most of the cell, so it lets presses through to the cell that carries
    // the toggle.
    onImage.RaycastTarget = false;
    auto& knob = UiLook::Rect("Knob", cell, {0.5f, 0.5f}, {60.0f, 60.0f}, {-32.0f, 0.0f});
    UiLook::AddPanel(knob, UiLook::Badge).RaycastTarget = false;
    auto& toggle = cell.gameObject().AddComponent<Engine::Ui::Toggle>();
    toggle.Knob = &knob;
    // The off position equals the place the knob was built at. In a cell 140 wide, a knob of 60
    // shifted by 32 ends at 62 of 70 from the centre, leaving 8 units at either side.
    toggle.OffPosition = {-32.0f, 0.0f};
    toggle.OnPosition = {32.0f, 0.0f};
    toggle.Graphic = &onImage;
    return toggle;
}

Engine::Ui::Slider& DevPanelLook::Slide(RectTransform& section, const std::string& name, int row, float x, float width,
                                        float min, float max) {
    auto& cell = Cell(section, name, row, x, width);
    auto& track = UiLook::Rect("Track", cell, {0.5f, 0.5f}, {width, 18.0f});
    UiLook::AddPanel(track, UiLook::PanelInset).RaycastTarget = false;
    // Starts with no width and is anchored to the track's left end, so widening it grows to the
    // right.
    auto& fill = UiLook::Rect("Fill", track, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 18.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(fill, UiLook::PanelDark).RaycastTarget = false;
    auto& handle = UiLook::Rect("Handle", cell, {0.0f, 0.5f}, {56.0f, 56.0f});
    UiLook::AddPanel(handle, UiLook::Badge).RaycastTarget = false;
    // The whole cell takes the finger.
    UiLook::AddPanel(cell, UiLook::PanelInset).Color = glm::vec4(1.0f, 1.0f, 1.0f, 0.01f);
    // Range and parts are set here, but no value is: the calling panel has to set the starting
    // one.
    auto& slider = cell.gameObject().AddComponent<Engine::Ui::Slider>();
    slider.Min = min;
    slider.Max = max;
    slider.FillRect = &fill;
    slider.HandleRect = &handle;
    return slider;
}

Engine::Ui::Text& DevPanelLook::Label(RectTransform& section, const std::string& name, const std::string& text, int row,
                                      float x, float width) {
    auto& cell = Cell(section, name, row, x, width);
    // Returns the text inside the cell, so a panel can keep it and change the wording later.
    return PlainLabel(cell, "Text", text, 32.0f);
}

}  // namespace Game::Runtime::Gameplay::UI::Development

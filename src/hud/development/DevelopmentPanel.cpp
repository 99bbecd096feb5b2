/*
 * Builds the development screen, collects its panels and slides the column in and out. Build
 * creates the opener, the scrolling column and the nine panels stacked in it; InjectDependencies
 * then binds the two buttons, gathers the panels again from the hierarchy and initialises them.
 * Opening and closing tween the column to the same x of 0 and differ in the pivot, which decides
 * whether the column lies on the screen or beside it. One tween handle is shared by both
 * directions.
 */
#include "hud/development/DevelopmentPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"
#include "ui/buttons/ButtonBuilder.h"
#include "hud/development/AchievementsDevPanel.h"
#include "hud/development/AdDevPanel.h"
#include "hud/development/DevPanelLook.h"
#include "hud/development/LeaderboardDevPanel.h"
#include "hud/development/LevelDevPanel.h"
#include "hud/development/NitroDevPanel.h"
#include "hud/development/QuestDevPanel.h"
#include "hud/development/SwitchSkinDevPanel.h"
#include "hud/development/TapButton.h"
#include "hud/development/TimeWarpDev.h"
#include "hud/development/TrainControlDevPanel.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::UI::Development {

using Runtime::UI::UiLook;

namespace {
constexpr float Gap = 12.0f;
// 1000 + 2 * 12 = 1024, a gap on either side of a section.
constexpr float ColumnWidth = DevPanelLook::Width + 2.0f * Gap;
}  // namespace

DevelopmentPanel& DevelopmentPanel::Build(Engine::Ui::RectTransform& parent) {
    UiLook::Install();
    auto& root = UiLook::Fill("DevelopmentPanel", parent);
    auto& screen = root.gameObject().AddComponent<DevelopmentPanel>();

    // The opener: a small tag at the top of the screen.
    auto& opener = UiLook::Rect("OpenButton", root, {0.5f, 1.0f}, {150.0f, 64.0f}, {0.0f, -40.0f});
    UiLook::AddPanel(opener, UiLook::PanelDark);
    UiLook::AddLabel(opener, "Text", "DEV", UiLook::TextHudLabel, {150.0f, 64.0f}).RaycastTarget = false;
    screen._openButton = &opener.gameObject().AddComponent<TapButton>();

    // The column sits just left of the screen (pivot at its right edge) until opened.
    auto& column = UiLook::Rect("Container", root, {0.0f, 0.5f}, {1.0f, 0.5f}, {ColumnWidth, 1800.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(column, UiLook::PanelDark);
    screen._container = &column;
    Runtime::UI::ButtonSpec close;
    close.Style = Runtime::UI::UIButton::ButtonStyle::Red;
    close.Size = {110.0f, 110.0f};
    close.Anchor = {1.0f, 1.0f};
    close.Position = {-70.0f, -66.0f};
    close.Icon = "ui/icon_close";
    close.IconSize = 70.0f;

    // The viewport is 140 shorter than the column and moved down by 70, so its bottom edges meet
    // and the top 140 units stay free for the close button.
    auto& viewport = UiLook::Rect("Viewport", column, {0.5f, 0.5f}, {ColumnWidth, 1800.0f - 140.0f}, {0.0f, -70.0f});
    viewport.gameObject().AddComponent<Engine::Ui::RectMask>();
    auto& content = UiLook::Rect("Content", viewport, {0.5f, 1.0f}, {0.5f, 1.0f}, {ColumnWidth, 100.0f}, {0.0f, 0.0f});
    auto& scroll = viewport.gameObject().AddComponent<Engine::Ui::ScrollRect>();
    scroll.Content = &content;
    scroll.Horizontal = false;
    scroll.Vertical = true;

    // Running top edge of the next panel, negative downwards. A one-row section is 176 high, so
    // after it y goes from -12 to -12 - (176 + 12) = -200.
    float y = -Gap;
    auto place = [&](Engine::Component& panel) {
        auto* rect = panel.gameObject().GetComponent<Engine::Ui::RectTransform>();
        rect->SetAnchoredPosition({Gap, y});
        y -= rect->SizeDelta().y + Gap;
        // Component and IDevPanel are separate bases of a panel, so getting from one to the other
        // takes a dynamic_cast.
        screen._panels.push_back(dynamic_cast<IDevPanel*>(&panel));
    };
    place(LevelDevPanel::Build(content));
    place(QuestDevPanel::Build(content));
    place(NitroDevPanel::Build(content));
    place(SwitchSkinDevPanel::Build(content));
    place(TrainControlDevPanel::Build(content));
    place(TimeWarpDev::Build(content));
    place(LeaderboardDevPanel::Build(content));
    place(AchievementsDevPanel::Build(content));
    place(AdDevPanel::Build(content));
    // By now -y is the height of all the panels with their gaps, the last one included; the scroll
    // range follows from it.
    content.SetSizeDelta({content.SizeDelta().x, -y});
    screen._closeButton = &Runtime::UI::ButtonBuilder::Create(column, "CloseButton", close);
    return screen;
}

void DevelopmentPanel::InjectDependencies(Engine::Di::Container& container) {
    _bindings.Clear();
    if (_openButton) _bindings += _openButton->OpenEvent.Subscribe([this] { OpenPanel(); });
    if (_closeButton) _bindings += _closeButton->PressButtonEvent.Subscribe([this] { ClosePanel(); });
    // The list has to be complete before the loop below, as only listed panels get their Init.
    InitAllPanels();
    for (auto* panel : _panels) panel->Init(container);
}

void DevelopmentPanel::InitAllPanels() {
    // Build has already listed the panels; without the clear each would be initialised and opened
    // twice.
    _panels.clear();
    for (auto* component : gameObject().GetComponentsInChildren<Engine::Component>(true))
        if (auto* panel = dynamic_cast<IDevPanel*>(component)) _panels.push_back(panel);
}

void DevelopmentPanel::OpenPanel() {
    if (!_container) return;
    _isOpen = true;
    // The column is anchored to the screen's left edge. With the pivot on its own left side, x = 0
    // places it fully inside the screen.
    _container->SetPivot({0.0f, _container->Pivot().y});
    for (auto* panel : _panels) panel->OnOpen();
    // A slide still running from a quick close would pull on the same position.
    if (_slide) _slide->Kill(false);
    _slide = Engine::Ui::UiTweens::AnchorPosX(*_container, 0.0f, SlideSeconds);
}

void DevelopmentPanel::ClosePanel() {
    if (!_container) return;
    _isOpen = false;
    // With the pivot on the right side, the same x = 0 leaves the column just outside the screen.
    _container->SetPivot({1.0f, _container->Pivot().y});
    if (_slide) _slide->Kill(false);
    // The finish listener holds a raw pointer, so this handle tells it whether the column's object
    // still exists.
    Engine::Handle<Engine::GameObject> column(_container->gameObject());
    auto* container = _container;
    _slide = Engine::Ui::UiTweens::AnchorPosX(*_container, 0.0f, SlideSeconds);
    _slide->AddFinishListener([column, container](bool) {
        if (column) container->SetAnchoredPosition({0.0f, 0.0f});
    });
}

void DevelopmentPanel::OnDestroy() {
    _bindings.Clear();
    // A running slide would go on moving a column that is going away with the screen.
    if (_slide) _slide->Kill(false);
}

}  // namespace Game::Runtime::Gameplay::UI::Development

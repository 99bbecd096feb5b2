/*
 * Builds the five progress pictures shown while an incident is played and registers each as a
 * named template. Each builder puts a view component on the root, calls Frame for the shared panel
 * and title, then adds flat shapes and stores pointers to the changing ones in the view. The
 * builders set only the starting look; moving, filling or switching is left to the view. Shapes
 * added later are meant to lie over earlier ones, so the order of the calls matters.
 */
#include "quests/events/CutsceneProgressViewModels.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quests/events/BaseCutsceneProgressView.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::Quests {

namespace {

using Engine::Ui::Image;
using Engine::Ui::RectTransform;
using Runtime::UI::UiLook;
using glm::vec2;
using glm::vec4;

// Frame's picture area is 540 by 280 and starts 20 above the bottom edge, so it ends at 300 and
// leaves the upper 100 for the title.
constexpr vec2 PanelSize{580.0f, 400.0f};

// The panel every picture shares: a dark plate with its title on top.
RectTransform& Frame(Engine::GameObject& root, BaseCutsceneProgressView& view) {
    // The view has to exist before this call, because the title label is stored in it. The title
    // starts empty and is set later through the view.
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(PanelSize);
    UiLook::AddPanel(rect, UiLook::PanelDark).RaycastTarget = false;
    view._titleText = &UiLook::AddLabel(rect, "Title", "", UiLook::TextWindowTitle, {540.0f, 80.0f}, {0.0f, -16.0f},
                                        {0.5f, 1.0f});
    auto& picture = UiLook::Rect("Picture", rect, {0.5f, 0.0f}, {0.5f, 0.0f}, {540.0f, 280.0f}, {0.0f, 20.0f});
    return picture;
}

// Pointer hits are switched off on every shape so the picture does not catch taps meant for the
// game.
Image& Shape(RectTransform& parent, const char* name, const char* sprite, vec2 size, vec2 at, vec4 tint,
             vec2 anchor = {0.5f, 0.5f}) {
    auto& rect = UiLook::Rect(name, parent, anchor, size, at);
    auto& image = UiLook::AddPanel(rect, sprite, tint);
    image.RaycastTarget = false;
    return image;
}

void BuildFire(Engine::GameObject& root) {
    auto& view = root.AddComponent<CutsceneFireProgressView>();
    auto& picture = Frame(root, view);
    Shape(picture, "Building", "white", {300.0f, 150.0f}, {0.0f, -50.0f}, {0.55f, 0.45f, 0.4f, 1.0f});
    // Gives x of -90, 0 and 90. With a width of 60 the windows reach 120 to each side, inside the
    // building's 150.
    for (int i = 0; i < 3; ++i)
        Shape(picture, "Window", "white", {60.0f, 50.0f}, {-90.0f + i * 90.0f, -40.0f}, {0.25f, 0.22f, 0.25f, 1.0f});
    auto& fire = Shape(picture, "Fire", "circle", {230.0f, 230.0f}, {0.0f, 20.0f}, {1.0f, 0.45f, 0.1f, 1.0f});
    // A filled image can show just a part of itself, here cut along the vertical, so the view can
    // change how much fire is left.
    fire.Type = Engine::Ui::ImageType::Filled;
    fire.Fill = Engine::Ui::FillMethod::Vertical;
    view._fireImage = &fire;
    auto& tick = UiLook::Rect("Completed", picture, {0.5f, 0.5f}, {170.0f, 170.0f}, {0.0f, 20.0f});
    view._completedIcon = &UiLook::AddIcon(tick, 7, {0.35f, 0.95f, 0.4f, 1.0f});
    view._completedIcon->RaycastTarget = false;
    // The tick starts switched off, so the picture opens without the completed mark.
    tick.gameObject().SetActive(false);
}

void BuildElectric(Engine::GameObject& root) {
    auto& view = root.AddComponent<CutsceneElectricProgressView>();
    auto& picture = Frame(root, view);
    Shape(picture, "Wire", "white", {500.0f, 8.0f}, {0.0f, 60.0f}, {0.15f, 0.15f, 0.18f, 1.0f});
    for (int i = 0; i < CutsceneProgressViewModels::LightsCount; ++i) {
        // Five lights land at -200 to 200 in steps of 100, 10 apart at a width of 90. A sixth
        // would be centred at 300, outside the picture's half width of 270.
        const float x = -200.0f + i * 100.0f;
        auto& bulb = UiLook::Rect("Light" + std::to_string(i + 1), picture, {0.5f, 0.5f}, {90.0f, 120.0f}, {x, 0.0f});
        Shape(bulb, "Cap", "white", {36.0f, 30.0f}, {0.0f, 45.0f}, {0.45f, 0.45f, 0.5f, 1.0f});
        auto& off = Shape(bulb, "Off", "circle", {80.0f, 80.0f}, {0.0f, -5.0f}, {0.35f, 0.37f, 0.42f, 1.0f});
        // Slightly larger than the grey disc (86 against 80), so a lit bulb hides the dark one
        // completely.
        auto& on = Shape(bulb, "On", "circle", {86.0f, 86.0f}, {0.0f, -5.0f}, {1.0f, 0.88f, 0.25f, 1.0f});
        view._lights.push_back(CutsceneElectricProgressView::LightView{&on, &off});
    }
}

void BuildThief(Engine::GameObject& root) {
    auto& view = root.AddComponent<CutsceneThiefProgressView>();
    auto& picture = Frame(root, view);
    auto& cuffs = UiLook::Rect("Handcuffs", picture, {0.5f, 0.5f}, {400.0f, 220.0f}, {0.0f, 0.0f});
    view._handcuffRoot = &cuffs.transform();
    Shape(cuffs, "Chain", "white", {90.0f, 16.0f}, {0.0f, 30.0f}, {0.7f, 0.72f, 0.78f, 1.0f});
    for (int side = 0; side < 2; ++side) {
        // At 105 from the middle, a ring of 140 begins at 35 and overlaps the chain, which ends at
        // 45, so the cuffs look joined.
        const float x = side == 0 ? -105.0f : 105.0f;
        // Each half turns about its hinge at the chain.
        auto& hinge = UiLook::Rect(side == 0 ? "LeftHinge" : "RightHinge", cuffs, {0.5f, 0.5f}, {0.5f, 1.0f},
                                   {140.0f, 170.0f}, {x, 60.0f});
        // The hinge rect hangs from its top edge, which puts the ring's centre 105 below the
        // turning point.
        Shape(hinge, "Ring", "circle", {140.0f, 140.0f}, {0.0f, -20.0f}, {0.75f, 0.78f, 0.85f, 1.0f}, {0.5f, 0.5f});
        // The opening is a dark disc on top of the ring, not a real gap; it leaves a rim of 27.
        Shape(hinge, "Hole", "circle", {86.0f, 86.0f}, {0.0f, -20.0f}, {0.16f, 0.17f, 0.22f, 1.0f}, {0.5f, 0.5f});
        (side == 0 ? view._leftHandcuffPart : view._rightHandcuffPart).View = &hinge;
    }
}

void BuildInjury(Engine::GameObject& root) {
    auto& view = root.AddComponent<CutsceneStationInjuryProgressView>();
    auto& picture = Frame(root, view);
    Shape(picture, "Leg", "panel_rounded", {440.0f, 120.0f}, {0.0f, 0.0f}, {0.96f, 0.76f, 0.6f, 1.0f});
    for (int i = 0; i < CutsceneProgressViewModels::BandageLinesCount; ++i) {
        // Four strips at -150, -50, 50 and 150 stay within the leg, which reaches 220 to each
        // side.
        const float x = -150.0f + i * 100.0f;
        // The reddish strip has the same place and size as the bandage and shows wherever that is
        // not yet filled.
        Shape(picture, "BandageBack", "white", {80.0f, 140.0f}, {x, 0.0f}, {0.85f, 0.55f, 0.5f, 1.0f});
        auto& line = Shape(picture, ("Bandage" + std::to_string(i + 1)).c_str(), "white", {80.0f, 140.0f}, {x, 0.0f},
                           {0.98f, 0.98f, 0.96f, 1.0f});
        line.Type = Engine::Ui::ImageType::Filled;
        line.Fill = Engine::Ui::FillMethod::Horizontal;
        view._bandageLines.push_back(&line);
    }
    auto& cross = UiLook::Rect("Cross", picture, {0.5f, 1.0f}, {70.0f, 70.0f}, {230.0f, -10.0f});
    Shape(cross, "H", "white", {60.0f, 18.0f}, {0, 0}, {0.9f, 0.2f, 0.2f, 1.0f});
    Shape(cross, "V", "white", {18.0f, 60.0f}, {0, 0}, {0.9f, 0.2f, 0.2f, 1.0f});
}

void BuildCrane(Engine::GameObject& root) {
    auto& view = root.AddComponent<CutsceneCraneProgressView>();
    auto& picture = Frame(root, view);
    Shape(picture, "Ground", "white", {520.0f, 12.0f}, {0.0f, -90.0f}, {0.45f, 0.35f, 0.25f, 1.0f});
    Shape(picture, "Site", "white", {110.0f, 150.0f}, {210.0f, -20.0f}, {0.95f, 0.7f, 0.2f, 1.0f});
    Shape(picture, "Rope", "white", {520.0f, 6.0f}, {0.0f, 90.0f}, {0.3f, 0.3f, 0.32f, 1.0f});
    // Of these shapes only the crate goes to the view; ground, site and rope are fixed scenery.
    auto& crate = UiLook::Rect("Cargo", picture, {0.5f, 0.5f}, {120.0f, 100.0f}, {-200.0f, 20.0f});
    UiLook::AddPanel(crate, "white", {0.62f, 0.43f, 0.25f, 1.0f}).RaycastTarget = false;
    Shape(crate, "Band", "white", {120.0f, 16.0f}, {0.0f, 0.0f}, {0.45f, 0.3f, 0.16f, 1.0f});
    view._bg = &crate;
}

}  // namespace

// Each name is both the library key and the template's own name, so the two arguments must stay
// equal.
void CutsceneProgressViewModels::Register(Engine::TemplateLibrary& library) {
    library.Add(FireName, Engine::ObjectTemplate(FireName, &BuildFire));
    library.Add(ElectricName, Engine::ObjectTemplate(ElectricName, &BuildElectric));
    library.Add(ThiefName, Engine::ObjectTemplate(ThiefName, &BuildThief));
    library.Add(InjuryName, Engine::ObjectTemplate(InjuryName, &BuildInjury));
    library.Add(CraneName, Engine::ObjectTemplate(CraneName, &BuildCrane));
}

}  // namespace Game::Runtime::Gameplay::Quests

/*
 * Builds one entry of the locations map in code, then paints its picture and connecting line for
 * the location it is given. BuildEntry makes the whole tree and hands the view and the card's
 * widget pointers to the parts they change later. Bind passes the data on to the widget and resets
 * the line, so HideStroke and FlipX have to be called after it. An entry can be bound again and
 * again for different locations.
 */
#include "hud/LocationMapItemView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/buttons/ButtonBuilder.h"
#include "hud/LocationMapItemWidget.h"
#include "ui/look/UiLook.h"

#include <array>

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {

// The card's widget greys its train and icons with the same values from a constant of its own;
// change both together or the picture and the card drift apart.
constexpr glm::vec4 kGrey{0.62f, 0.64f, 0.68f, 1.0f};

// The picture's ground colour of each location, until location previews are drawn.
glm::vec4 GroundOf(Data::LocationID id) {
    // Indexed by the number behind the id: 0 to 10 pick their own row. Anything outside, such as
    // 11 or a negative value that turns huge in the cast to size_t, falls back to the first
    // colour.
    static const std::array<glm::vec4, 11> colours{{
        {0.45f, 0.74f, 0.36f, 1.0f}, {0.93f, 0.78f, 0.45f, 1.0f}, {0.62f, 0.66f, 0.74f, 1.0f}, {0.33f, 0.72f, 0.86f, 1.0f},
        {0.76f, 0.55f, 0.42f, 1.0f}, {0.86f, 0.42f, 0.38f, 1.0f}, {0.56f, 0.78f, 0.62f, 1.0f}, {0.46f, 0.62f, 0.32f, 1.0f},
        {0.78f, 0.6f, 0.9f, 1.0f},   {0.3f, 0.62f, 0.42f, 1.0f},  {0.95f, 0.68f, 0.3f, 1.0f},
    }};
    const auto index = static_cast<size_t>(id);
    return index < colours.size() ? colours[index] : colours[0];
}

}  // namespace

// The name given here is the template's; BuildEntry renames the object it fills.
Engine::ObjectTemplate LocationMapItemView::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& rootObject) { BuildEntry(rootObject); });
}

void LocationMapItemView::BuildEntry(Engine::GameObject& rootObject) {
    UiLook::Install();
    rootObject.SetName("LocationMapItemView");
    auto& root = rootObject.AddComponent<RectTransform>();
    // Anchored at the parent's bottom middle and pivoted at its own centre, so the position the
    // screen sets later is the height of the entry's centre above the bottom of the list.
    root.SetAnchor({0.5f, 0.0f}, {0.5f, 0.5f});
    root.SetSizeDelta({460.0f, 300.0f});
    root.SetAnchoredPosition({0.0f, 0.0f});

    // The line down to the entry before, drawn under the card.
    // Odd entries stand on the right: their line runs down-left; mirrored for the even ones.
    auto& strokeRoot = UiLook::Rect("Stroke", root, {0.5f, 0.5f}, {10.0f, 10.0f});
    // Pivoted at its left end, so the line turns about the entry's centre. At -135 degrees its 566
    // units reach about 400 to the left and 400 down (566 x 0.707).
    auto& strokeRect = UiLook::Rect("Line", strokeRoot, {0.5f, 0.5f}, {0.0f, 0.5f}, {566.0f, 18.0f}, {0.0f, 0.0f});
    strokeRect.transform().SetLocalEulerAngles({0.0f, 0.0f, -135.0f});
    auto& stroke = UiLook::AddPanel(strokeRect, UiLook::PanelDark, {1.0f, 1.0f, 1.0f, 0.9f});
    stroke.RaycastTarget = false;

    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Simple;
    spec.Size = {420.0f, 280.0f};
    auto& button = ButtonBuilder::Create(root, "Card", spec);
    auto& card = *button.gameObject().GetComponent<RectTransform>();
    // The card is an ordinary button whose face is swapped for the window panel, so the whole card
    // takes the press. The pictures laid on it have RaycastTarget off to let presses through to
    // it.
    if (auto* face = button.gameObject().GetComponent<Engine::Ui::Image>()) {
        face->SetSprite(UiLook::Sprite(UiLook::PanelWindow));
        face->Type = Engine::Ui::ImageType::Sliced;
    }
    auto& preview = UiLook::Rect("Preview", card, {0.5f, 1.0f}, {0.5f, 1.0f}, {380.0f, 150.0f}, {0.0f, -20.0f});
    auto& previewImage = UiLook::AddPanel(preview, UiLook::PanelInset);
    previewImage.RaycastTarget = false;
    // The name over the upper part of the picture, the location's train on its rails below it.
    auto& name = UiLook::AddLabel(preview, "Name", "", UiLook::TextWindowTitle, {360.0f, 76.0f}, {0.0f, 18.0f});
    // A long name shrinks to fit its box; the cap at the look's own size keeps a short one from
    // growing beyond it.
    name.Settings.AutoSize = true;
    name.Settings.MaxSize = UiLook::Look(UiLook::TextWindowTitle).Size;
    auto& trainRect = UiLook::Rect("Train", preview, {0.5f, 0.0f}, {0.5f, 0.0f}, {84.0f, 52.0f}, {0.0f, 0.0f});
    auto& train = trainRect.gameObject().AddComponent<Engine::Ui::Image>();
    train.PreserveAspect = true;
    train.RaycastTarget = false;
    // Hidden until the widget's Bind is given a train icon, so no empty image shows.
    trainRect.gameObject().SetActive(false);

    // The row under the picture: the level it needs on a star, its coins, its coin multiplier.
    auto& starRect = UiLook::Rect("Star", card, {0.0f, 0.0f}, {0.5f, 0.5f}, {72.0f, 72.0f}, {62.0f, 62.0f});
    auto& starImage = UiLook::AddIcon(starRect, 3);
    starImage.RaycastTarget = false;
    auto& stars = UiLook::AddLabel(starRect, "StarCount", "0", UiLook::TextBadge, {60.0f, 50.0f}, {0.0f, -4.0f});
    auto& coinRect = UiLook::Rect("Coin", card, {0.0f, 0.0f}, {0.5f, 0.5f}, {52.0f, 52.0f}, {134.0f, 62.0f});
    auto& coinImage = UiLook::AddIcon(coinRect, 0);
    coinImage.RaycastTarget = false;
    auto& coinsRect = UiLook::Rect("CoinsRow", card, {0.0f, 0.0f}, {0.0f, 0.5f}, {130.0f, 56.0f}, {166.0f, 62.0f});
    auto& coins = UiLook::AddLabel(coinsRect, "Coins", "0", UiLook::TextWindowBody, {130.0f, 56.0f});
    auto& multiplierRect = UiLook::Rect("MultiplierPill", card, {1.0f, 0.0f}, {1.0f, 0.5f}, {100.0f, 60.0f}, {-24.0f, 62.0f});
    UiLook::AddPanel(multiplierRect, UiLook::PanelDark).RaycastTarget = false;
    auto& multiplier = UiLook::AddLabel(multiplierRect, "Multiplier", "X1", UiLook::TextHudLabel, {96.0f, 56.0f});
    auto& current = UiLook::Rect("CurrentLabel", root, {0.5f, 1.0f}, {300.0f, 64.0f}, {0.0f, 10.0f});
    UiLook::AddPanel(current, UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Green))).RaycastTarget = false;
    auto& here = UiLook::AddLabel(current, "YouAreHere", "", UiLook::TextHudLabel, {290.0f, 58.0f});
    auto& finished = UiLook::Rect("Finished", root, {1.0f, 1.0f}, {86.0f, 86.0f}, {-6.0f, -6.0f});
    UiLook::AddIcon(finished, 7).RaycastTarget = false;

    // The view sits on the entry's root and the widget on the button inside it. The widget's show
    // animation therefore scales and fades the card alone, while the line, the current label and
    // the finished mark, which hang from the root, stay as they are.
    auto& view = root.gameObject().AddComponent<LocationMapItemView>();
    view._locationPreview = &previewImage;
    view._stroke = &stroke;
    auto& widget = button.gameObject().AddComponent<LocationMapItemWidget>();
    widget._canvasGroup = &button.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    widget._name = &name;
    widget._train = &train;
    widget._starCount = &stars;
    widget._coinsText = &coins;
    widget._multiplierText = &multiplier;
    widget._currentLabel = &current.gameObject();
    widget._finishedState = &finished.gameObject();
    widget._button = &button;
    widget._youAreHereText = &here;
    widget._moneyIcon = &coinRect.gameObject();
    // The star and the coin turn grey together with the card when the location is not shown yet.
    widget._stateImages = {&starImage, &coinImage};
    view._widget = &widget;
    current.gameObject().SetActive(false);
    finished.gameObject().SetActive(false);
}

void LocationMapItemView::Bind(const LocationScrollItemData& data) {
    if (_widget) _widget->Bind(data);
    if (_locationPreview) {
        if (data.Preview) _locationPreview->SetSprite(data.Preview);
        // A drawn preview shows as it is; without one the card takes the location's ground colour.
        _locationPreview->Color = !data.IsShown ? kGrey : data.Preview ? glm::vec4(1.0f) : GroundOf(data.ID);
    }
    if (_stroke) {
        // Undoes an earlier HideStroke or FlipX, as the same entry may have stood at another place
        // in the list before.
        _stroke->gameObject().SetActive(true);
        if (_stroke->transform().Parent()) _stroke->transform().Parent()->SetLocalScale(glm::vec3(1.0f));
        _stroke->Color = data.IsShown ? glm::vec4(1.0f, 1.0f, 1.0f, 0.9f) : glm::vec4(0.7f, 0.72f, 0.76f, 0.8f);
    }
}

void LocationMapItemView::HideStroke() {
    if (_stroke) _stroke->gameObject().SetActive(false);
}

// Mirrors the line's parent, not the line itself, which is already rotated: a flip of its own x
// axis would act along the line instead of across the entry. The down-left line then runs
// down-right.
void LocationMapItemView::FlipX() {
    if (_stroke && _stroke->transform().Parent()) _stroke->transform().Parent()->SetLocalScale({-1.0f, 1.0f, 1.0f});
}

}  // namespace Game::Runtime::UI

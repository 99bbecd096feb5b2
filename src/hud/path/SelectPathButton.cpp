/*
 * Paints the eight compass arrows and builds, fills and animates one way button of the junction
 * choice. Create lays out the parts and wires their pointers, then Init loads the data for a way
 * and may run again on the same button when that data changes. A press goes from the inner
 * UIButton through Click to SelectButtonEvent, carrying the data of the latest Init. The quest
 * mark and its glow run on endless tweens, which end when the button is disabled.
 */
#include "hud/path/SelectPathButton.h"

#include "platform/core/GameObject.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/look/UiPainter.h"
#include "world/audio/AudioManager.h"

#include <cmath>

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;
using Gameplay::World::PathDirectionType;
using Util::Extensions::UIExtensions;

namespace {

constexpr glm::vec2 kButtonSize{300.0f, 230.0f};
constexpr float kArrowY = 35.0f;

// The eight arrows, one per compass way, in the sprite order of the button: a fat white arrow
// with a dark rim, pointing up for north, turned for the others (screen y runs down).
const std::array<std::string, 8>& ArrowSprites() {
    // The static initializer runs once, on first use, so the painter is registered once however
    // many buttons are made. Names are ready at once, even while the pixels are still unpainted.
    static const std::array<std::string, 8> names = [] {
        std::array<std::string, 8> out;
        // Degrees clockwise from north on the screen for East, North, West, South, NE, SE, SW, NW.
        constexpr std::array<float, 8> turns{90.0f, 0.0f, 270.0f, 180.0f, 45.0f, 135.0f, 225.0f, 315.0f};
        // These names, the turns above and SpriteIndex share one order; changing one alone would
        // show an arrow pointing the wrong way.
        constexpr std::array<const char*, 8> suffix{"east", "north", "west", "south", "north_east", "south_east",
                                                    "south_west", "north_west"};
        for (size_t k = 0; k < 8; ++k) out[k] = std::string("ui/path_arrow_") + suffix[k];
        // Painted from constants alone, so the pixels can wait for the first frame drawn.
        Engine::SpriteAtlas::Default().AddPainted([out, turns] {
            for (size_t k = 0; k < 8; ++k) {
                // Converts degrees to radians: 90 for east becomes about 1.571.
                const float a = turns[k] * 0.01745329f;
                const glm::vec2 c(48.0f, 48.0f);
                auto turn = [a, c](glm::vec2 p) {
                    // Turn the sample point back, so the up-pointing arrow appears turned by a.
                    const glm::vec2 d = p - c;
                    // For east the cosine is 0 and the sine 1, so the sample at (88, 48) has d =
                    // (40, 0) and maps to (48, 8), the tip of the upright arrow. The tip therefore
                    // shows at the right edge.
                    return c + glm::vec2(d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a));
                };
                auto arrow = [turn](glm::vec2 p) {
                    return UiPainter::Polygon(turn(p), {{48.0f, 8.0f}, {84.0f, 46.0f}, {60.0f, 46.0f}, {60.0f, 86.0f},
                                                        {36.0f, 86.0f}, {36.0f, 46.0f}, {12.0f, 46.0f}});
                };
                UiPainter painter(96, 96);
                // The layers go on back to front: a soft shadow 3 pixels lower, the dark rim, then
                // the white arrow. Subtracting from the shape's distance grows it, so the rim
                // reaches 3.5 pixels past the white.
                painter.Fill([&](glm::vec2 p) { return arrow(p - glm::vec2(0.0f, 3.0f)) - 3.0f; }, glm::vec4(0.0f, 0.0f, 0.0f, 0.25f));
                painter.Fill([&](glm::vec2 p) { return arrow(p) - 3.5f; }, glm::vec4(0.08f, 0.2f, 0.42f, 1.0f));
                painter.Fill(arrow, glm::vec4(1.0f));
                Engine::SpriteAtlas::Default().Add(painter.Finish(), out[k]);
            }
        });
        return out;
    }();
    return names;
}

}  // namespace

// The result stays within 0 to 7 for every input, which lets callers index the eight names without
// a check. The cases map by name, so the enum's own numbering does not matter.
int SelectPathButton::SpriteIndex(PathDirectionType direction) {
    switch (direction) {
        case PathDirectionType::East: return 0;
        case PathDirectionType::South: return 3;
        case PathDirectionType::West: return 2;
        case PathDirectionType::North: return 1;
        case PathDirectionType::NorthEast: return 4;
        case PathDirectionType::SouthEast: return 5;
        case PathDirectionType::SouthWest: return 6;
        default: return 7;
    }
}

const std::string& SelectPathButton::ArrowSprite(PathDirectionType direction) {
    return ArrowSprites()[static_cast<size_t>(SpriteIndex(direction))];
}

SelectPathButton& SelectPathButton::Create(RectTransform& parent) {
    UiLook::Install();
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Blue;
    spec.Size = kButtonSize;
    auto& uiButton = ButtonBuilder::Create(parent, "SelectPathButton", spec);
    auto& rect = *uiButton.gameObject().GetComponent<RectTransform>();

    // The glow behind the button while its way leads to the quest.
    auto& glow = UiLook::Rect("QuestState", rect, {0.5f, 0.5f}, kButtonSize + glm::vec2(60.0f));
    auto& glowImage = UiLook::AddPanel(glow, UiLook::PanelDark, {1.0f, 0.86f, 0.25f, 0.5f});
    glowImage.RaycastTarget = false;
    // Puts the glow ahead of its siblings so that they draw over it.
    glow.transform().SetAsFirstSibling();

    auto& arrow = UiLook::Rect("DirectionArrow", rect, {0.5f, 0.5f}, {120.0f, 120.0f}, {-75.0f, kArrowY});
    // Index 1 is north, a placeholder until Init sets the real direction.
    auto& arrowImage = UiLook::AddIcon(arrow, ArrowSprites()[1]);
    arrowImage.RaycastTarget = false;

    auto& counter = UiLook::Rect("Counter", rect, {0.5f, 0.5f}, {130.0f, 86.0f}, {72.0f, kArrowY});
    UiLook::AddPanel(counter, UiLook::PanelDark).RaycastTarget = false;
    auto& person = UiLook::Rect("Icon", counter, {0.0f, 0.5f}, {54.0f, 54.0f}, {30.0f, 0.0f});
    UiLook::AddIcon(person, 1).RaycastTarget = false;
    auto& count = UiLook::AddLabel(counter, "InCounter", "0", UiLook::TextHudValue, {76.0f, 76.0f}, {24.0f, 0.0f});
    count.Settings.AutoSize = true;
    count.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;

    auto& nameRoot = UiLook::Rect("NextStationName", rect, {0.5f, 0.0f}, {0.5f, 0.0f}, {kButtonSize.x - 24.0f, 50.0f},
                                  {0.0f, 22.0f});
    UiLook::AddPanel(nameRoot, UiLook::PanelDark).RaycastTarget = false;
    auto& name = UiLook::AddLabel(nameRoot, "Text", "", UiLook::TextHudLabel, {kButtonSize.x - 40.0f, 70.0f});
    name.Settings.AutoSize = true;
    name.Settings.MaxSize = UiLook::Look(UiLook::TextHudLabel).Size;
    // The name label is stretched over its box instead of keeping its own size, so it follows the
    // height that Init picks. The box is 276 wide, which leaves 260 for the text; a height of 50
    // leaves 44 and a height of 75 leaves 69.
    auto& nameFill = *name.gameObject().GetComponent<RectTransform>();
    nameFill.SetAnchorMin({0.0f, 0.0f});
    nameFill.SetAnchorMax({1.0f, 1.0f});
    nameFill.SetSizeDelta({-16.0f, -6.0f});

    auto& quest = UiLook::Rect("QuestIcon", rect, {1.0f, 1.0f}, {84.0f, 84.0f}, {-18.0f, -4.0f});
    auto& questImage = UiLook::AddIcon(quest, 4);
    questImage.RaycastTarget = false;

    auto& button = uiButton.gameObject().AddComponent<SelectPathButton>();
    // The pointers are filled in after the component is added, so Awake has to cope with an unset
    // _button and looks it up itself.
    button._button = &uiButton;
    button._counterParent = &counter.gameObject();
    button._inCounter = &count;
    button._nextStationName = &name;
    button._nextStationNameRoot = &nameRoot;
    button._directionArrow = &arrowImage;
    button._questIcon = &questImage;
    button._questStateView = &glowImage;
    button.sprites = ArrowSprites();
    // Both quest parts start hidden, so the first SetActiveQuestIcon(true) counts as a change and
    // starts the tweens.
    quest.gameObject().SetActive(false);
    glow.gameObject().SetActive(false);
    return button;
}

void SelectPathButton::Awake() {
    if (!_button) _button = GetComponent<UIButton>();
}

void SelectPathButton::Init(const PathViewData& data) {
    if (!_button) _button = GetComponent<UIButton>();
    // Init can run several times on one button, so the press is subscribed only once; a second
    // subscription would report each press twice. The handler reads _bridge when pressed and so
    // sends the newest data.
    if (_button && !_click) _click = _button->PressButtonEvent.Subscribe([this] { Click(); });
    _bridge = data;
    if (_inCounter) _inCounter->SetText(std::to_string(data.InStationCount));
    // A way without a station shows no counter. This must come before SetArrowDirection, which
    // places the arrow by whether the counter is active.
    if (_counterParent) _counterParent->SetActive(data.Station != nullptr);
    if (_nextStationNameRoot) {
        _nextStationNameRoot->gameObject().SetActive(!data.NextStationName.empty());
        if (!data.NextStationName.empty() && _nextStationName) _nextStationName->SetText(data.NextStationName);
        // The width is kept and only the height changes: 0 or 1 next stations give 50, while 2 or
        // more give 75.
        _nextStationNameRoot->SetSizeDelta(
            {_nextStationNameRoot->SizeDelta().x, data.NextStations < 2 ? 50.0f : 75.0f});
    }
    SetArrowDirection(data.Bridge.PathDirection);
    SetActiveQuestIcon(data.IsQuestDirection);
}

void SelectPathButton::SetArrowDirection(PathDirectionType direction) {
    if (!_directionArrow) return;
    const auto& name = sprites[static_cast<size_t>(SpriteIndex(direction))];
    if (!name.empty()) _directionArrow->SetSprite(UiLook::Sprite(name));
    // ActiveSelf ignores the parents, so the answer is right even while the panel around the
    // button is hidden. With a counter the arrow moves 75 to the left to make room; alone it is
    // centred.
    const bool counter = _counterParent && _counterParent->ActiveSelf();
    if (auto* rect = _directionArrow->gameObject().GetComponent<RectTransform>())
        rect->SetAnchoredPosition({counter ? -75.0f : 0.0f, kArrowY});
}

void SelectPathButton::SetActiveQuestIcon(bool active) {
    // Compares with the icon's own state, so a refresh with the same quest flag leaves the running
    // animation alone.
    if (!_questIcon || _questIcon->gameObject().ActiveSelf() == active) return;
    if (active) {
        // Switching the mark off kills no tween here, so a live one is reused; a second would add
        // another 20 to an already shifted position. From the layout's -4 the mark bounces up to
        // 16 and back, and -1 loops means without end.
        if (!_alertTween || !_alertTween->IsActive()) {
            if (auto* rect = _questIcon->gameObject().GetComponent<RectTransform>()) {
                _alertTween = Engine::Ui::UiTweens::AnchorPosY(*rect, rect->AnchoredPosition().y + 20.0f, 0.3f);
                _alertTween->SetLoops(-1, Engine::LoopType::Yoyo);
            }
        }
        if (_questStateView && (!_questStateTween || !_questStateTween->IsActive())) {
            glm::vec4 color = _questStateView->Color;
            // The alpha is set back to 0.5 before the fade, so the glow pulses between 0.5 and 0
            // and not from wherever an earlier fade stopped.
            color.a = 0.5f;
            _questStateView->Color = color;
            _questStateTween = Engine::Ui::UiTweens::Fade(*_questStateView, 0.0f, 0.3f);
            _questStateTween->SetEase(Engine::Ease::Linear)->SetLoops(-1, Engine::LoopType::Yoyo);
        }
    }
    _questIcon->gameObject().SetActive(active);
    if (_questStateView) _questStateView->gameObject().SetActive(active);
}

void SelectPathButton::Click() {
    // The sound is optional: without an audio manager the choice is still sent.
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayDirectionButtonSound();
    SelectButtonEvent(_bridge);
}

void SelectPathButton::OnDisable() {
    // The loops have no end of their own, so they are stopped as the button goes inactive.
    UIExtensions::KillActive(_alertTween);
    UIExtensions::KillActive(_questStateTween);
}

// The press handler captures this, so the subscription is dropped before the component goes away.
void SelectPathButton::OnDestroy() { _click = {}; }

}  // namespace Game::Runtime::UI

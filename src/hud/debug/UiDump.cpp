/*
 * Walks the active canvases depth first and turns the UI tree into one JSON object. Collect first
 * brings the layout up to date, then starts a walk at each canvas with full opacity and presses
 * allowed; Visit narrows both on the way down and appends to one shared array. Write puts the same
 * object into a file, so a dump on disk matches what Collect returns at that moment.
 */
#include "hud/debug/UiDump.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "ui/buttons/UIButton.h"
#include "hud/HudManager.h"

#include <cmath>
#include <fstream>

namespace Game::Runtime::UI {

namespace {

// State inherited from the parents. It travels by value, so what a canvas group changes reaches
// its own subtree and not its siblings.
struct Walk {
    float alpha = 1.0f;
    bool interactable = true;  // every canvas group above lets presses through
};

// Works in double so that the JSON shows 12.3 for 12.34 rather than the long tail of a float.
double Round1(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

void Visit(const Engine::Ui::RectTransform& rect, const std::string& parentPath, Walk walk, Engine::Json::Value& out) {
    const Engine::GameObject& object = rect.gameObject();
    // Testing the object's own flag is enough: the walk starts at a canvas active in the hierarchy
    // and never goes below an inactive object.
    if (!object.ActiveSelf()) return;
    const std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
    if (const auto* group = object.GetComponent<Engine::Ui::CanvasGroup>()) {
        // Opacity multiplies down the tree: a 0.5 group inside a 0.5 group gives 0.25.
        walk.alpha *= group->Alpha;
        walk.interactable = walk.interactable && group->Interactable && group->BlocksRaycasts;
    }
    // Leaves before the children are visited, so a faded-out group hides its whole subtree.
    if (walk.alpha <= 0.001f) return;

    const auto* button = object.GetComponent<Engine::Ui::Button>();
    const auto* text = object.GetComponent<Engine::Ui::Text>();
    const auto* image = object.GetComponent<Engine::Ui::Image>();
    const bool visibleGraphic = (text && text->Color.a > 0.001f) || (image && image->Color.a > 0.001f);
    // A button is listed even when it draws nothing itself; a plain container adds no element but
    // still lends its name to the paths below.
    if (button || visibleGraphic) {
        Engine::Json::Value element = Engine::Json::Value::object();
        element["path"] = path;
        element["type"] = button ? "Button" : text ? "Text" : "Image";
        std::string shown;
        if (text) {
            shown = Engine::RichText::PlainText(text->GetText());
        } else if (button) {
            // A button reads as its label.
            if (const auto* uiButton = object.GetComponent<UIButton>(); uiButton && uiButton->Label())
                shown = Engine::RichText::PlainText(uiButton->Label()->GetText());
        }
        element["text"] = shown;
        const glm::vec4 r = rect.ScreenRect();
        element["rect"] = Engine::Json::Value::array({Round1(r.x), Round1(r.y), Round1(r.z), Round1(r.w)});
        bool interactable = walk.interactable;
        if (button) {
            interactable = interactable && button->IsInteractable();
            if (const auto* uiButton = object.GetComponent<UIButton>()) interactable = interactable && uiButton->IsInteractable();
        } else {
            interactable = false;
        }
        element["interactable"] = interactable;
        out.push_back(std::move(element));
    }
    // A child without a rectangle is skipped together with everything under it.
    for (const Engine::Transform* child : object.transform().Children())
        if (const auto* childRect = child->gameObject().GetComponent<Engine::Ui::RectTransform>())
            Visit(*childRect, path, walk, out);
}

}  // namespace

Engine::Json::Value UiDump::Collect() {
    Engine::Ui::UiSystem::BringUpToDate();  // a run that shows nothing lays out only when read
    Engine::Json::Value dump = Engine::Json::Value::object();
    const auto* hud = Engine::SceneManager::FindObjectOfType<HudManager>();
    dump["screen"] = hud ? hud->ActiveScreenName() : std::string();
    Engine::Json::Value elements = Engine::Json::Value::array();
    for (const Engine::Ui::Canvas* canvas : Engine::Ui::Canvas::Active())
        if (canvas->gameObject().ActiveInHierarchy()) Visit(canvas->Rect(), "", Walk{}, elements);
    dump["elements"] = std::move(elements);
    return dump;
}

bool UiDump::Write(const std::string& path) {
    // An earlier dump at this path is replaced. When the open fails, nothing is collected and the
    // error branch below reports it.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << Engine::Json::Dump(Collect(), 2) << "\n";
    if (!file) {
        Engine::Log::Error("[UiDump] Cannot write the UI dump to {}", path);
        return false;
    }
    return true;
}

}  // namespace Game::Runtime::UI

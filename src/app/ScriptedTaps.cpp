#include "app/ScriptedTaps.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/buttons/UIButton.h"

namespace Game::App {

namespace {
// After the window's events, before the UI routes the touches; the scripted player's own finger
// goes in just before.
constexpr int kInputOrder = 60;
constexpr int kFinger = 7;
}  // namespace

// A plain name, or the end of a path ("Root/ProgressionView/Resources/Content/Cost0") where a
// name alone would be found in several places.
bool ScriptedTaps::Matches(const Engine::GameObject& object, const std::string& path) {
    const Engine::Transform* at = &object.transform();
    size_t end = path.size();
    while (true) {
        const size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
        const size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (!at || at->gameObject().Name() != path.substr(begin, end - begin)) return false;
        if (slash == std::string::npos) return true;
        end = slash;
        at = at->Parent();
    }
}

ScriptedTaps::~ScriptedTaps() {
    if (_inputHook) Engine::FrameLoop::RemoveHook(_inputHook);
}

void ScriptedTaps::Start(std::vector<std::string> names, float startAfter, float spacing) {
    if (!_inputHook)
        _inputHook = Engine::FrameLoop::AddHook(Engine::FramePhase::Input, [this] {
            // A headless frame keeps the last frame's touches unless someone sets new ones, and the
            // scripted player hands on every finger but its own: the tap's finger must leave the
            // frame after its lift, or the press and lift come back every frame as new taps.
            std::vector<Engine::Touch> touches;
            bool stale = false;
            for (const auto& touch : Engine::Input::Touches()) {
                if (touch.FingerId == kFinger) stale = true;
                else touches.push_back(touch);
            }
            if (_frame.empty() && !stale) return;
            touches.insert(touches.end(), _frame.begin(), _frame.end());
            Engine::Input::SetFrame(std::move(touches), Engine::Input::PinchDelta());
            _frame.clear();
        }, kInputOrder);
    _names = std::move(names);
    _next = 0;
    _wait = startAfter;
    _spacing = spacing;
    _down = false;
}

void ScriptedTaps::Tick(float deltaTime) {
    if (IsDone()) return;
    if (_down) {
        _frame = {{kFinger, _point, {0.0f, 0.0f}, Engine::TouchPhase::Ended}};
        _down = false;
        ++_next;
        _wait = _spacing;
        return;
    }
    _wait -= deltaTime;
    if (_wait > 0.0f) return;
    const std::string& name = _names[_next];
    Runtime::UI::UIButton* button = nullptr;
    for (auto* candidate : Engine::SceneManager::FindObjectsOfType<Runtime::UI::UIButton>())
        if (Matches(candidate->gameObject(), name)) button = candidate;
    auto* rect = button ? button->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    // Not every tappable element is a game button (the development screen's tag is not).
    if (!rect)
        for (auto* candidate : Engine::SceneManager::FindObjectsOfType<Engine::Ui::RectTransform>())
            if (Matches(candidate->gameObject(), name) && candidate->gameObject().ActiveInHierarchy()) rect = candidate;
    if (!rect) {
        Engine::Log::Warning("[ScriptedTaps] No shown button named {0}; not tapped", name);
        ++_next;
        return;
    }
    const glm::vec4 r = rect->ScreenRect();
    _point = {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    _frame = {{kFinger, _point, {0.0f, 0.0f}, Engine::TouchPhase::Began}};
    _down = true;
}

}  // namespace Game::App

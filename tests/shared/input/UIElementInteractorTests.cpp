// The HUD's element test: it answers for the canvases under its object only, a canvas drawn above
// them does not hide their elements, and a canvas switched on later is asked too.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shared/input/UIElementInteractor.h"

#include <gtest/gtest.h>

namespace {

using Game::Runtime::Services::Input::UIElementInteractor;
using namespace Engine;
using namespace Engine::Ui;

class UIElementInteractorTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Ui"));
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        Screen::SetSize(540, 960);
    }
    static Canvas& MakeCanvas(const char* name, int order) {
        auto& go = GameObject::Create(name);
        auto& c = go.AddComponent<Canvas>();
        c.SortOrder = order;
        c.FitScreen();
        return c;
    }
    // An image by its top-left corner on the screen (pixels, y down) and size.
    static GameObject& Box(const char* name, Canvas& canvas, glm::vec2 topLeft, glm::vec2 size) {
        auto& rt = RectTransform::Create(name, &canvas.Rect());
        rt.SetAnchorMin(glm::vec2(0.0f, 1.0f));
        rt.SetAnchorMax(glm::vec2(0.0f, 1.0f));
        rt.SetPivot(glm::vec2(0.0f, 1.0f));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
        rt.gameObject().AddComponent<Engine::Ui::Image>();
        return rt.gameObject();
    }
};

TEST_F(UIElementInteractorTest, AnswersForItsOwnCanvasesWhateverIsDrawnAbove) {
    auto& hud = MakeCanvas("Hud", 0);
    auto& button = Box("Button", hud, {100, 100}, {200, 200});
    // Under the HUD's object, built switched off: a window layer that opens later.
    auto& windowsRect = RectTransform::Create("Windows", &hud.Rect());
    windowsRect.Stretch(0.0f);
    auto& windows = windowsRect.gameObject().AddComponent<Canvas>();
    auto& window = Box("Window", windows, {600, 600}, {200, 200});
    windows.gameObject().SetActive(false);
    auto& consent = MakeCanvas("Consent", 900);  // not the HUD's
    auto& notice = Box("Notice", consent, {150, 150}, {400, 400});
    auto& interactor = hud.gameObject().AddComponent<UIElementInteractor>();
    EXPECT_EQ(interactor.InstanceID(), hud.gameObject().GetInstanceID());

    struct Case {
        glm::vec2 at;
        bool windowsOpen;
        GameObject* hit;  // none: nothing of the HUD there
    };
    for (auto [at, windowsOpen, hit] : std::initializer_list<Case>{
             {{120, 120}, false, &button},   // the HUD's button alone
             {{250, 250}, false, &button},   // under the consent notice, still the HUD's button
             {{500, 500}, false, nullptr},   // the notice only: not the HUD's
             {{700, 700}, false, nullptr},   // the window layer is off
             {{700, 700}, true, &window},    // switched on, it is asked too
             {{1000, 1800}, true, nullptr},  // empty screen
         }) {
        windows.gameObject().SetActive(windowsOpen);
        UiSystem::Update(0.0f);
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        EXPECT_EQ(interactor.IsSelectUIElement(at), hit != nullptr);
        if (hit) {
            ASSERT_FALSE(interactor.ClickREsults().empty());
            EXPECT_EQ(interactor.ClickREsults().front(), hit);
        } else {
            EXPECT_TRUE(interactor.ClickREsults().empty()) << "the last test's results are dropped";
        }
    }
    EXPECT_EQ(UiSystem::Raycast({250, 250}), &notice) << "the topmost element is still the notice";
}

}  // namespace

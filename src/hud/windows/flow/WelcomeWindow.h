/*
 * Holds raw pointers to the parts that BuildTemplate creates under the window's root, and one
 * stored action for the skin button. The getters only hand out those pointers, so they give null
 * on a window that was not built by the template. A caller opens the window first and then gives
 * it its content through PostInit.
 */
#pragma once
// Greets the player in a newly entered location: its name and picture, and, when the location's
// own train skin has just been unlocked, the offer to use it at once.
#include "flow/locations/ILocationWelcomeWindow.h"
#include "frame/config/ConfigRecord.h"
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"

#include <functional>
#include <string>

namespace Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class StickerView;
class UIButton;

class WelcomeWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/WelcomeWindow";
    // Static because it makes the window itself: the component is added to `root` here and its
    // private parts are filled in directly.
    static void BuildTemplate(Engine::GameObject& root);

    using WelcomeSettings = Systems::ILocationWelcomeWindow::WelcomeSettings;

    void PostInit(const WelcomeSettings& settings, std::function<void()> useSkinClick);
    void SkinUseClick();

    Engine::Ui::Button* ContinueButton() const { return _continueButton; }
    UIButton* UseSkinButton() const { return _useSkinButton; }
    bool IsSkinBlockShown() const;
    Engine::Ui::Text* LocationNameText() const { return _locationName; }
    Engine::Ui::Image* SkinPreviewImage() const { return _skinPreview; }
    Engine::Ui::Text* SkinUnlockedText() const { return _skinUnlockedText; }

protected:
    void OnInit() override;

private:
    Engine::Ui::Button* _continueButton = nullptr;
    Engine::Ui::Text* _continueText = nullptr;
    Engine::Ui::Text* _locationName = nullptr;
    Engine::Ui::Text* _description = nullptr;
    Engine::Ui::Image* _preview = nullptr;
    StickerView* _stickerView = nullptr;
    Engine::Ui::Image* _skinPreview = nullptr;
    Engine::Ui::Text* _titleText = nullptr;
    Engine::Ui::Text* _skinUnlockedText = nullptr;
    UIButton* _useSkinButton = nullptr;
    // The whole skin offer under one object, so a single SetActive shows or hides picture, words
    // and button together.
    Engine::GameObject* _skinBlock = nullptr;

    std::function<void()> _skinUseClick;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI

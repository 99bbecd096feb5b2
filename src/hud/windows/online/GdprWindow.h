#pragma once
// The game's own terms-of-service notice: a title, a sentence with two tappable links (privacy
// policy, terms of service) and a confirm button. The consent request shows it before the
// platform's consent form; the settings panel shows it where consent is not required. Not a
// window of the window manager: no queue, no animation. Each scene that can ask for consent has
// one, and it registers itself with the consent flow when it is made.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"
#include "shared/consent/IConsentNotice.h"

#include <functional>
#include <string>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI {

class GdprWindow final : public Engine::Component,
                         public Engine::Ui::PointerHandler,
                         public Services::Consent::IConsentNotice {
public:
    static constexpr const char* PrivacyLinkId = "privacy";
    static constexpr const char* TermsLinkId = "terms";

    // Builds the notice (hidden) over the whole of `parent`.
    static GdprWindow& Build(Engine::Ui::RectTransform& parent);
    // The notice registered last, or the first one in the loaded scenes.
    static GdprWindow* Instance();

    void Show(std::function<void()> confirm) override;
    // The confirm button: runs the stored action, then hides the notice.
    void Hide();
    bool IsShown() const;

    // Addresses of the maker's pages (settings Consent.TermsLink and Consent.PrivacyLink).
    static std::string TermsLink();
    static std::string PrivacyLink();

    bool WantsPress() const override { return true; }
    void OnPointerClick(Engine::Ui::PointerEventData& data) override;

    Engine::Ui::Text* LinksText() const { return _linksText; }
    Runtime::UI::UIButton* ConfirmButton() const { return _confirmButton; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ui::Text* _titleText = nullptr;
    Engine::GameObject* _window = nullptr;
    Runtime::UI::UIButton* _confirmButton = nullptr;
    Engine::Ui::Text* _linksText = nullptr;
    Engine::Ui::Text* _confirmButtonText = nullptr;
    std::function<void()> _confirmAction;
    Engine::Subscription _confirmSubscription;
};

}  // namespace Game::Runtime::Gameplay::UI

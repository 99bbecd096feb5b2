#pragma once
// A message window: one text, closed by its close button or a tap outside.
#include "ui/windows/BaseUIWindow.h"

#include <string>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class TextInfoWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/TextInfoWindow";
    static void BuildTemplate(Engine::GameObject& root);

    void Init(const std::string& message);
    std::string Message() const;

protected:
    void OnInit() override {}

private:
    Engine::Ui::Text* _messageText = nullptr;
};

}  // namespace Game::Runtime::UI

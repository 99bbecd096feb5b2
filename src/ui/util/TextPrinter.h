#pragma once
// Reveals a text character by character (quest descriptions, cut-scene titles): one more
// character every `delay` seconds of game time, markup characters included. A new printing on the
// same printer stops the one before, which then stays partly revealed.
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"

#include <optional>
#include <string>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::Gameplay::UI::Util {

class TextPrinter final {
public:
    ~TextPrinter() { Dispose(); }

    Engine::Task<void> StartPrintAsync(Engine::Ui::Text& source, const std::string& text, float delay);
    // Shows the whole text at once and gives the label back its limit.
    void Completed();
    void Stop();
    void Dispose();

private:
    static Engine::Task<void> Print(TextPrinter* self, Engine::Handle<Engine::Ui::Text> source, float delay,
                                    Engine::CancellationToken token, std::shared_ptr<bool> alive);
    Engine::CancellationToken GetCancelationToken();

    Engine::Handle<Engine::Ui::Text> _source;
    std::optional<Engine::CancellationTokenSource> _cts;
    std::string _targetText;
    int _maxVisibleCount = -1;
    bool _printing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Gameplay::UI::Util

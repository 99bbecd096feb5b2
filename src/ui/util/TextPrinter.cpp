/*
 * Reveals a label by raising its visible character limit one step per delay in a coroutine.
 * StartPrintAsync saves the label's limit, sets it to zero and replaces the cancellation token,
 * which ends an earlier run. A run that reaches its end calls Completed to restore the limit.
 */
#include "ui/util/TextPrinter.h"

#include "platform/ui/Text.h"

namespace Game::Runtime::Gameplay::UI::Util {

namespace {
// Counted in UTF-16 units, as the text is typed.
int CountUnits(const std::string& text) {
    int units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes belong to a character already counted at its lead byte.
        if ((c & 0xC0) == 0x80) continue;
        // A four-byte sequence becomes a surrogate pair in UTF-16, hence two units.
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}
}  // namespace

Engine::Task<void> TextPrinter::StartPrintAsync(Engine::Ui::Text& source, const std::string& text, float delay) {
    _source = &source;
    _targetText = text;
    source.SetText(text);
    // A printing still running keeps the limit it saved.
    if (!_printing) _maxVisibleCount = source.MaxVisibleCharacters;
    source.MaxVisibleCharacters = 0;
    const auto token = GetCancelationToken();
    // Must follow GetCancelationToken, whose call to Stop clears this flag.
    _printing = true;
    return Print(this, Engine::Handle<Engine::Ui::Text>(&source), delay, token, _alive);
}

Engine::Task<void> TextPrinter::Print(TextPrinter* self, Engine::Handle<Engine::Ui::Text> source, float delay,
                                      Engine::CancellationToken token, std::shared_ptr<bool> alive) {
    const int count = source ? CountUnits(source->GetText()) : 0;
    for (int i = 0; i < count; ++i) {
        if (auto* text = source.Get()) text->MaxVisibleCharacters += 1;
        if (co_await Engine::Async::SuppressCancellation(Engine::Async::Delay(delay, token))) co_return;
        if (token.IsCancellationRequested()) co_return;
    }
    // The printer may be gone after the waits, so self is touched only if the shared flag still
    // holds.
    if (*alive) self->Completed();
}

void TextPrinter::Completed() {
    _printing = false;
    if (auto* text = _source.Get()) {
        text->MaxVisibleCharacters = _maxVisibleCount;
        text->SetText(_targetText);
    }
}

Engine::CancellationToken TextPrinter::GetCancelationToken() {
    Stop();
    _cts.emplace();
    return _cts->Token();
}

void TextPrinter::Stop() {
    if (_cts) _cts->Cancel();
    _cts.reset();
    _printing = false;
}

void TextPrinter::Dispose() {
    Stop();
    *_alive = false;
    // Older runs keep the flag just set to false; a new one lets this printer be used again.
    _alive = std::make_shared<bool>(true);
    _source = nullptr;
}

}  // namespace Game::Runtime::Gameplay::UI::Util

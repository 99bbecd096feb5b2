/*
 * Runs at most one message at a time, held either by a cancellation source for plain text or by a
 * tween sequence for a pulsing one. ShowMsgAsync stops the old job through Kill before it writes
 * to the label. The plain path waits and then clears the label; the pulsing path returns at once
 * and leaves the reset to the sequence.
 */
#include "train/view/StatsMsgController.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Game::Runtime::Gameplay::Train {

void StatsMsgController::ResetLabel() {
    if (!_statsMsgText) return;
    _statsMsgText->SetText("");
    _statsMsgText->Color = glm::vec4(1.0f);
    _statsMsgText->transform().SetLocalScale(glm::vec3(1.0f));
}

void StatsMsgController::ClearMsg() {
    if (!_statsMsgText) return;
    _statsMsgText->SetText("");
    _statsMsgText->Color = glm::vec4(1.0f);
}

// Each member is moved into a local first, so callbacks run by Cancel or Kill already find it
// empty.
void StatsMsgController::Kill() {
    if (_cts) {
        auto cts = std::move(_cts);
        cts->Cancel();
    }
    if (_sec) {
        auto sec = std::move(_sec);
        sec->Kill();
    }
}

Engine::Task<void> StatsMsgController::ShowMsgAsync(std::string text, glm::vec4 color, bool isAnimated, float seconds) {
    Kill();
    if (!_statsMsgText) co_return;
    Engine::Ui::Text& label = *_statsMsgText;
    label.SetText(std::move(text));
    if (isAnimated) {
        const glm::vec4 pale(glm::vec3(color), PaleAlpha);
        label.Color = pale;
        const float step = seconds / 4.0f;
        auto sequence = Engine::Tween::NewSequence();
        for (int pulse = 0; pulse < 2; ++pulse) {
            sequence->Append(Engine::Ui::UiTweens::Color(label, color, step));
            sequence->Join(Engine::TweenShortcuts::Scale(label.transform(), PulseScale, step));
            sequence->Append(Engine::Ui::UiTweens::Color(label, pale, step));
            sequence->Join(Engine::TweenShortcuts::Scale(label.transform(), 1.0f, step));
        }
        Engine::Handle<StatsMsgController> self(this);
        // Finished or killed, the label ends empty and white.
        sequence->OnKill([self] {
            if (self) self->ResetLabel();
        });
        sequence->SetLink(gameObject());
        _sec = sequence;
        co_return;
    }
    label.Color = color;
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = _cts->Token();
    Engine::Handle<StatsMsgController> self(this);
    try {
        co_await Engine::Async::Delay(seconds, token);
    } catch (const Engine::OperationCanceled&) {
        // A later message or Kill took the label over.
        co_return;
    }
    // The component may be gone after the wait, so the handle is tested before any member is
    // touched. If the token was cancelled, _cts may already belong to a newer message and must be
    // left alone.
    if (!self || token.IsCancellationRequested()) co_return;
    self->_cts.reset();
    self->ClearMsg();
}

}  // namespace Game::Runtime::Gameplay::Train

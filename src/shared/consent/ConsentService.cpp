/*
 * Runs the consent flow and turns the stored consent strings into flags. RequestConsentAsync goes
 * through AskOnce on its first call, then reads the flags whatever happened there. The SDK answers
 * through callbacks, so each answer lands in a shared SdkAnswer that the coroutine polls until it
 * is done. The scene's notice is reached through one static pointer, which has to be registered
 * before the flow needs it.
 */
#include "shared/consent/ConsentService.h"

#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/sdk/ConsentSdk.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Game::Runtime::Services::Consent {
namespace {

using Engine::ConsentSdk;

// Holds a pointer it doesn't own, so a notice must unregister before it is destroyed.
IConsentNotice*& Notice() {
    static IConsentNotice* notice = nullptr;
    return notice;
}

// One SDK answer, which may arrive on any thread; the flow reads it back on the main thread.
struct SdkAnswer {
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::optional<std::string> error;

    // The callback keeps its own shared pointer, so an answer that comes after the waiting
    // coroutine has ended still has somewhere to write.
    ConsentSdk::Completion Callback(std::shared_ptr<SdkAnswer> self) {
        return [self](std::optional<ConsentSdk::Error> error) {
            if (self->done.load()) return;  // a second answer is ignored
            {
                std::lock_guard lock(self->mutex);
                if (error) self->error = error->Message;
            }
            // Set last, after the error is stored, so whoever sees done as true also finds the
            // error.
            self->done.store(true);
        };
    }
    std::optional<std::string> Error() {
        std::lock_guard lock(mutex);
        return error;
    }
};

}  // namespace

void ConsentService::RegisterNotice(IConsentNotice* notice) { Notice() = notice; }

void ConsentService::UnregisterNotice(IConsentNotice* notice) {
    // Clears only its own registration: if the next scene's notice has registered first, the old
    // one leaving doesn't remove it.
    if (Notice() == notice) Notice() = nullptr;
}

bool ConsentService::HasAdditionalConsent(std::string_view additionalConsent, std::string_view vendor) {
    // "version~consented ids~dv.disclosed ids"; a bare list of ids counts as the consented part.
    std::string_view consented = additionalConsent;
    // For "2~1.35.2822~dv.9" the first cut leaves "1.35.2822~dv.9" and the second "1.35.2822".
    // Without the second cut, disclosed ids could pass as consented.
    if (const size_t first = consented.find('~'); first != std::string_view::npos) {
        consented.remove_prefix(first + 1);
        if (const size_t second = consented.find('~'); second != std::string_view::npos)
            consented = consented.substr(0, second);
    }
    while (!consented.empty()) {
        const size_t dot = consented.find('.');
        // With no dot left, the count is npos and substr takes the whole rest, so the last id is
        // compared too.
        const std::string_view id = consented.substr(0, dot);
        if (id == vendor) return true;
        if (dot == std::string_view::npos) break;
        consented.remove_prefix(dot + 1);
    }
    return false;
}

ConsentData ConsentService::ReadFlags(std::string_view additionalConsent, std::string_view purposeConsents) {
    if (!HasAdditionalConsent(additionalConsent, AdVendorId)) return ConsentData(false, false, false);
    const std::string_view p = purposeConsents;
    if (p.empty() || p[0] != '1') return ConsentData(false, false, true);
    // The length is tested before p[3] is read. "1101" sets all three flags and "1100" leaves
    // personalisation off; "11" and "1001" fall through to the last line, which gives the same
    // flags as "1100".
    if (p.size() >= 4 && p[1] == '1') return ConsentData(p[3] == '1', true, true);
    return ConsentData(false, true, true);
}

ConsentData ConsentService::ReadConsentData() {
    ConsentData flags = ReadFlags(ConsentSdk::SharedPreference(ConsentSdk::AddtlConsentKey),
                                  ConsentSdk::SharedPreference(ConsentSdk::PurposeConsentsKey));
    // Where consent isn't required, the stored strings are overruled and every permission is
    // granted.
    if (ConsentSdk::ConsentStatus() == ConsentSdk::Status::NotRequired) {
        ConsentData outside(true, true, true);
        outside.IsEea = false;
        return outside;
    }
    flags.IsEea = true;
    return flags;
}

Engine::Task<ConsentData> ConsentService::RequestConsentAsync() {
    if (!_consentRequested) {
        // Set before the wait, so a second call made meanwhile doesn't ask again; it returns at
        // once with the flags stored so far. It also stays set after a failed update, which is
        // therefore not retried.
        _consentRequested = true;
        co_await AskOnce();
    }
    co_return ReadConsentData();
}

// The first request of the run: the update, then the notice and the form where consent is due.
Engine::Task<void> ConsentService::AskOnce() {
    const auto update = std::make_shared<SdkAnswer>();
    ConsentSdk::Completion onUpdate = update->Callback(update);
    ConsentSdk::RequestConsentInfoUpdate(/*tagForUnderAgeOfConsent=*/false, onUpdate);
    co_await Engine::Async::WaitUntil([update] { return update->done.load(); });
    const auto updateError = update->Error();
    if (updateError) {
        Engine::Log::Warning("[ConsentService] Consent information update failed: {}", *updateError);
        co_return;
    }
    if (!ConsentSdk::IsConsentFormAvailable() || ConsentSdk::ConsentStatus() != ConsentSdk::Status::Required) co_return;

    const auto form = std::make_shared<SdkAnswer>();
    // Captures the shared answer by value, so the notice may keep this function and run it later.
    std::function<void()> showForm = [form] { ConsentSdk::LoadAndShowConsentFormIfRequired(form->Callback(form)); };
    if (auto* notice = Notice()) {
        notice->Show(showForm);
    } else {
        Engine::Log::Warning("[ConsentService] No consent notice in the scene; the consent form opens alone");
        showForm();
    }
    // There is no time limit: the flow stays here until showForm has run and the form has reported
    // back.
    co_await Engine::Async::WaitUntil([form] { return form->done.load(); });
    if (const auto formError = form->Error())
        Engine::Log::Warning("[ConsentService] Consent form failed: {}", *formError);
}

void ConsentService::ShowConsentForm() {
    if (ConsentSdk::ConsentStatus() == ConsentSdk::Status::NotRequired) {
        if (auto* notice = Notice()) notice->Show(nullptr);
        else Engine::Log::Warning("[ConsentService] No consent notice in the scene");
        return;
    }
    // Nothing waits for this form; a caller that needs the changed flags must read them again
    // later.
    ConsentSdk::ShowPrivacyOptionsForm([](std::optional<ConsentSdk::Error> error) {
        if (error) Engine::Log::Warning("Privacy options error: {}", error->Message);
    });
}

// Completes at once without asking anything, so awaiting it is harmless.
Engine::Task<void> ConsentService::TryRequestIosAttForm() { co_return; }

}  // namespace Game::Runtime::Services::Consent

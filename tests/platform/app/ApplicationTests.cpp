/*
 * Feeds made-up SDL events and strings into the application layer and checks what it passes on to
 * the rest of the game. System events become pause, focus and quit states that notify only on a
 * real change. Locale names are cut down to a language code, and addresses are filtered before
 * they reach the opener. All of this state is static, so it is reset after each test of the
 * fixture.
 */
#include "platform/app/Application.h"
#include "platform/app/Haptics.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ApplicationTest : public testing::Test {
protected:
    void TearDown() override { Application::Reset(); }
};

SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
// A window event needs both the outer type and the inner code, because SDL sends all window
// changes under one type.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Eight events give six notifications, since each pair of background or foreground events counts
// once. Minimizing and restoring a window pause and resume as well, while losing focus alone does
// not pause.
TEST_F(ApplicationTest, LifecycleEventsReachPauseAndFocusOncePerChange) {
    std::vector<std::string> seen;
    auto pause = Application::OnPause.Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    auto focus = Application::OnFocus.Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });

    // Mobile systems send both the "will" and the "did" event: one pause each way.
    for (auto e : {Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERBACKGROUND), Of(SDL_APP_WILLENTERFOREGROUND),
                   Of(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                   WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                   WindowEvent(SDL_WINDOWEVENT_RESTORED)})
        Application::HandleEvent(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "blur", "focus", "pause", "resume"}));

    seen.clear();
    Application::SimulatePause(true);
    EXPECT_TRUE(Application::IsPaused());
    // Repeats the current state and so must add nothing to the list; simulated changes follow the
    // same rule as system events.
    Application::SimulatePause(true);
    Application::SimulatePause(false);
    Application::SimulateFocus(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "blur"}));
}

TEST_F(ApplicationTest, QuitComesFromTheSystem) {
    EXPECT_FALSE(Application::QuitRequested());
    Application::HandleEvent(Of(SDL_QUIT));
    EXPECT_TRUE(Application::QuitRequested());
}

// The part before a separator must be exactly two letters and is turned to lower case. C has one
// letter, fil has three and 1x contains a digit, so all of them fall back to en.
TEST_F(ApplicationTest, LanguageIsTwoLowerCaseLettersOrEnglish) {
    struct Case {
        const char* locale;
        const char* code;
    };
    for (auto [locale, code] : std::initializer_list<Case>{{"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"FR", "fr"},
                                                           {"ja", "ja"}, {"C", "en"}, {"POSIX", "en"}, {"", "en"},
                                                           {"fil_PH", "en"}, {"1x", "en"}}) {
        EXPECT_EQ(Application::LanguageFromLocale(locale), code) << locale;
    }
    Application::OverrideSystemLanguage("es_MX");
    EXPECT_EQ(Application::SystemLanguage(), "es");
    Application::OverrideSystemLanguage("");
    // Without an override the language may depend on the machine, so only the length of the code
    // is checked.
    EXPECT_EQ(Application::SystemLanguage().size(), 2u);
}

// The scheme must be http or https in any letter case, followed by a host. The opener is replaced
// by one that records addresses, so no browser starts and only accepted ones appear in the list.
TEST_F(ApplicationTest, OpenUrlOpensOnlyWebPages) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://example.com/privacy"));
    EXPECT_TRUE(Application::OpenURL("HTTP://example.com"));

    LogCapture log;
    // Besides other schemes this covers a missing scheme, a missing host, a blank in the host, a
    // line break and an empty string. Each of the ten must return false and log one refusal.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "intent://x", "example.com",
                            "https://", "https:///path", "http://a b.com", "https://x.com/\nrm", ""}) {
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "HTTP://example.com"}));
    EXPECT_EQ(log.CountContaining("[Application] OpenURL refused"), 10u);
    EXPECT_FALSE(log.Contains("passwd"));  // the refused address itself is not repeated
}

// The test passes if none of the calls crash, including a negative strength, a duration of 0 and a
// shutdown with no device opened.
TEST(HapticsTest, PulseWithoutADeviceDoesNothing) {
    Haptics::Pulse(0.5f, 20);
    Haptics::Pulse(-1.0f);
    Haptics::Pulse(3.0f, 0);
    Haptics::Shutdown();
    SUCCEED();
}

}  // namespace

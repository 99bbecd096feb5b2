#pragma once
// Local stand-in of the social-network service: a start with an init callback and a visibility
// callback (the service hides the game while it shows its own screens), and the app activation.
// There is no social screen here, so the game is never hidden unless a test says so; activations
// go to the AnalyticsSink as backend "social".
#include <functional>

namespace Engine {

class SocialSdk {
public:
    using InitCallback = std::function<void()>;
    using VisibilityCallback = std::function<void(bool isGameShown)>;

    static void Init(InitCallback onInitComplete, VisibilityCallback onHideUnity);
    static bool IsInitialized();
    static void ActivateApp();

    // Tests: the next start fails (the callback still comes, IsInitialized stays false).
    static void FailNextInit();
    static void RaiseVisibility(bool isGameShown);
    static int Activations();
    static void Reset();
};

}  // namespace Engine

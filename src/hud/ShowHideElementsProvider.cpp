/*
 * Switches the HUD between element groups by hiding one list and showing another. Each switch
 * first stops the fades left by the last one, so only the newest switch still drives any alpha.
 */
#include "hud/ShowHideElementsProvider.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>

namespace Game::Runtime::UI {

void ShowHideElementsProvider::SwitchViewUIElements(const Group& hideElements, const Group& showElements,
                                                    bool immediately) {
    for (auto& tween : _tweens) Util::Extensions::UIExtensions::KillActive(tween);
    _tweens.clear();
    for (auto* group : hideElements) {
        // A group in both lists is left alone here. With hide {A, B} and show {B, C}, A drops to 0
        // at once while B never blinks out.
        if (!group || std::find(showElements.begin(), showElements.end(), group) != showElements.end()) continue;
        group->BlocksRaycasts = false;
        group->Alpha = 0.0f;
    }
    for (auto* group : showElements) {
        if (!group) continue;
        // Touches are accepted from the start of the fade, not from its end.
        group->BlocksRaycasts = true;
        if (immediately)
            group->Alpha = 1.0f;
        else
            _tweens.push_back(Engine::Ui::UiTweens::Fade(*group, 1.0f, FadeDuration));
    }
}

void ShowHideElementsProvider::Dispose() {
    for (auto& tween : _tweens)
        if (tween && tween->IsActive()) tween->Kill();
    _tweens.clear();
}

}  // namespace Game::Runtime::UI

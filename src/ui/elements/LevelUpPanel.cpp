/*
 * Prepares and plays the level-up banner. Construct registers it in the container, hides it and
 * sets the title; later an owner sets the level and calls Show, which restarts the pop-in from
 * zero scale. Null parts are skipped throughout.
 */
#include "ui/elements/LevelUpPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements {

using Game::Runtime::Util::Extensions::UIExtensions;

void LevelUpPanel::SetParts(std::array<Engine::Transform*, 4> showElements, Engine::Ui::Text* levelText,
                            Engine::Ui::Text* title) {
    _showElements = showElements;
    _levelText = levelText;
    _levelUpPanel = title;
}

void LevelUpPanel::Construct(Engine::Di::Container& container) {
    container.BindInstance(*this);
    Hide();
    if (_levelUpPanel) _levelUpPanel->SetText(LocKeys::LevelUp());
}

// Changes only the number, so it can be called before or after Show without disturbing the
// animation.
void LevelUpPanel::SetLevel(int level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
}

void LevelUpPanel::Show() {
    gameObject().SetActive(true);
    // The old sequence must stop before the scales are zeroed, or it could go on enlarging the
    // elements during the new run.
    UIExtensions::KillActive(_tween);
    for (auto* element : _showElements)
        if (element) element->SetLocalScale(glm::vec3(0.0f));
    auto sequence = Engine::Tween::NewSequence();
    const float starts[4] = {0.0f, 0.1f, 0.1f, 0.2f};
    for (size_t i = 0; i < _showElements.size(); ++i)
        if (auto* element = _showElements[i])
            sequence->Insert(starts[i], Engine::TweenShortcuts::Scale(*element, 1.0f, 0.3f)->SetEase(Engine::Ease::OutBack));
    _tween = sequence;
}

void LevelUpPanel::Hide() { gameObject().SetActive(false); }

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements

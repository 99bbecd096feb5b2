#pragma once
// Lays out the depot window on the gameplay screen, and the templates of its slots and bonus rows.
#include "platform/ui/RectTransform.h"

#include <string_view>

namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::UI {

class CustomizationWindow;

class CustomizationWindowBuilder {
public:
    static constexpr std::string_view SlotTemplate = "ui/TrainSlotView";
    static constexpr std::string_view BonusTemplate = "ui/SkinBonusView";
    static constexpr std::string_view PreviewBonusTemplate = "ui/PreviewBonusView";

    static CustomizationWindow& Build(Engine::Ui::RectTransform& container);
    // Under the configuration's names when they are given, else the defaults above.
    static void RegisterTemplates(Engine::TemplateLibrary& library, std::string_view slot, std::string_view bonus,
                                  std::string_view previewBonus);
};

}  // namespace Game::Runtime::UI

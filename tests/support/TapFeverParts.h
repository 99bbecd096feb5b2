/*
 * Wires tap fever's service, system, controller and bonus provider together, so a test can drive
 * them without booting a game. The service feeds the system, the system joins input and tutorial
 * in the controller, and the bonus provider sits on top. The caller supplies the config and the
 * container.
 */
#pragma once
// Tap fever's services over a blank tutorial record, with a hand on the screen the test moves.
#include "flow/tutorial/TutorialService.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/TutorialDataProvider.h"
#include "platform/di/Container.h"
#include "shared/input/InputHandler.h"
#include "shared/tapfever/TapFeverService.h"
#include "train/mode/IAutoModeVariantProvider.h"
#include "train/tapfever/TapFeverBonusProvider.h"
#include "train/tapfever/TapFeverController.h"
#include "train/tapfever/TapFeverSystem.h"

namespace TestSupport {

// An idle variant that only a test changes.
class FixedAutoModeVariant final : public Game::Runtime::Gameplay::GameMode::IAutoModeVariantProvider {
public:
    explicit FixedAutoModeVariant(Game::Runtime::Data::AutoModeVariant variant) : _variant(variant) {}
    Game::Runtime::Data::AutoModeVariant AutoModeVariant() const override { return _variant; }
    // Stores the value before raising the change, so a listener that asks AutoModeVariant() during
    // the call gets the new one. Setting the same value again still raises it.
    void Set(Game::Runtime::Data::AutoModeVariant variant) {
        _variant = variant;
        VariantChanged(variant);
    }

private:
    Game::Runtime::Data::AutoModeVariant _variant;
};

struct TapFeverParts {
    explicit TapFeverParts(const Game::Runtime::Data::Configs::MainConfig& config,
                           Engine::Di::Container& container)
        : System(Service, config), Controller(System, Input, Tutorial), Bonus(Controller, config, container) {
        System.Initialize();
    }

    // Members are built in this order whatever the initializer list says, so a part must stand
    // below the parts its constructor takes: Controller after System, Input and Tutorial.
    Game::App::Scripts::Runtime::Services::TapFever::TapFeverService Service;
    Game::Runtime::Systems::TapFever::TapFeverSystem System;
    Game::Inputs::InputHandler Input;
    Game::Runtime::Data::Providers::TutorialDataProvider TutorialData;
    Game::Runtime::Systems::TutorialService Tutorial{TutorialData};
    Game::Runtime::Gameplay::GameMode::TapFever::TapFeverController Controller;
    Game::Runtime::Gameplay::GameMode::TapFever::TapFeverBonusProvider Bonus;
};

}  // namespace TestSupport

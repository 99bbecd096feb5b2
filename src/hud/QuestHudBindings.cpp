/*
 * Binds four adapter types under the interfaces that quests and units ask for, then the gameplay
 * screen's existing info text widget, if there is one, under the stations' interface.
 */
#include "hud/QuestHudBindings.h"

#include "hud/GameplayScreen.h"
#include "hud/QuestScreenAdapter.h"
#include "hud/RateUsRequestAdapter.h"
#include "hud/StationInfoTextWidget.h"
#include "hud/UnitWidgetsAdapter.h"
#include "hud/UpgradeRowGuideAdapter.h"

namespace Game::Runtime::UI {

using Engine::Di::Form;

// The gameplay screen is looked up during this call, so if it is not bound yet the station info
// text stays unbound.
void BindQuestHud(Engine::Di::Container& container) {
    namespace Quests = Gameplay::Quests;
    container.Bind<QuestScreenAdapter, Quests::IQuestScreen, Quests::IQuestWorldWidgets>(Form::Interfaces);
    container.Bind<UnitWidgetsAdapter, Gameplay::Units::IUnitWidgets>(Form::Interfaces);
    container.Bind<UpgradeRowGuideAdapter, Quests::IUpgradeRowGuide>(Form::Interfaces);
    container.Bind<RateUsRequestAdapter, Quests::IRateUsRequest>(Form::Interfaces);
    // The one explanation widget over the stations is the screen's own.
    if (auto* screen = container.TryResolve<GameplayScreen>())
        if (auto* infoText = screen->StationInfoText())
            container.BindInstance<StationInfoTextWidget, Gameplay::Stations::IStationInfoText>(*infoText, Form::Interfaces);
}

}  // namespace Game::Runtime::UI

/*
 * Builds the panel that travels between locations, reloads under another balance group and hands
 * out coins, resources and gems. Build creates the controls, Init looks up the services and binds
 * the buttons, and OnOpen fills the dropdowns from the current state. The dropdown handlers only
 * store the picked index; a button press reads it later, along with any typed text. Travel ends in
 * Leave, and typed numbers go through ParseAmount. Build has to come before Init, because Init
 * uses the control pointers without checking them.
 */
#include "hud/development/LevelDevPanel.h"

#include "economy/wallet/CurrencyService.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/data/Record.h"
#include "platform/di/Container.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"
#include "world/map/MapController.h"

#include <charconv>

namespace Game::Runtime::Gameplay::UI::Development {

using Services::RemoteConfig::RemoteConfigService;

LevelDevPanel& LevelDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "LevelDevPanel", "Locations and wallet", 5);
    auto& panel = section.gameObject().AddComponent<LevelDevPanel>();
    // The level list starts empty because the location names are only known in OnOpen. The numbers
    // after the options are row, left offset and width, with 30 units between neighbours: 0 + 300
    // + 30 = 330 for the loop field, then 330 + 160 + 30 = 520 for the button.
    panel._lvlDropdown = &DevPanelLook::Choice(section, "LevelDropdown", {}, 0, 0.0f, 300.0f);
    panel._loopInputField = &DevPanelLook::Field(section, "LoopField", "loop", 0, 330.0f, 160.0f);
    panel._nextLvlButton = &DevPanelLook::Button(section, "NextLevel", "Go there", 0, 520.0f, 220.0f);
    panel._goNextLocationButton = &DevPanelLook::Button(section, "GoNextLocation", "Next", 0, 770.0f, 190.0f);
    panel._balanceToggle = &DevPanelLook::Switch(section, "BalanceToggle", 1, 0.0f);
    panel._balanceDropdown =
        &DevPanelLook::Choice(section, "BalanceDropdown", {"Baseline", "Group_A", "Group_B", "Group_C"}, 1, 170.0f, 340.0f);
    panel._balanceButton = &DevPanelLook::Button(section, "Balance", "Reload balance", 1, 540.0f, 420.0f);
    panel._moneyInputField = &DevPanelLook::Field(section, "MoneyField", "1000", 2, 0.0f, 300.0f);
    panel._addMoneyButton = &DevPanelLook::Button(section, "AddMoney", "Add coins", 2, 330.0f, 360.0f);
    panel._addResourcesInputField = &DevPanelLook::Field(section, "ResourcesField", "10", 3, 0.0f, 300.0f);
    panel._addResourcesButton = &DevPanelLook::Button(section, "AddResources", "Add resources", 3, 330.0f, 360.0f);
    panel._addGemsInputField = &DevPanelLook::Field(section, "GemsField", "10", 4, 0.0f, 300.0f);
    panel._addGemsButton = &DevPanelLook::Button(section, "AddGems", "Add gems", 4, 330.0f, 360.0f);
    return panel;
}

// The whole text must be consumed, so "12a" fails because parsing stops at the "a". Empty text, a
// leading space or plus sign, and numbers beyond 32 bits fail too. A minus sign is accepted, so
// callers that need a positive amount must check for it.
std::optional<int32_t> LevelDevPanel::ParseAmount(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Absolute indices run through the whole map chain once per loop. With 5 maps, chosen slot 2 and
// loop "3" give 2 + 3 * 5 = 17. Text that is no number, or a negative one, counts as loop 0 and
// leaves the chosen slot as it is.
int32_t LevelDevPanel::TargetIndex(int32_t chosen, const std::string& loopText, int32_t mapsCount) {
    const auto loop = ParseAmount(loopText);
    const int32_t loops = loop && *loop >= 0 ? *loop : 0;
    return chosen + loops * mapsCount;
}

void LevelDevPanel::Init(Engine::Di::Container& container) {
    _diContainer = &container;
    // Each service may be missing, so its pointer is checked before use and the matching button
    // then does nothing with it.
    _locations = container.TryResolve<Data::Providers::LocationDataProvider>();
    _trainStats = container.TryResolve<Data::Providers::TrainStatsDataProvider>();
    _currency = container.TryResolve<Services::Economy::CurrencyService>();
    _mapController = container.TryResolve<World::MapController>();
    _loopInputField->gameObject().SetActive(RemoteConfigService::LocationCycle);
    // Old subscriptions go first, so a second Init does not make one press act twice.
    _bindings.Clear();
    _bindings += _lvlDropdown->OnValueChanged.Subscribe([this](int index) { _nextLevelIndex = index; });
    _bindings += _balanceDropdown->OnValueChanged.Subscribe([this](int index) { _balanceIndex = index; });
    _bindings += _nextLvlButton->PressButtonEvent.Subscribe(
        [this] { Leave(TargetIndex(_nextLevelIndex, _loopInputField->GetText(), _mapsCount)); });
    _bindings += _goNextLocationButton->PressButtonEvent.Subscribe([this] {
        // A negative index means there is nowhere to go on to, and the press is ignored.
        if (_locations && _locations->GetNextLocationAbsoluteIndex() >= 0) Leave(_locations->GetNextLocationAbsoluteIndex());
    });
    _bindings += _balanceButton->PressButtonEvent.Subscribe([this] {
        // The balance choice is stored before leaving, so it is already in place when the location
        // is entered again. Leaving for the current absolute index is what makes this a reload;
        // without location data the choice is stored but nothing reloads.
        RemoteConfigService::SetDevBalanceLocal(_balanceToggle->IsOn(), _balanceIndex);
        if (_locations) Leave(_locations->AbsoluteLocationIndex());
    });
    _bindings += _addMoneyButton->PressButtonEvent.Subscribe([this] { AddMoney(); });
    _bindings += _addResourcesButton->PressButtonEvent.Subscribe([this] { AddResources(); });
    _bindings += _addGemsButton->PressButtonEvent.Subscribe([this] { AddGems(); });
}

void LevelDevPanel::OnOpen() {
    // The map controller may not have been registered when Init ran, so each opening tries again
    // until it is found.
    if (!_mapController && _diContainer) _mapController = _diContainer->TryResolve<World::MapController>();
    if (!_locations) return;
    // Kept at 1 or more, so a typed loop still moves the target index when no maps are configured.
    _mapsCount = std::max(1, _locations->MapsCount());
    std::vector<std::string> names;
    // The configured locations stand in LocationID order: slot i is LocationID i.
    for (int32_t slot = 0; slot < _locations->MapsCount(); ++slot)
        names.push_back(Engine::EnumName(static_cast<Data::LocationID>(slot)));
    _lvlDropdown->SetOptions(std::move(names));
    // The location ID doubles as the dropdown slot. The index is set by hand because
    // SetValueWithoutNotify skips the handler that would otherwise store it.
    _nextLevelIndex = static_cast<int32_t>(_locations->CurrentLocationID());
    _lvlDropdown->SetValueWithoutNotify(_nextLevelIndex);
    _balanceIndex = RemoteConfigService::BalanceConfigIndex;
    _balanceDropdown->SetValueWithoutNotify(_balanceIndex);
}

void LevelDevPanel::Leave(int32_t absoluteIndex) {
    if (_mapController) _mapController->LeaveLocation(absoluteIndex);
}

void LevelDevPanel::AddMoney() {
    const auto amount = ParseAmount(_moneyInputField->GetText());
    // Unreadable text is replaced by the default and nothing is added; it takes a second press to
    // add the 1000.
    if (!amount) {
        _moneyInputField->SetText("1000");
        return;
    }
    // Zero and negative amounts parse well but are dropped here, and the text stays as typed.
    if (*amount > 0 && _trainStats) _trainStats->AddCurrency(*amount);
}

void LevelDevPanel::AddResources() {
    const auto amount = ParseAmount(_addResourcesInputField->GetText());
    if (!amount) {
        _addResourcesInputField->SetText("10");
        return;
    }
    if (_trainStats) _trainStats->AddAllResources(*amount);
}

void LevelDevPanel::AddGems() {
    const auto amount = ParseAmount(_addGemsInputField->GetText());
    if (!amount) {
        _addGemsInputField->SetText("10");
        return;
    }
    if (_currency) _currency->AddGems(*amount);
}

}  // namespace Game::Runtime::Gameplay::UI::Development

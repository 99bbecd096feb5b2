/*
 * Picks the outfit for a quest passenger type and colours the model with it through
 * SimplePassenger::Dress. Each component starts with its own copy of the default table in _views,
 * and SetView searches that copy. _curView points at the chosen entry, so it is valid only while
 * _views keeps its elements in place.
 */
#include "stations/units/views/ChangeQuestUnitSkin.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "stations/units/SimplePassenger.h"

#include <set>

namespace Game::Runtime::Gameplay::Units {

using Data::QuestPassengerType;

// Built once, on first use. The first entry doubles as the fallback outfit, so moving another kind
// to the front changes what unlisted kinds wear.
const std::vector<ChangeQuestUnitSkin::SkinView>& ChangeQuestUnitSkin::DefaultViews() {
    static const std::vector<SkinView> views{
        {QuestPassengerType::Coach, {0.15f, 0.30f, 0.65f, 1}, {0.95f, 0.95f, 0.95f, 1}, true},
        {QuestPassengerType::Footballer_Red, {0.85f, 0.10f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}, false},
        {QuestPassengerType::Footballer_Blue, {0.12f, 0.35f, 0.90f, 1}, {0.95f, 0.95f, 0.95f, 1}, false},
        {QuestPassengerType::Footballer_White, {0.97f, 0.97f, 0.97f, 1}, {0.10f, 0.10f, 0.10f, 1}, false},
        {QuestPassengerType::AstronautMale, {0.92f, 0.92f, 0.95f, 1}, {0.80f, 0.85f, 0.95f, 1}, true},
        {QuestPassengerType::AstronautFemale, {0.95f, 0.90f, 0.95f, 1}, {0.85f, 0.80f, 0.95f, 1}, true},
        {QuestPassengerType::Cook, {0.98f, 0.98f, 0.98f, 1}, {0.98f, 0.98f, 0.98f, 1}, true},
        {QuestPassengerType::Doctor, {0.85f, 0.95f, 0.95f, 1}, {0.25f, 0.60f, 0.55f, 1}, false},
        {QuestPassengerType::GasStationMan, {0.95f, 0.55f, 0.10f, 1}, {0.20f, 0.25f, 0.55f, 1}, true},
        {QuestPassengerType::Mayor, {0.15f, 0.15f, 0.20f, 1}, {0.10f, 0.10f, 0.10f, 1}, true},
        {QuestPassengerType::PoliceOfficer, {0.10f, 0.18f, 0.45f, 1}, {0.10f, 0.14f, 0.35f, 1}, true},
        {QuestPassengerType::Pootler, {0.20f, 0.20f, 0.22f, 1}, {0.95f, 0.95f, 0.95f, 1}, false},
        {QuestPassengerType::Thief, {0.25f, 0.25f, 0.28f, 1}, {0.10f, 0.10f, 0.10f, 1}, true},
        {QuestPassengerType::Worker_Orange, {0.98f, 0.50f, 0.05f, 1}, {0.98f, 0.85f, 0.10f, 1}, true},
        {QuestPassengerType::Worker_White, {0.93f, 0.93f, 0.90f, 1}, {0.98f, 0.85f, 0.10f, 1}, true},
        {QuestPassengerType::Girl_Pink, {0.98f, 0.55f, 0.75f, 1}, {0.98f, 0.80f, 0.90f, 1}, false},
        {QuestPassengerType::Man_Blue, {0.25f, 0.45f, 0.85f, 1}, {0.15f, 0.25f, 0.55f, 1}, false},
        {QuestPassengerType::Man_Green, {0.25f, 0.65f, 0.30f, 1}, {0.15f, 0.40f, 0.20f, 1}, false},
        {QuestPassengerType::Man_Red, {0.80f, 0.20f, 0.20f, 1}, {0.45f, 0.10f, 0.10f, 1}, false},
        {QuestPassengerType::Firefighter, {0.75f, 0.12f, 0.08f, 1}, {0.98f, 0.80f, 0.10f, 1}, true},
    };
    return views;
}

void ChangeQuestUnitSkin::SetView(QuestPassengerType type) {
    // Keeps the kind that was asked for, even when the fallback outfit is worn.
    _currentType = type;
    _curView = nullptr;
    for (const auto& view : _views)
        if (view.Type == type) {
            // The first match wins, so a second entry for the same kind would have no effect.
            _curView = &view;
            break;
        }
    if (!_curView) {
        // Shared by all units: insert reports true only the first time a kind is added, so a crowd
        // of one kind logs a single warning.
        static std::set<QuestPassengerType> warned;
        if (warned.insert(type).second)
            Engine::Log::Warning("[ChangeQuestUnitSkin] No clothes for {}; the default look stands in", Engine::EnumName(type));
        // With no outfits at all, the current view stays null and the model keeps its colours.
        if (_views.empty()) return;
        _curView = &_views.front();
    }
    // The view is recorded even without a model; there is just nothing to colour.
    if (_model) SimplePassenger::Dress(*_model, _curView->Body, _curView->Hat, _curView->HasHat);
}

void ChangeQuestUnitSkin::HideAll() {
    _curView = nullptr;
    // Hides by scale and leaves the object active. SetView changes colours but not the scale, so
    // it does not bring the model back.
    if (_model) _model->SetLocalScale(glm::vec3(0.0f));
}

}  // namespace Game::Runtime::Gameplay::Units

/*
 * Steps the train to its next skin and shows the current skin's name beside the button. Both the
 * press and the label go through HeadOf, which looks the train up each time, so no pointer to a
 * head wagon is kept between calls.
 */
#include "hud/development/SwitchSkinDevPanel.h"

#include "platform/core/GameObject.h"
#include "platform/data/Record.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "train/TrainController.h"
#include "train/wagons/HeadWagonController.h"
#include "ui/buttons/UIButton.h"
#include "hud/development/DevPanelLook.h"

namespace Game::Runtime::Gameplay::UI::Development {

namespace {
// The train of the scene, once its wagons are laid out.
Train::HeadWagonController* HeadOf(Engine::Di::Container* resolver) {
    auto* train = resolver ? resolver->TryResolve<Train::TrainController>() : nullptr;
    // HasHead is asked before Head, because a train can be registered before its wagons exist.
    // Callers get null in both cases.
    return train && train->HasHead() ? &train->Head() : nullptr;
}
}  // namespace

SwitchSkinDevPanel& SwitchSkinDevPanel::Build(Engine::Ui::RectTransform& parent) {
    auto& section = DevPanelLook::Section(parent, "SwitchSkinDevPanel", "Train skin", 1);
    auto& panel = section.gameObject().AddComponent<SwitchSkinDevPanel>();
    panel._switchSkinButton = &DevPanelLook::Button(section, "SwitchSkin", "Next skin", 0, 0.0f, 460.0f);
    panel._skinLabel = &DevPanelLook::Label(section, "Skin", "", 0, 490.0f, 460.0f);
    return panel;
}

void SwitchSkinDevPanel::Init(Engine::Di::Container& container) {
    _resolver = &container;
    _bindings.Clear();
    _bindings += _switchSkinButton->PressButtonEvent.Subscribe([this] { SwitchSkin(); });
}

void SwitchSkinDevPanel::SwitchSkin() {
    if (auto* head = HeadOf(_resolver)) head->SwitchNextSkin();
    // Runs even when no head was found, so the label then says "No train yet" instead of keeping
    // an old skin name.
    ShowSkin();
}

void SwitchSkinDevPanel::ShowSkin() {
    auto* head = HeadOf(_resolver);
    _skinLabel->SetText(head ? "Skin " + Engine::EnumName(head->SkinId()) : "No train yet");
}

}  // namespace Game::Runtime::Gameplay::UI::Development

/*
 * Opens and closes the depot window and relays its close button. A press just raises CloseClicked,
 * so whoever listens decides whether to call Hide.
 */
#include "customization/ui/CustomizationWindow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RawImage.h"
#include "ui/buttons/UIButton.h"
#include "customization/ui/SkinPreviewPanel.h"
#include "world/audio/AudioManager.h"

namespace Game::Runtime::UI {

using Gameplay::Audio::AudioManager;

void CustomizationWindow::Awake() {
    if (_closeButton) _close = _closeButton->PressButtonEvent.Subscribe([this] { CloseClicked(); });
}

void CustomizationWindow::SetRT(std::shared_ptr<Engine::Texture> texture) {
    if (Preview && Preview->Image) Preview->Image->TextureRef = std::move(texture);
}

void CustomizationWindow::Show() {
    // A repeated call does nothing, so Opened fires once per opening; Hide guards Closed the same
    // way.
    if (_isOpen) return;
    _isOpen = true;
    gameObject().SetActive(true);
    if (auto* audio = AudioManager::Instance) {
        audio->SetSFXVolume(AudioManager::Volume::None);
        audio->PlayOpenWindowSound();
    }
    Opened(*this);
}

void CustomizationWindow::Hide() {
    if (!_isOpen) return;
    _isOpen = false;
    gameObject().SetActive(false);
    // Reverses the order used in Show, so both window sounds are requested while the effects
    // volume is None.
    if (auto* audio = AudioManager::Instance) {
        audio->PlayCloseWindowSound();
        audio->SetSFXVolume(AudioManager::Volume::Normal);
    }
    Closed();
}

}  // namespace Game::Runtime::UI

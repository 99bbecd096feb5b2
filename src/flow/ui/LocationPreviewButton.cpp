/*
 * Fills a location's button from its view data and turns a press into an event carrying the
 * location's id. The handler set up in Awake reads the id at the moment of the press, so Init can
 * run later, or again with other data.
 */
#include "flow/ui/LocationPreviewButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "flow/ui/LocationPreviews.h"

namespace Game::Runtime::UI {

namespace {
constexpr glm::vec4 kLockedTint{0.5f, 0.5f, 0.5f, 1.0f};
}

void LocationPreviewButton::Awake() {
    if (_button) _click = _button->OnClick.Subscribe([this] { OnSelectEvent(_myID); });
}

void LocationPreviewButton::OnDestroy() { _click.Reset(); }

void LocationPreviewButton::Init(const LocationViewData& data) {
    _myID = data.Id;
    if (_preview) {
        // With no picture under that name the image keeps the sprite it had.
        if (const auto* picture = LocationPreviews::Find(data.Preview)) _preview->SetSprite(picture);
        _preview->Color = data.IsUnlocked ? glm::vec4(1.0f) : kLockedTint;
    }
    if (_locationTitle) _locationTitle->SetText(data.LocationName);
    if (_button) _button->Interactable = data.IsUnlocked;
    if (_lockImage) _lockImage->gameObject().SetActive(!data.IsUnlocked);
    if (_bg) _bg->Color = data.IsCurrentLocation ? _currentBgColor : _bgColor;
}

}  // namespace Game::Runtime::UI

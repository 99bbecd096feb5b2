/*
 * Fills the icons and texts of resource views: a station line, a reward and a requirement with a
 * search button. Icons all come from ResourceSprite, and amounts are formatted by SumExtensions.
 * Resource type 0 is special, as its amounts pass through Multiply before being formatted in the
 * reward and in the available-against-required text.
 */
#include "ui/elements/ResourceItems.h"

#include "platform/core/GameObject.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/texts/SumExtensions.h"

namespace Game::Runtime::UI {

using Util::Extensions::SumExtensions;

const Engine::Sprite* ResourceSprite(int32_t resourceType) {
    const auto& atlas = Engine::SpriteAtlas::Default();
    // An unknown type gets a fallback sprite, so the icon never keeps the picture of an earlier
    // resource.
    if (const auto* sprite = atlas.Get(resourceType, Engine::SpriteAtlas::kResourceSheet)) return sprite;
    return atlas.Get(0);  // the coin
}

void LevelUpStationResource::SetParts(Engine::Ui::Image* icon, Engine::Ui::Text* text) {
    _icon = icon;
    _text = text;
}

void LevelUpStationResource::SetStation(int32_t produce, const std::string& stationName) {
    if (_icon) _icon->SetSprite(ResourceSprite(produce));
    if (_text) _text->SetText(stationName);
}

void ResourceRewardItem::SetParts(Engine::Ui::Image* icon, Engine::Ui::Text* countText) {
    _icon = icon;
    _countText = countText;
}

void ResourceRewardItem::SetResource(const Data::Configs::ResourceCost& cost) {
    const auto type = static_cast<int32_t>(cost.Type);
    if (_icon) _icon->SetSprite(ResourceSprite(type));
    // Only type 0 is multiplied; other types show the configured amount as it is.
    const int64_t amount = type == 0 ? SumExtensions::Multiply(cost.Amount) : cost.Amount;
    if (_countText) _countText->SetText(SumExtensions::GetPriceNoSprite(amount));
}

// Parts given after the item woke (built in code) still get their click.
void UIResourceItem::SetParts(const Parts& parts) {
    _parts = parts;
    // Without a search button an empty subscription replaces the old one, so the item doesn't hold
    // on to the previous button's click.
    _click = _parts.Search ? _parts.Search->OnClick.Subscribe([this] { OnItemClick(); }) : Engine::Subscription();
}

void UIResourceItem::Awake() {
    if (_parts.Search) _click = _parts.Search->OnClick.Subscribe([this] { OnItemClick(); });
}

void UIResourceItem::SetIcon(int32_t resourceType) {
    // Repeated calls with the same type stop here, so _iconChanges counts real changes and not
    // refreshes.
    if (resourceType == _index) return;
    if (_parts.Icon) _parts.Icon->SetSprite(ResourceSprite(resourceType));
    _index = resourceType;
    ++_iconChanges;
}

// Shows either the missing amount or the completed mark. The text container's active flag serves
// as the record of which is showing, so the objects are switched only when the state changes. With
// no container the two icons are left alone.
void UIResourceItem::SetText(int64_t available, int64_t required, bool shortText, int32_t resourceType) {
    if (available < required) {
        if (_parts.TextContainer && !_parts.TextContainer->ActiveSelf()) {
            if (_parts.CompletedIcon) _parts.CompletedIcon->SetActive(false);
            _parts.TextContainer->SetActive(true);
            if (_parts.SearchIcon) _parts.SearchIcon->SetActive(true);
        }
        // Both amounts are converted after the comparison, so whether there is enough is decided
        // on the raw values.
        if (resourceType == 0) {
            available = SumExtensions::Multiply(available);
            required = SumExtensions::Multiply(required);
        }
        if (_parts.Text) {
            // With 30 available of 100 required, the short form shows the missing 70 and the long
            // form shows 30 and 100 with a slash between.
            _parts.Text->SetText(shortText ? SumExtensions::GetPriceNoSprite(required - available)
                                           : SumExtensions::GetPriceNoSprite(available) + "/" +
                                                 SumExtensions::GetPriceNoSprite(required));
            _parts.Text->Color = _parts.TextColors[0];
        }
        return;
    }
    // Once there is enough the text is hidden, not rewritten, so it keeps its last content until
    // the amount falls short again.
    if (_parts.TextContainer && _parts.TextContainer->ActiveSelf()) {
        _parts.TextContainer->SetActive(false);
        if (_parts.CompletedIcon) _parts.CompletedIcon->SetActive(true);
        if (_parts.SearchIcon) _parts.SearchIcon->SetActive(false);
    }
}

// Shows a cost alone, coloured by whether it can be met: colour 1 if so, colour 0 if not. The
// container and the icons are not touched, so their visibility stays as the other overload left
// it.
void UIResourceItem::SetText(const Data::Configs::ResourceCost& cost, bool enough) {
    if (!_parts.Text) return;
    _parts.Text->SetText(SumExtensions::GetPriceResource(cost));
    _parts.Text->Color = _parts.TextColors[enough ? 1 : 0];
}

void UIResourceItem::OnItemClick() {
    // The handler is optional; without one a click does nothing.
    if (_reveal) _reveal();
}

}  // namespace Game::Runtime::UI

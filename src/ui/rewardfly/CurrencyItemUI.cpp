#include "ui/rewardfly/CurrencyItemUI.h"

#include "platform/core/GameObject.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

namespace {
// The default atlas's icon of each currency; resources get theirs on every take.
int IconIndex(Data::CurrencyType type) {
    switch (type) {
        case Data::CurrencyType::Soft: return 0;
        case Data::CurrencyType::Hard: return 10;
        case Data::CurrencyType::Diamond: return 14;
        case Data::CurrencyType::Stars: return 3;
        case Data::CurrencyType::Resource: return 0;
    }
    return 0;
}
}  // namespace

Engine::ObjectTemplate CurrencyItemUI::Template(Data::CurrencyType type, std::string name) {
    return Engine::ObjectTemplate(std::move(name), [type](Engine::GameObject& root) {
        auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
        rect.SetSizeDelta({IconSize, IconSize});
        auto& image = root.AddComponent<Engine::Ui::Image>();
        image.SetSprite(Engine::SpriteAtlas::Default().Get(IconIndex(type)));
        image.PreserveAspect = true;
        image.RaycastTarget = false;
        root.AddComponent<CurrencyItemUI>()._image = &image;
    });
}

void CurrencyItemUI::Awake() { _rect = gameObject().GetComponent<Engine::Ui::RectTransform>(); }

void CurrencyItemUI::SetIcon(const Engine::Sprite* sprite) {
    if (_image && sprite) _image->SetSprite(sprite);
}

void CurrencyItemUI::Reclaim() {
    // The finished flight stays held until the next launch: it may be running its end right now.
    if (_pool)
        _pool->Reclaim(*this);
    else
        Engine::GameObject::Destroy(&gameObject());
}

void CurrencyItemUI::OnDestroy() {
    if (_motion) _motion->Kill();
    _motion.reset();
}

}  // namespace Game::Runtime::UI

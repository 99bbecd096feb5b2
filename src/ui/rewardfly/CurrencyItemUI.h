#pragma once
// One flying reward icon: a coin, a gem or a resource, taken from its currency's pool and handed
// back when it lands.
#include "frame/types/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "platform/templates/ObjectTemplate.h"
#include "shared/pools/IPoolableItem.h"

namespace Engine {
struct Sprite;
}
namespace Engine::Ui {
class Image;
class RectTransform;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class CurrencyItemUI final : public Engine::Component, public Services::ObjectPool::IPoolableItem<CurrencyItemUI> {
public:
    static constexpr float IconSize = 96.0f;
    // The icon template of a currency, under the name the factory configuration gives it.
    static Engine::ObjectTemplate Template(Data::CurrencyType type, std::string name);

    Engine::Ui::Image* _image = nullptr;
    Data::CurrencyType _kind = Data::CurrencyType::Soft;  // set by the pool that hands it out

    void SetIcon(const Engine::Sprite* sprite);
    void SetPool(Services::ObjectPool::IPool<CurrencyItemUI>& pool) override { _pool = &pool; }
    // Back to the pool (or gone, when the pool went first).
    void Reclaim();
    Engine::Ui::RectTransform* Rect() const { return _rect; }
    // The running flight, killed when the icon is reclaimed or destroyed.
    Engine::TweenPtr _motion;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Services::ObjectPool::IPool<CurrencyItemUI>* _pool = nullptr;
    Engine::Ui::RectTransform* _rect = nullptr;
};

}  // namespace Game::Runtime::UI

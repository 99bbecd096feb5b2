/*
 * Turns a reward amount into flying icons and reports its value through the caller's callback. The
 * two multi-icon calls convert both ends to container space and meet in FlyIcons, which splits the
 * amount, takes icons from a pool per currency, launches them one after another and waits for
 * them. The single-icon call goes through LaunchSingle and does not wait for the landing. FlyIcons
 * and its launched icons share one Flight, whose debt caps what can be paid. Dependencies and Init
 * come first: without a factory or a template no icon is taken and the amount is paid without one.
 */
#include "ui/rewardfly/RewardAnimationProvider.h"

#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "ui/rewardfly/CurrencyItemUI.h"
#include "ui/rewardfly/IUIResourceRewardTarget.h"
#include "ui/rewardfly/ResourceIconProvider.h"
#include "ui/rewardfly/UIRewardTarget.h"
#include "ui/windows/IUiSounds.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <random>
#include <cmath>

namespace Game::Runtime::UI {

using Data::CurrencyType;
using Data::ResourceType;

// What a flight still owes its caller. Every icon pays its value when it lands, or at once when
// its tween is stopped before it lands.
struct RewardAnimationProvider::Flight {
    OnArrive onArrive;
    int32_t owed = 0;
    // Icons not finished yet, those still to be launched included; FlyIcons waits for it to reach
    // 0.
    int32_t inFlight = 0;

    // The part is capped at the debt, and the debt drops before the callback runs, so the payments
    // of a flight can't add up to more than its amount.
    void Pay(int32_t part) {
        part = std::min(part, owed);
        if (part <= 0) return;
        owed -= part;
        if (onArrive) onArrive(part);
    }
};

// Icons * Value + Remainder equals a positive amount: 5 gives five icons of 1, 6 gives five of 1
// with 1 left over, 23 gives five of 4 with 3 left over. Zero or less gives no icons.
RewardAnimationProvider::Split RewardAnimationProvider::SplitAmount(int32_t amount) {
    if (amount <= 0) return {};
    if (amount < 6) return {amount, 1, 0};
    return {5, amount / 5, amount % 5};
}

RewardAnimationProvider::~RewardAnimationProvider() = default;

// Both lookups may come back empty: without the config no template is known and no icon can be
// taken, without the sounds landings are silent.
void RewardAnimationProvider::InjectDependencies(Engine::Di::Container& container) {
    if (auto* config = container.TryResolve<Data::Configs::MainConfig>()) _templates = config->Factory.UIItems.CurrencyItems;
    _sounds = container.TryResolve<IUiSounds>();
}

// Just pointers are kept, so what they point to has to stay valid while flights are requested. The
// resource target may be null; resource flights then land at once.
void RewardAnimationProvider::Init(Services::Factories::Factory* itemGenerator, std::vector<UIRewardTarget*> targets,
                                   IUIResourceRewardTarget* resourceRewardTarget) {
    _itemGenerator = itemGenerator;
    _targets = std::move(targets);
    _resourceRewardTarget = resourceRewardTarget;
}

// Null entries are skipped, and of two targets with the same currency the first in the list wins.
UIRewardTarget* RewardAnimationProvider::TryGetRewardTarget(CurrencyType currency) const {
    for (auto* target : _targets)
        if (target && target->CurencyType == currency) return target;
    return nullptr;
}

Engine::Transform& RewardAnimationProvider::RewardContainer() const {
    return _rewardContainer ? *_rewardContainer : transform();
}
Engine::Transform& RewardAnimationProvider::SingleContainer() const { return _container ? *_container : transform(); }

// The tweens move local positions, so both ends must be converted with the container the icon is
// parented to. Zeroing z keeps the flight in that container's plane.
glm::vec3 RewardAnimationProvider::ToLocal(const Engine::Transform& container, glm::vec3 canvasPoint) const {
    glm::vec3 local = container.InverseTransformPoint(canvasPoint);
    local.z = 0.0f;
    return local;
}

namespace {
// A flight that cannot be shown: the caller gets the whole amount at once.
Engine::Task<void> LandAtOnce(int32_t amount, RewardAnimationProvider::OnArrive onArrive,
                              RewardAnimationProvider::OnCompleted onCompleted) {
    // Completion is reported even for an amount of zero or less, where no arrival is.
    if (onArrive && amount > 0) onArrive(amount);
    if (onCompleted) onCompleted();
    co_return;
}
Engine::Task<void> Done() { co_return; }
}  // namespace

Engine::Task<void> RewardAnimationProvider::PlayFlyRewardAsync(int32_t amount, CurrencyType currency, glm::vec3 start,
                                                               OnArrive onArrive, OnCompleted onCompleted) {
    UIRewardTarget* target = TryGetRewardTarget(currency);
    // No counter to land in: the caller still gets the whole amount, at once.
    if (!target) return LandAtOnce(amount, std::move(onArrive), std::move(onCompleted));
    const glm::vec2 landing = target->MyPosition();
    Engine::Handle<UIRewardTarget> bounce(target);
    // The counter may be destroyed while icons are in the air, so it is looked up through a handle
    // on each arrival; the caller is paid either way.
    OnArrive arrive = [onArrive = std::move(onArrive), bounce](int32_t part) {
        if (onArrive) onArrive(part);
        if (auto* counter = bounce.Get()) counter->PlayReceive(part);
    };
    Engine::Transform& container = RewardContainer();
    // Coin merely fills the parameter: TakeIcon reads the resource kind for CurrencyType::Resource
    // alone.
    return FlyIcons(amount, currency, ResourceType::Coin, ToLocal(container, start),
                    ToLocal(container, {landing.x, landing.y, 0.0f}), std::move(arrive), std::move(onCompleted));
}

Engine::Task<void> RewardAnimationProvider::PlayFlyResourcesAsync(int32_t amount, ResourceType type, glm::vec3 start,
                                                                  OnArrive onArrive, OnCompleted onCompleted) {
    // Tested before the resource target, so coins can fly even when there is no resource list.
    if (type == ResourceType::Coin)
        return PlayFlyRewardAsync(amount, CurrencyType::Soft, start, std::move(onArrive), std::move(onCompleted));
    if (!_resourceRewardTarget) return LandAtOnce(amount, std::move(onArrive), std::move(onCompleted));
    Engine::Transform& container = RewardContainer();
    const glm::vec3 end = _resourceRewardTarget->GetPositionForType(type);
    return FlyIcons(amount, CurrencyType::Resource, type, ToLocal(container, start), ToLocal(container, end),
                    std::move(onArrive), std::move(onCompleted));
}

Engine::Task<void> RewardAnimationProvider::PlayFlyResourceAsync(int32_t amount, ResourceType type, glm::vec3 start,
                                                                 OnArrive onArrive, OnCompleted onCompleted) {
    Engine::Transform& container = SingleContainer();
    // The icon is taken only once a target is known; one taken without a flight would have nothing
    // to hand it back to the pool.
    CurrencyItemUI* icon = _resourceRewardTarget ? TakeIcon(CurrencyType::Resource, type, container) : nullptr;
    if (!icon) return LandAtOnce(amount, std::move(onArrive), std::move(onCompleted));
    const glm::vec3 end = _resourceRewardTarget->GetPositionForType(type);
    LaunchSingle(*icon, ToLocal(container, start), ToLocal(container, end), amount, std::move(onArrive),
                 std::move(onCompleted));
    return Done();
}

// For 23, icons start at 0, 0.07, 0.14, 0.21 and 0.28 s and fly 1 s each, so the fifth lands at
// about 1.28 s and the remaining 3 are paid after it. With no icons the loop is skipped and
// completion follows directly.
Engine::Task<void> RewardAnimationProvider::FlyIcons(int32_t amount, CurrencyType currency, ResourceType resource,
                                                     glm::vec3 start, glm::vec3 end, OnArrive onArrive,
                                                     OnCompleted onCompleted) {
    const Split split = SplitAmount(amount);
    auto flight = std::make_shared<Flight>();
    flight->onArrive = std::move(onArrive);
    flight->owed = std::max(0, amount);
    flight->inFlight = split.Icons;
    const auto token = Engine::Async::LifetimeToken(*this);
    Engine::Transform& container = RewardContainer();
    for (int32_t i = 0; i < split.Icons; ++i) {
        if (CurrencyItemUI* icon = TakeIcon(currency, resource, container)) {
            Launch(flight, *icon, start, end, split.Value);
        } else {
            // An icon that can't be taken still pays its share in its turn, and the count must
            // drop too, or the wait below would not end.
            flight->Pay(split.Value);
            --flight->inFlight;
        }
        if (i + 1 < split.Icons) co_await Engine::Async::Delay(IconInterval, token);
    }
    // Named, not a temporary of the awaited call: it holds the flight until the wait is over.
    std::function<bool()> allLanded = [flight] { return flight->inFlight <= 0; };
    co_await Engine::Async::WaitUntil(allLanded, token);
    // The remainder, and whatever a stopped icon could not hand over.
    flight->Pay(flight->owed);
    if (onCompleted) onCompleted();
}

void RewardAnimationProvider::Launch(std::shared_ptr<Flight> flight, CurrencyItemUI& icon, glm::vec3 start, glm::vec3 end,
                                     int32_t value) {
    auto& t = icon.transform();
    t.SetLocalPosition(start);
    const float r = Engine::Random::Range(-1.0f, 1.0f);
    // The burst points down, at most 45 degrees to either side: r = 0 gives (0, -150), r = 1 about
    // (106, -106). The fixed -1 keeps the vector from having zero length.
    const glm::vec3 burst = start + BurstLength * glm::normalize(glm::vec3(r, -1.0f, 0.0f));
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::TweenShortcuts::LocalMove(t, burst, BurstSeconds)->SetEase(Engine::Ease::OutSine));
    sequence->Append(Engine::TweenShortcuts::LocalMove(t, end, LandSeconds));
    sequence->SetLink(icon.gameObject());
    ++_flyingIcons;
    Engine::Handle<RewardAnimationProvider> self(this);
    Engine::Handle<CurrencyItemUI> item(&icon);
    // Also runs, with completed false, when the tween is stopped early: the value is paid in both
    // cases and just the sound depends on a real landing.
    sequence->AddFinishListener([self, item, flight, value](bool completed) {
        auto* provider = self.Get();
        // A provider gone with its scene pays no more: its wallets went with it.
        if (!provider) return;
        --provider->_flyingIcons;
        // Paid before the count drops, so once the wait sees 0 the icons' shares are settled.
        flight->Pay(value);
        --flight->inFlight;
        if (completed) {
            if (auto* audio = provider->_sounds) {
                if (auto* landed = item.Get()) {
                    if (landed->_kind == CurrencyType::Resource)
                        audio->PlayAddResourceSound();
                    else if (landed->_kind == CurrencyType::Soft)
                        audio->PlayAddingMoneySound();
                }
            }
        }
        // Comes last because a reclaimed icon belongs to the pool again and its _kind may change
        // with the next take.
        if (auto* landed = item.Get()) landed->Reclaim();
    });
    // Stored on the icon so that its OnDestroy can stop the flight.
    icon._motion = sequence;
}

void RewardAnimationProvider::LaunchSingle(CurrencyItemUI& icon, glm::vec3 start, glm::vec3 end, int32_t amount,
                                           OnArrive onArrive, OnCompleted onCompleted) {
    auto& t = icon.transform();
    t.SetLocalPosition(start);
    // The burst's spread is looks only: it draws from a source of its own, so the icon every
    // boarding passenger's resource brings does not reshuffle the game's seeded picks.
    static std::mt19937 looks(0x5eedu);
    // Unlike the downward burst of Launch, this one goes any way for 50 to 100 units: 90 degrees
    // and 80 units give an offset of about (0, 80).
    const float angle = glm::radians(std::uniform_real_distribution<float>(-180.0f, 180.0f)(looks));
    const float length = std::uniform_real_distribution<float>(50.0f, 100.0f)(looks);
    const glm::vec3 offset{length * std::cos(angle), length * std::sin(angle), 0.0f};
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::TweenShortcuts::LocalMove(t, start + offset, 0.3f)->SetEase(Engine::Ease::OutSine));
    sequence->Append(Engine::TweenShortcuts::LocalMove(t, end, 0.8f)->SetEase(Engine::Ease::InSine));
    sequence->SetLink(icon.gameObject());
    ++_flyingIcons;
    Engine::Handle<RewardAnimationProvider> self(this);
    Engine::Handle<CurrencyItemUI> item(&icon);
    // One icon carries everything, so no shared Flight is needed: the whole amount arrives in one
    // call, then completion is reported, whether the tween landed or was stopped.
    sequence->AddFinishListener([self, item, amount, onArrive = std::move(onArrive),
                                 onCompleted = std::move(onCompleted)](bool completed) {
        auto* provider = self.Get();
        if (!provider) return;
        --provider->_flyingIcons;
        if (onArrive && amount > 0) onArrive(amount);
        if (onCompleted) onCompleted();
        if (completed)
            if (auto* audio = provider->_sounds) audio->PlayAddResourceSound();
        if (auto* landed = item.Get()) landed->Reclaim();
    });
    icon._motion = sequence;
}

// Null means no factory, no template or nothing from the pool; callers must then pay the amount
// without an icon.
CurrencyItemUI* RewardAnimationProvider::TakeIcon(CurrencyType currency, ResourceType resource, Engine::Transform& container) {
    if (!_itemGenerator) return nullptr;
    // Creates an empty slot on first use. If no template is found it stays empty, so the next take
    // searches, and warns, again.
    auto& pool = _pools[currency];
    if (!pool) {
        std::string name;
        for (const auto& item : _templates)
            if (item.Type == currency) {
                name = item.Prefab;
                break;
            }
        std::optional<Engine::ObjectTemplate> prefab;
        if (!name.empty()) prefab = _itemGenerator->FindTemplate(name);
        if (!prefab) {
            Engine::Log::Warning("[RewardAnimationProvider] No icon template for currency {}; its flights land at once",
                                 static_cast<int>(currency));
            return nullptr;
        }
        // Built once per currency with the factory held at that moment; a later Init does not
        // rebuild it.
        pool = std::make_unique<Services::ObjectPool::UniversalPoolGO<CurrencyItemUI>>(
            *prefab, Engine::EnumName(currency) + "_POOL", *_itemGenerator);
    }
    CurrencyItemUI* icon = pool->Get();
    if (!icon) return nullptr;
    icon->_kind = currency;
    // A reused icon may still show another resource, so the sprite is set on each take; other
    // currencies keep their template's sprite.
    if (currency == CurrencyType::Resource) icon->SetIcon(ResourceIconProvider::Get(resource));
    // A reused icon still has the position of its last flight, so its placement is reset under the
    // new parent.
    icon->transform().SetParent(&container, false);
    icon->transform().SetLocalPosition(glm::vec3(0.0f));
    icon->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    icon->transform().SetAsLastSibling();
    return icon;
}

}  // namespace Game::Runtime::UI

// The seat registry: which anchors show the ledger's passengers, which seat a jumping passenger is
// promised and which seat a leaving one jumps from, across couplings and passengers in the air.
#include "support/StationWorld.h"

#include "platform/templates/Templates.h"
#include "train/view/SpecialWagonModels.h"
#include "train/wagons/SpecialWagonController.h"
#include "train/wagons/TrainSeatRegistry.h"
#include "train/wagons/WagonSeatLayout.h"

#include <gtest/gtest.h>

#include <functional>

using namespace RailtripTest;
using Game::Runtime::Gameplay::Train::TrainSeatRegistry;
using Game::Runtime::Gameplay::Train::WagonController;
using State = TrainSeatRegistry::SeatState;

namespace {

class SeatRegistry : public testing::Test {
protected:
    // One wagon of 8 seats; the ledger says who is aboard.
    StationWorld World{10, 0, /*suction=*/true};
    TrainSeatRegistry Seats;

    void Aboard(int count, int32_t destination = 5) {
        World.ledger.Lists.clear();
        World.ledger.Lists.push_back({destination, {}});
        for (int i = 0; i < count; ++i) World.ledger.Lists[0].second.push_back({destination, false, {}});
    }
    std::string States() const {
        std::string out;
        for (const auto& e : Seats.Entries())
            out += std::to_string(e.SeatIndex) + "=" + "FRO"[static_cast<int>(e.State)] + " ";
        return out;
    }
    Engine::Transform* SeatOf(int index) const { return World.wagonSeats->SeatAnchors()[static_cast<size_t>(index)]; }
};

}  // namespace

TEST_F(SeatRegistry, PassengersFillFromTheFrontWhileJumpersGetTheBackSeatsFirst) {
    Seats.Sync(World.interactor);
    EXPECT_EQ(States(), "7=F 6=F 5=F 4=F 3=F 2=F 1=F 0=F ") << "an empty train shows nobody";
    Aboard(5);
    Seats.Sync(World.interactor);
    EXPECT_EQ(States(), "7=F 6=F 5=F 4=O 3=O 2=O 1=O 0=O ");
    Engine::Transform* seat = nullptr;
    Game::Runtime::Gameplay::Train::BaseWagonController* wagon = nullptr;
    ASSERT_TRUE(Seats.TryReserveSeat(seat, wagon));
    EXPECT_EQ(seat, SeatOf(7));
    EXPECT_EQ(wagon, World.wagonSeats);
    EXPECT_EQ(Seats.CountOccupied(), 6) << "a promised seat counts as taken";
    // Seated figures show where somebody sits, not where somebody is still flying to.
    Seats.ApplySeatViews();
    auto* layout = World.wagonSeats->GetComponent<Game::Runtime::Gameplay::Train::WagonSeatLayout>();
    std::string shown;
    for (size_t i = 0; i < 8; ++i) shown += layout->IsSeatedShown(i) ? '1' : '0';
    EXPECT_EQ(shown, "11111000");
}

// Two passengers in the air and one lands: the registry must not empty a seat somebody sits in to
// make room for the one still flying.
TEST_F(SeatRegistry, PromisedSeatsSurviveTheMatchAndNoSeatedPassengerIsUnseatedForThem) {
    Aboard(5);
    Seats.Sync(World.interactor);
    Engine::Transform* first = nullptr;
    Engine::Transform* second = nullptr;
    Game::Runtime::Gameplay::Train::BaseWagonController* wagon = nullptr;
    ASSERT_TRUE(Seats.TryReserveSeat(first, wagon));
    ASSERT_TRUE(Seats.TryReserveSeat(second, wagon));
    Seats.Occupy(first, 9);
    Aboard(6);  // the lander entered the ledger
    Seats.Sync(World.interactor);
    EXPECT_EQ(States(), "7=O 6=R 5=F 4=O 3=O 2=O 1=O 0=O ");
    // The ledger drops to 3 (an accident): the fill order's last seats empty, the promise stays.
    Aboard(3);
    Seats.Sync(World.interactor);
    EXPECT_EQ(States(), "7=F 6=R 5=F 4=F 3=F 2=O 1=O 0=O ");
}

TEST_F(SeatRegistry, LeavingPassengerJumpsFromTheSeatOfItsOwnStationElseAnyOther) {
    struct Case {
        std::vector<std::pair<int, int>> occupied;  // seat, destination (-1: filled without a card)
        int leavingFor;
        int expectedSeat;  // -1: none
    };
    for (const Case& c : std::vector<Case>{{{{7, 3}, {6, 4}, {5, 3}}, 3, 5},
                                           {{{7, 3}, {6, -1}, {5, 4}}, 9, 6},
                                           {{{7, 3}, {6, 4}}, 9, 6},
                                           {{}, 3, -1}}) {
        Seats.Clear();
        Aboard(0);
        Seats.Sync(World.interactor);
        for (auto [seat, destination] : c.occupied) {
            Engine::Transform* s = nullptr;
            Game::Runtime::Gameplay::Train::BaseWagonController* w = nullptr;
            ASSERT_TRUE(Seats.TryReserveSeat(s, w));
            ASSERT_EQ(s, SeatOf(seat));
            if (destination >= 0) Seats.Occupy(s, destination);
        }
        // Seats promised without a card become card-less seats of the ledger's passengers.
        for (auto& e : const_cast<std::vector<TrainSeatRegistry::Entry>&>(Seats.Entries()))
            if (e.State == State::Reserved) e.State = State::Occupied;
        Engine::Transform* taken = Seats.TakeSeatFor(c.leavingFor);
        EXPECT_EQ(taken, c.expectedSeat < 0 ? nullptr : SeatOf(c.expectedSeat)) << c.leavingFor;
        if (taken) {
            EXPECT_EQ(Seats.Entries()[static_cast<size_t>(Seats.IndexOf(taken))].State, State::Free);
        }
    }
}

TEST_F(SeatRegistry, CoupledWagonBringsFreeSeatsAndTheOldSeatsKeepTheirStates) {
    Aboard(2);
    Seats.Sync(World.interactor);
    Engine::Transform* promised = nullptr;
    Game::Runtime::Gameplay::Train::BaseWagonController* wagon = nullptr;
    ASSERT_TRUE(Seats.TryReserveSeat(promised, wagon));
    const std::string before = States();

    auto& second = Engine::GameObject::Create("Second", &World.body.Root->transform());
    auto& controller = second.AddComponent<WagonController>();
    controller.RebuildSeats(3, Game::Runtime::Data::Configs::TrainConfig::InteractorConfig{}.SeatLayout);
    World.body.Extra.push_back(&second);
    Seats.Sync(World.interactor);
    EXPECT_EQ(States(), before + "2=F 1=F 0=F ");
    EXPECT_EQ(Seats.Entries().back().WagonIndex, 1);
    EXPECT_EQ(Seats.Entries()[0].State, State::Reserved) << "still promised to its jumper";

    // A rebuild for fewer seats deactivates anchors but keeps them listed and reservable.
    controller.RebuildSeats(1, Game::Runtime::Data::Configs::TrainConfig::InteractorConfig{}.SeatLayout);
    Seats.Sync(World.interactor);
    EXPECT_EQ(Seats.Entries().size(), 11u);

    // Uncoupled: its seats leave the list, the promise on the first wagon stays.
    World.body.Extra.clear();
    Engine::GameObject::Destroy(&second);
    Engine::SceneManager::FlushDestroyed();
    Seats.Sync(World.interactor);
    EXPECT_EQ(States(), before);
}

// The figures are told only of changes: after every kind of change (boarding and leaving through
// the ledger, a promise, a landing, a jump off, a wagon coupled, a release, a wagon uncoupled and
// coupled again) every seat shows a figure exactly while somebody sits in it.
TEST_F(SeatRegistry, SeatedFiguresFollowEveryKindOfChange) {
    using Game::Runtime::Gameplay::Train::WagonSeatLayout;
    const auto layoutConfig = Game::Runtime::Data::Configs::TrainConfig::InteractorConfig{}.SeatLayout;
    Engine::GameObject* second = nullptr;
    auto couple = [&] {
        second = &Engine::GameObject::Create("Second", &World.body.Root->transform());
        second->AddComponent<WagonController>().RebuildSeats(3, layoutConfig);
        World.body.Extra.push_back(second);
    };
    Engine::Transform* promised = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"five board", [&] { Aboard(5); }},
        {"a seat promised", [&] {
             Game::Runtime::Gameplay::Train::BaseWagonController* wagon = nullptr;
             ASSERT_TRUE(Seats.TryReserveSeat(promised, wagon));
         }},
        {"the jumper lands", [&] { Seats.Occupy(promised, 7); }},
        {"two leave", [&] { Aboard(4); }},
        {"one jumps off", [&] { Seats.TakeSeatFor(7); }},
        {"a wagon coupled", couple},
        {"the train fills", [&] { Aboard(11); }},
        {"a seat released", [&] { Seats.Release(Seats.Entries().back().Seat); }},
        {"the wagon uncoupled", [&] {
             World.body.Extra.clear();
             Engine::GameObject::Destroy(second);
             Engine::SceneManager::FlushDestroyed();
         }},
        {"coupled again", couple},
        {"everybody leaves", [&] { Aboard(0); }},
    };
    for (const Step& step : steps) {
        step.change();
        Seats.Sync(World.interactor);
        Seats.ApplySeatViews();
        for (const auto& e : Seats.Entries()) {
            const auto* layout = e.Seat->gameObject().transform().Parent()->gameObject().GetComponent<WagonSeatLayout>();
            ASSERT_NE(layout, nullptr) << step.name;
            EXPECT_EQ(layout->IsSeatedShown(static_cast<size_t>(e.SeatIndex)), e.State == State::Occupied)
                << step.name << ", wagon " << e.WagonIndex << " seat " << e.SeatIndex;
        }
    }
}

// The registry keeps its entries while the wagons stand as they were laid out from. After every
// kind of change to the wagons (coupled, more or fewer seats, reordered, a special wagon changing
// what it is, uncoupled, another made where one was destroyed, an object that is no wagon in the
// list, the registry cleared) they must be
// the entries a registry that never saw the train before lays out.
TEST_F(SeatRegistry, KeptEntriesMatchAFreshLayoutAfterEveryKindOfChange) {
    using Game::Runtime::Data::SpecialWagonType;
    using Game::Runtime::Gameplay::Train::SpecialWagonController;
    using Game::Runtime::Gameplay::Train::SpecialWagonModels;
    const auto layoutConfig = Game::Runtime::Data::Configs::TrainConfig::InteractorConfig{}.SeatLayout;
    Engine::TemplateLibrary library;
    SpecialWagonModels::Register(library);
    auto couple = [&](int seats) -> Engine::GameObject& {
        auto& object = Engine::GameObject::Create("Coupled", &World.body.Root->transform());
        object.AddComponent<WagonController>().RebuildSeats(seats, layoutConfig);
        World.body.Extra.push_back(&object);
        return object;
    };
    auto uncouple = [&](size_t index) {
        Engine::GameObject* object = World.body.Extra[index].Get();
        World.body.Extra.erase(World.body.Extra.begin() + static_cast<std::ptrdiff_t>(index));
        Engine::GameObject::Destroy(object);
        Engine::SceneManager::FlushDestroyed();
    };
    SpecialWagonController* special = nullptr;
    auto layout = [](const TrainSeatRegistry& registry) {
        std::vector<std::tuple<const void*, const void*, bool>> out;
        for (const auto& e : registry.Entries()) out.emplace_back(e.Seat, e.Wagon, e.IsOverflow);
        return out;
    };
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"nothing changed", [] {}},
        {"a wagon coupled", [&] { couple(3); }},
        {"its seats grow", [&] { World.body.Extra[0]->GetComponent<WagonController>()->RebuildSeats(5, layoutConfig); }},
        {"its seats shrink", [&] { World.body.Extra[0]->GetComponent<WagonController>()->RebuildSeats(2, layoutConfig); }},
        {"another coupled", [&] { couple(4); }},
        {"the two swap places", [&] { std::swap(World.body.Extra[0], World.body.Extra[1]); }},
        {"a rainbow wagon coupled", [&] {
             auto& object = Engine::Templates::Instantiate(*library.Find(SpecialWagonModels::QuestWagonTemplateName),
                                                           &World.body.Root->transform(), &World.container);
             special = object.GetComponent<SpecialWagonController>();
             special->SetView(SpecialWagonType::RainbowPassengers);
             special->RebuildSeats(3, layoutConfig);
             World.body.Extra.push_back(&object);
         }},
        {"it becomes a crane", [&] { special->SetView(SpecialWagonType::Crane); }},
        {"a rainbow wagon again", [&] { special->SetView(SpecialWagonType::RainbowPassengers); }},
        {"the first coupled one uncoupled", [&] { uncouple(1); }},
        {"one made where one was destroyed", [&] {
             const int seats = static_cast<int>(World.body.Extra[0]->GetComponent<WagonController>()->SeatAnchors().size());
             uncouple(0);
             couple(seats);  // the same size of objects: often at the very same addresses
             std::rotate(World.body.Extra.begin(), World.body.Extra.end() - 1, World.body.Extra.end());
         }},
        {"the last one destroyed, an object that is no wagon in its place", [&] {
             uncouple(World.body.Extra.size() - 1);
             World.body.Extra.push_back(&Engine::GameObject::Create("NoWagon", &World.body.Root->transform()));
         }},
        {"cleared", [&] { Seats.Clear(); }},
    };
    Aboard(3);
    Seats.Sync(World.interactor);
    for (const Step& step : steps) {
        step.change();
        Seats.Sync(World.interactor);
        TrainSeatRegistry fresh;
        fresh.Sync(World.interactor);
        EXPECT_EQ(layout(Seats), layout(fresh)) << step.name;
        for (const auto& e : Seats.Entries()) ASSERT_TRUE(e.HasSeat()) << step.name;
    }
}

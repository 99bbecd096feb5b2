/*
 * Checks the passenger ledger: who boards and pays, who is put off, and how passengers are shared
 * out again between stations. Each test builds its own TrainServices, changes the save data or the
 * config, boards passengers through Board and then reads the ledger and the money. The ledger
 * keeps one list per destination, in the order the destinations first appeared, and several tests
 * depend on that order. A test that needs more than the five seats of a new train raises the first
 * wagon's entry and calls UpdatePassengersInfo before boarding.
 */
#include "TrainTestFixture.h"

#include <string>

using namespace TrainTest;
using Data::BoosterType;

namespace {

// A passenger reduced to its travel card. The quest type is set just for quest passengers, and an
// ordinary card keeps its default.
struct Unit final : Gameplay::Train::Stats::IUnit {
    UnitTravelCard Card;
    explicit Unit(int32_t destination, bool quest = false) {
        Card.DestinationStationId = destination;
        Card.IsQuestPassenger = quest;
        if (quest) Card.QuestPassengerType = Data::QuestPassengerType::Doctor;
    }
    const UnitTravelCard& TravelCard() const override { return Card; }
};

// The station where passengers board. A price of 10 with a multiplier of 1 keeps the sums easy:
// five boardings bring 50.
struct Ticket final : Gameplay::Train::Stats::IStationInfo {
    int32_t ID() const override { return 99; }
    bool IsActive() const override { return true; }
    bool IsTrainExists() const override { return true; }
    glm::vec3 Position() const override { return glm::vec3(0.0f); }
    float IncomeTimeMultiplier() const override { return 1.0f; }
    int32_t TicketPriceOnStation() const override { return 10; }
};

// Boards `count` passengers bound for `station` (quest passengers when asked).
void Board(TrainServices& s, int32_t station, int count, bool quest = false) {
    Ticket ticket;
    for (int i = 0; i < count; ++i) s.Ledger->AddUit(Unit(station, quest), glm::vec3(0.0f), ticket);
}

// Writes the ledger as "station:count " in its own order, with a space after each entry. A list
// that was emptied but kept would show as "1:0 ".
std::string Order(const TrainStatsService& ledger) {
    std::string out;
    for (auto& [id, list] : ledger.Passengers()) out += std::to_string(id) + ":" + std::to_string(list.size()) + " ";
    return out;
}

}  // namespace

TEST(PassengerLedger, BoardingPaysTicketAndStopsAtCapacity) {
    TrainServices s;  // a new train: one wagon of 5 seats
    std::vector<std::string> events;
    auto full = s.Ledger->OnTrainFullUnitsEvent.Subscribe([&] { events.push_back("full"); });
    auto count = s.Ledger->ChangePassengerCountEvent.Subscribe([&](TrainStatsService&) { events.push_back("count"); });
    auto added = s.Ledger->OnAddUnitEvent.Subscribe([&](const auto&) { events.push_back("unit"); });
    Board(s, 1, 4);
    // Drops the events of the first four boardings, so what remains is the fifth, which takes the
    // last seat: "full" is raised before the count and the unit.
    events.clear();
    Board(s, 1, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"full", "count", "unit"}));
    Board(s, 1, 1);
    EXPECT_EQ(s.Ledger->UnitsCount(), 5);
    EXPECT_EQ(s.Data.MyCurrency(), 50) << "the refused passenger pays nothing";
}

TEST(PassengerLedger, AccidentDropRoundsToEvenAndWalksLedgerOrder) {
    struct Case { int aboard; float share; int dropped; };
    // The shares are picked to land on halves: 5 x 0.5 = 2.5 gives 2 and 7 x 0.5 = 3.5 gives 4, so
    // rounding half up or cutting off would each miss one of the rows.
    for (auto c : std::initializer_list<Case>{{5, 0.5f, 2}, {7, 0.5f, 4}, {4, 1.0f, 4}}) {
        TrainServices s;
        s.Data.Wagons()[0] = 20;
        s.Ledger->UpdatePassengersInfo();
        Board(s, 1, c.aboard - 1);
        Board(s, 2, 1);
        TrainStatsService::CardList out;
        EXPECT_TRUE(s.Ledger->TryDropUnits(c.share, {}, out, false));
        EXPECT_EQ(static_cast<int>(out.size()), c.dropped) << c.aboard;
        EXPECT_EQ(out.front().DestinationStationId, 1) << "the station that entered the ledger first goes first";
    }
}

TEST(PassengerLedger, QuestPassengersStayThroughDropsAndPenaltyStopsAtBalance) {
    TrainServices s;
    Board(s, 1, 3, true);
    const int32_t before = s.Data.MyCurrency();
    TrainStatsService::CardList out;
    EXPECT_FALSE(s.Ledger->TryDropUnits(1.0f, {}, out, true)) << "nobody was put off";
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(s.Data.MyCurrency(), before) << "nothing dropped, nothing charged";

    // With quest mode off, the same three passengers can be dropped. The list is still empty from
    // the call before, so a size of 3 counts this drop alone.
    s.Ledger->DisableQuestMode();
    s.Data.SetMyCurrency(7);
    EXPECT_TRUE(s.Ledger->TryDropUnits(1.0f, {}, out, true));
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(s.Data.MyCurrency(), 0) << "a penalty of 15 takes only the 7 there are";
}

TEST(PassengerLedger, UnloadingEmptiesTheListButKeepsItsPlace) {
    TrainServices s;
    s.Data.Wagons()[0] = 20;
    s.Ledger->UpdatePassengersInfo();
    Board(s, 1, 2);
    Board(s, 2, 1);
    EXPECT_EQ(s.Ledger->GetUnitsByStationID(1).size(), 2u);
    // Reading a station's units takes them out of the ledger, so the second read finds none.
    EXPECT_TRUE(s.Ledger->GetUnitsByStationID(1).empty());
    Board(s, 3, 1);
    // Station 1 was emptied before station 3 appeared. Had its place been lost, this boarding
    // would put it last, as "2:1 3:1 1:1 ".
    Board(s, 1, 1);
    EXPECT_EQ(Order(*s.Ledger), "1:1 2:1 3:1 ");
}

TEST(PassengerLedger, DrivingBonusesUseIncomeLevelTwice) {
    struct Case { int level; int coins; };
    // Over these rows the payout rises by one coin per income level, from 6 at level 1 to 10 at
    // level 5.
    for (auto c : std::initializer_list<Case>{{1, 6}, {3, 8}, {5, 10}}) {
        TrainServices s;
        s.Data.SetIncomeLvl(c.level);
        EXPECT_EQ(s.Ledger->ApplyStopLineMoneyBonus({}), c.coins) << c.level;
    }
}

TEST(PassengerLedger, CapacityBoosterEventsOnlyOnTransitions) {
    TrainServices s;
    int added = 0, removed = 0;
    auto a = s.Ledger->OnAddBoostCapacityEvent.Subscribe([&] { ++added; });
    auto r = s.Ledger->OnRemoveBoostCapacityEvent.Subscribe([&] { ++removed; });
    s.ActivateBooster(BoosterType::AddictiveWagonCapacity, 0.5f);
    // Half of 5 seats is 2.5 and counts as 3 extra seats here, whereas the drop share above turns
    // 2.5 into 2.
    EXPECT_EQ(s.Ledger->MaxTrainUnitCapacity, 5 + 3);
    // A refresh while the booster runs, and another after it has ended, must not raise the events
    // a second time.
    s.Ledger->UpdatePassengersInfo();
    s.EndBooster(BoosterType::AddictiveWagonCapacity);
    s.Ledger->UpdatePassengersInfo();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
}

TEST(PassengerRedestination, NextStationShareAndSurplus) {
    struct Case { float share; int expected; };
    for (auto c : std::initializer_list<Case>{{0.65f, 6}, {0.75f, 8}}) {
        TrainServices s;
        // Equal ends of the range leave nothing to chance. Of 10 passengers, 0.65 gives 6.5 and so
        // 6, while 0.75 gives 7.5 and so 8, again rounding to even.
        s.Config.BaseStats.PassengerRecalculateDestinationPrm.NextStationPercentRange = {c.share, c.share};
        s.Data.Wagons()[0] = 20;
        s.Ledger->UpdatePassengersInfo();
        Board(s, 1, 10);
        struct Next final : Gameplay::Train::Stats::IStationInfo {
            int32_t ID() const override { return 5; }
            bool IsActive() const override { return true; }
            bool IsTrainExists() const override { return false; }
            glm::vec3 Position() const override { return {}; }
            float IncomeTimeMultiplier() const override { return 1.0f; }
            int32_t TicketPriceOnStation() const override { return 1; }
        } next;
        s.Ledger->TryRecalculatePassengerDestinationForNextStation(&next);
        EXPECT_EQ(s.Ledger->GetUnitsForStation(5), c.expected) << c.share;
        EXPECT_EQ(s.Ledger->UnitsCount(), 10);
    }
    TrainServices s;
    s.Data.Wagons()[0] = 20;
    s.Ledger->UpdatePassengersInfo();
    Board(s, 1, 4);
    s.Ledger->SetPassengersCountForStation(1, 1);
    EXPECT_EQ(Order(*s.Ledger), "1:4 ") << "with no other destination the surplus stays";
    Board(s, 2, 1);
    // Called for its side effect: it unloads station 2 but leaves the empty list in the ledger,
    // which then takes the surplus of 4 - 1 = 3.
    s.Ledger->GetUnitsByStationID(2);
    s.Ledger->SetPassengersCountForStation(1, 1);
    EXPECT_EQ(Order(*s.Ledger), "1:1 2:3 ") << "an emptied list still takes the surplus";
    // The index is a place in the ledger and not a station id, so [1] is station 2's list. Its
    // cards still name station 1.
    EXPECT_EQ(s.Ledger->Passengers()[1].second.front().DestinationStationId, 1) << "moved cards keep their field";
}

TEST(PassengerRedestination, JunctionSharesAndTableSize) {
    TrainServices s;
    s.Config.BaseStats.PassengerRecalculateDestinationPrm.TwoStationCrossingPercentRange = {0.55f, 0.55f};
    s.Data.Wagons()[0] = 20;
    s.Ledger->UpdatePassengersInfo();
    Board(s, 9, 7);
    Board(s, 1, 1, true);
    // The quest passenger already bound for station 1 counts toward its four, so three ordinary
    // passengers join it and the other four go to station 2.
    s.Ledger->TryRecalculatePassengerDestinationOnCrossing({1, 2});
    // Equal weights: 7 ordinary + 1 quest aboard, the first gets even(0.55 x 8 / 1.1) = 4.
    EXPECT_EQ(s.Ledger->GetUnitsForStation(1), 4);
    EXPECT_EQ(s.Ledger->GetUnitsForStation(2), 4);
    EXPECT_EQ(s.Ledger->GetUnitsForStation(9), 0);
    // Station 9 boarded first, so index 1 is station 1's list. Cards moved at a crossing get the
    // new destination written in, unlike those moved by SetPassengersCountForStation.
    for (auto& card : s.Ledger->Passengers()[1].second) EXPECT_TRUE(card.IsQuestPassenger || card.DestinationStationId == 1);

    // Opened after the first crossing, so the one warning counted belongs to the call with five
    // stations.
    Engine::LogCapture log;
    s.Ledger->TryRecalculatePassengerDestinationOnCrossing({3, 4, 5, 6, 7});
    EXPECT_EQ(s.Ledger->GetUnitsForStation(6) + s.Ledger->GetUnitsForStation(7), 0) << "only three share";
    EXPECT_EQ(s.Ledger->UnitsCount(), 8);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST(PassengerRedestination, OnlyQuestPassengersNeverMove) {
    TrainServices s;
    Board(s, 1, 3, true);
    s.Ledger->TryRecalculatePassengerDestinationOnCrossing({2});
    s.Ledger->SetPassengersCountForStation(2, 3);
    // An ordinary passenger that never enters the ledger. Redirecting it must not pull a quest
    // passenger along to station 2.
    Unit boarding(1);
    s.Ledger->TryRecalculatePassengerToNewDestination(boarding, 2);
    EXPECT_EQ(s.Ledger->GetUnitsForStation(1), 3);
    EXPECT_EQ(s.Ledger->GetUnitsForStation(2), 0);
}

/*
 * Keeps one entry per seat of the train's passenger wagons and matches the taken seats to the
 * passenger count. Sync rebuilds the entries only when the wagons changed, carrying old entries
 * over by seat transform, then fills or frees seats. Between syncs a boarding passenger takes a
 * seat through TryReserveSeat and Occupy, and Release or TakeSeatFor frees it. Changes of state
 * only mark the views stale; ApplySeatViews later shows them on the wagons. Seats of overflow
 * wagons can be reserved and taken, but stay out of the counts and the matching.
 */
#include "train/wagons/TrainSeatRegistry.h"

#include "platform/core/Log.h"
#include "train/interactor/ITrainBody.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/BaseWagonController.h"
#include "train/wagons/SpecialWagonController.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Train {

bool TrainSeatRegistry::IsOverflowWagon(const BaseWagonController* wagon) {
    if (!wagon || !wagon->IsSpecialWagon()) return false;
    const auto* special = dynamic_cast<const SpecialWagonController*>(wagon);
    return special && special->GetSpecialWagonType() == Data::SpecialWagonType::RainbowPassengers;
}

void TrainSeatRegistry::Sync(TrainWorldInteractor* train) {
    if (!train || !train->Body()) return;
    RebuildOrder(*train);
    const int32_t passengers = train->PassengersCount();
    const auto seats = static_cast<int32_t>(_entries.size());
    // Matching waits for a new passenger or seat count, so seats changed by Occupy or Release in
    // between are left alone until the count moves. If five sit, a sixth is seated and the count
    // then becomes 6, there is nothing to fill.
    if (passengers != _lastSyncedPassengers || seats != _lastSyncedSeatCount) {
        MatchPassengerCount(passengers);
        _lastSyncedPassengers = passengers;
        _lastSyncedSeatCount = seats;
    }
}

namespace {
size_t SeatCountOf(const BaseWagonController* wagon) {
    const auto* anchors = wagon ? wagon->SeatAnchorList() : nullptr;
    return anchors ? anchors->size() : 0;
}
}  // namespace

bool TrainSeatRegistry::KeepOrder(const std::vector<BaseWagonController*>& wagons) {
    // Looked at per wagon, not per seat: the same live wagons with the same seat counts give the
    // entries a rebuild would make, and only a wagon's overflow mark can change under them.
    if (wagons.size() != _keptWagons.size()) return false;
    bool overflowChanged = false;
    for (size_t i = 0; i < wagons.size(); ++i) {
        BaseWagonController* wagon = wagons[i];
        KeptWagon& kept = _keptWagons[i];
        if (wagon != kept.Pointer) return false;
        if (!wagon) continue;
        // The address alone does not prove it is the same wagon, since a new one may be made where
        // a destroyed one was; the Alive check tells them apart.
        if (kept.Alive.Get() != wagon || SeatCountOf(wagon) != kept.SeatCount) return false;
        const bool overflow = IsOverflowWagon(wagon);
        if (overflow != kept.Overflow) {
            kept.Overflow = overflow;
            overflowChanged = true;
        }
    }
    // Only the marks are rewritten here, so entries keep their order and state and no rebuild is
    // needed.
    if (overflowChanged)
        for (Entry& entry : _entries)
            for (const KeptWagon& kept : _keptWagons)
                if (kept.Pointer && kept.Pointer == entry.Wagon) entry.IsOverflow = kept.Overflow;
    return true;
}

void TrainSeatRegistry::KeepWagons() {
    _keptWagons.clear();
    for (BaseWagonController* wagon : _wagons) {
        KeptWagon kept;
        kept.Pointer = wagon;
        if (wagon) {
            kept.Alive = wagon;
            kept.SeatCount = SeatCountOf(wagon);
            kept.Overflow = IsOverflowWagon(wagon);
        }
        _keptWagons.push_back(std::move(kept));
    }
}

void TrainSeatRegistry::RebuildOrder(TrainWorldInteractor& train) {
    _wagons.clear();
    // If the body cannot append its controllers directly, they are looked up on its objects. One
    // without a controller stays in the list as null, so wagon indices still match the body's
    // order.
    if (!train.Body()->AppendPassengerWagonControllers(_wagons))
        for (Engine::GameObject* object : train.Body()->PassengerWagons())
            _wagons.push_back(object ? object->GetComponent<BaseWagonController>() : nullptr);
    if (KeepOrder(_wagons)) return;
    _viewsStale = true;
    _previous.clear();
    // The old entries move aside for TakePrevious to draw from. Those nobody claims, such as the
    // seats of a removed wagon, are dropped when _previous is cleared.
    _previous.swap(_entries);
    _previousCursor = 0;
    int32_t w = 0;
    for (BaseWagonController* wagon : _wagons) {
        if (wagon) {
            if (const auto* anchors = wagon->SeatAnchorList()) {
                const bool overflow = IsOverflowWagon(wagon);
                // Seats are walked from last to first, so a wagon with four puts 3, 2, 1, 0 into
                // the list, and TryReserveSeat offers them in that order.
                for (size_t i = anchors->size(); i-- > 0;) {
                    Engine::Transform* anchor = (*anchors)[i];
                    if (!anchor) continue;
                    Entry entry = TakePrevious(w, static_cast<int32_t>(i), anchor, wagon);
                    entry.IsOverflow = overflow;
                    _entries.push_back(std::move(entry));
                }
            }
        }
        ++w;
    }
    _previous.clear();
    KeepWagons();
}

TrainSeatRegistry::Entry TrainSeatRegistry::TakePrevious(int32_t wagonIndex, int32_t seatIndex,
                                                         Engine::Transform* seat, BaseWagonController* wagon) {
    // The order rarely changes between frames: look where the last match left off first.
    auto matches = [seat](const Entry& e) { return e.Seat == seat && e.SeatObject; };
    size_t found = _previous.size();
    if (_previousCursor < _previous.size() && matches(_previous[_previousCursor])) {
        found = _previousCursor;
    } else {
        for (size_t i = 0; i < _previous.size(); ++i)
            if (matches(_previous[i])) {
                found = i;
                break;
            }
    }
    if (found < _previous.size()) {
        Entry entry = std::move(_previous[found]);
        // Left in place but emptied, so that the cursor walk stays valid.
        _previous[found].Seat = nullptr;
        // After a hit at index 3 the next look starts at 4, so an unchanged run of seats costs one
        // comparison each; only a seat out of turn needs the full search.
        _previousCursor = found + 1;
        entry.Seat = seat;
        entry.Wagon = wagon;
        return entry;
    }
    Entry entry;
    entry.WagonIndex = wagonIndex;
    entry.SeatIndex = seatIndex;
    entry.Seat = seat;
    entry.SeatObject = &seat->gameObject();
    entry.Wagon = wagon;
    return entry;
}

// Reserved seats count as taken here, unlike in CountSeated: a seat promised to somebody is no
// longer free to offer.
int32_t TrainSeatRegistry::CountOccupied() const {
    return static_cast<int32_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
        return !e.IsOverflow && e.State != SeatState::Free;
    }));
}

// Only seats somebody sits in stand for the ledger's passengers: a seat promised to a passenger
// in the air is not yet one of them, and counting it would empty a real passenger's seat.
int32_t TrainSeatRegistry::CountSeated() const {
    return static_cast<int32_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
        return !e.IsOverflow && e.State == SeatState::Occupied;
    }));
}

void TrainSeatRegistry::MatchPassengerCount(int32_t passengers) {
    _viewsStale = true;
    const int32_t occupied = CountSeated();
    _fillOrder.clear();
    for (size_t i = 0; i < _entries.size(); ++i)
        if (!_entries[i].IsOverflow) _fillOrder.push_back(static_cast<int32_t>(i));
    // The entries hold each wagon's seats in reverse, so filling needs its own order: by wagon,
    // then by rising seat index.
    std::sort(_fillOrder.begin(), _fillOrder.end(), [this](int32_t a, int32_t b) {
        const Entry &ea = _entries[static_cast<size_t>(a)], &eb = _entries[static_cast<size_t>(b)];
        return ea.WagonIndex != eb.WagonIndex ? ea.WagonIndex < eb.WagonIndex : ea.SeatIndex < eb.SeatIndex;
    });
    if (passengers > occupied) {
        // With three seated and five passengers, the first two free seats from the front are
        // filled; reserved ones are passed over. If free seats run out, the remaining passengers
        // simply have none. A seat filled this way has no card, as its destination is not known.
        int32_t toFill = passengers - occupied;
        for (size_t k = 0; k < _fillOrder.size() && toFill > 0; ++k) {
            Entry& e = _entries[static_cast<size_t>(_fillOrder[k])];
            if (e.State != SeatState::Free) continue;
            e.State = SeatState::Occupied;
            e.HasCard = false;
            --toFill;
        }
    } else if (occupied > passengers) {
        int32_t toFree = occupied - passengers;
        // Seats empty from the back of the same order. Reserved ones are skipped, because their
        // passengers were not in the count.
        for (size_t k = _fillOrder.size(); k-- > 0 && toFree > 0;) {
            Entry& e = _entries[static_cast<size_t>(_fillOrder[k])];
            if (e.State != SeatState::Occupied) continue;
            e.State = SeatState::Free;
            e.HasCard = false;
            --toFree;
        }
    }
}

// Takes the first free seat in entry order, overflow seats included. Matching does not touch a
// reserved seat, so the caller has to end the promise with Occupy or Release. On failure both
// outputs are null.
bool TrainSeatRegistry::TryReserveSeat(Engine::Transform*& seat, BaseWagonController*& wagon) {
    for (auto& e : _entries) {
        if (e.State != SeatState::Free || !e.HasSeat()) continue;
        e.State = SeatState::Reserved;
        _viewsStale = true;
        seat = e.Seat;
        wagon = e.Wagon;
        Engine::Log::Debug("Reserve W{}:S{}", e.WagonIndex, e.SeatIndex);
        return true;
    }
    seat = nullptr;
    wagon = nullptr;
    return false;
}

TrainSeatRegistry::Entry* TrainSeatRegistry::Find(Engine::Transform* seat) {
    if (!seat) return nullptr;
    for (auto& e : _entries)
        if (e.Seat == seat) return &e;
    return nullptr;
}

// A seat no longer in the list, for example because its wagon left while the passenger was in the
// air, is ignored.
void TrainSeatRegistry::Occupy(Engine::Transform* seat, int32_t destination) {
    Entry* e = Find(seat);
    if (!e) return;
    _viewsStale = true;
    e->State = SeatState::Occupied;
    e->Destination = destination;
    e->HasCard = true;
    Engine::Log::Debug("Occupy W{}:S{} -> dest={}", e->WagonIndex, e->SeatIndex, destination);
}

void TrainSeatRegistry::Release(Engine::Transform* seat) {
    Entry* e = Find(seat);
    if (!e) return;
    Engine::Log::Info("Release W{}:S{} (dest={})", e->WagonIndex, e->SeatIndex, e->Destination);
    _viewsStale = true;
    e->State = SeatState::Free;
    e->HasCard = false;
}

// Picks the seat to empty for a passenger getting off, in three passes from the last entry to the
// first: a card with this destination, then a seat without a card, then anyone seated. With cards
// for 2 and 3 and one seat without a card, destination 3 finds its own card, while 5 gets the seat
// without one. Reserved seats are not taken, and null means nobody sits.
Engine::Transform* TrainSeatRegistry::TakeSeatFor(int32_t destination) {
    auto take = [this](Entry& e) {
        _viewsStale = true;
        e.State = SeatState::Free;
        e.HasCard = false;
        return e.Seat;
    };
    for (size_t i = _entries.size(); i-- > 0;) {
        Entry& e = _entries[i];
        if (e.State == SeatState::Occupied && e.HasCard && e.Destination == destination) return take(e);
    }
    for (size_t i = _entries.size(); i-- > 0;) {
        Entry& e = _entries[i];
        if (e.State == SeatState::Occupied && !e.HasCard) return take(e);
    }
    for (size_t i = _entries.size(); i-- > 0;) {
        Entry& e = _entries[i];
        if (e.State == SeatState::Occupied) return take(e);
    }
    return nullptr;
}

bool TrainSeatRegistry::IsOverflowSeat(Engine::Transform* seat) const {
    if (!seat) return false;
    for (const auto& e : _entries)
        if (e.Seat == seat) return e.IsOverflow;
    return false;
}

void TrainSeatRegistry::Clear() {
    _entries.clear();
    _keptWagons.clear();
    _viewsStale = true;
    // No real count is -1, so the next Sync with a train body matches the seats again even if the
    // numbers are the same as before.
    _lastSyncedPassengers = -1;
    _lastSyncedSeatCount = -1;
}

int32_t TrainSeatRegistry::IndexOf(Engine::Transform* seat) const {
    if (!seat) return -1;
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].Seat == seat) return static_cast<int32_t>(i);
    return -1;
}

void TrainSeatRegistry::ApplySeatViews() const {
    if (!_viewsStale) return;
    _viewsStale = false;
    for (const auto& e : _entries) {
        const bool shown = e.State == SeatState::Occupied;
        // Each entry remembers what it last showed and where, so only differences reach the wagon.
        // A seat that now belongs to another wagon is shown anew even if its state is the same.
        // Reserved seats show nobody yet.
        if (e.ShownBy == e.Wagon && e.ShownSeatIndex == e.SeatIndex && e.Shown == shown) continue;
        if (!e.HasSeat() || !e.Wagon) continue;
        e.Wagon->ShowSeated(static_cast<size_t>(e.SeatIndex), shown);
        e.ShownBy = e.Wagon;
        e.ShownSeatIndex = e.SeatIndex;
        e.Shown = shown;
    }
}

}  // namespace Game::Runtime::Gameplay::Train

// The quest actors, an order's zone icon and the location's own crowd, made through the game's
// item facade in the running scene: the thief's walk among its points, the status badges, the
// zone icon's lifetime on the HUD, and passengers that dress after the location they stand in.
#include "platform/core/GameObject.h"
#include "app/SceneServices.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "frame/providers/PlayerStatsDataProvider.h"
// The order interactor first: its base names the HUD types before the incidents open a nearer UI namespace.
#include "quests/side/DeliveryPassengersQuestInteractor.h"
#include "quests/events/StationInjuryQuestCutsceneZone.h"
#include "quests/events/ThiefQuestCutsceneZone.h"
#include "shared/factories/ItemGenerator.h"
#include "stations/StationController.h"
#include "stations/units/CharacterFactory.h"
#include "stations/units/ConductorUnit.h"
#include "stations/units/SimpleMovingOnPointsActor.h"
#include "stations/units/SimplePassenger.h"
#include "stations/units/views/ActorInfoWidget.h"
#include "stations/units/views/PassengerLook.h"
#include "hud/GameplayScreen.h"
#include "quests/ui/QuestZoneWidget.h"
#include "world/map/MapController.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Game::Runtime::Data::QuestCutsceneType;
using Game::Runtime::Data::QuestPassengerType;
using Game::Runtime::Gameplay::Quests::StationInjuryQuestCutsceneZone;
using Game::Runtime::Gameplay::Quests::ThiefQuestCutsceneZone;
using Game::Runtime::Gameplay::Quests::DeliveryPassengersQuestInteractor;
using Game::Runtime::Gameplay::Quests::QuestZoneWidget;
using Game::Runtime::Gameplay::Units::ActorInfoWidget;
using Game::Runtime::Gameplay::Units::ActorStatusType;
using Game::Runtime::Gameplay::Units::CharacterFactory;
using Game::Runtime::Gameplay::Units::ConductorUnit;
using Game::Runtime::Gameplay::Units::PassengerLook;
using Game::Runtime::Gameplay::Units::SimpleMovingOnPointsActor;
using Game::Runtime::Gameplay::Units::SimplePassenger;
using Game::Runtime::Services::Items::ItemGenerator;
using Game::Runtime::UI::GameplayScreen;

// Fixture for the tests below. Each test gets a started game of its own, and the helpers make
// actors through the same item facade that the game uses.
class QuestActorsScenario : public SceneTest::GameScene {
protected:
    // The base scene has to stand before the game can start. A fatal assertion inside the base
    // SetUp only returns from that function, so the check here keeps StartGame from running on a
    // scene that failed to come up.
    void SetUp() override {
        GameScene::SetUp();
        if (HasFatalFailure()) return;
        StartGame();
    }
    // Looks the facade up on every call instead of keeping a reference, so a test that reloads the
    // scene doesn't go on using the facade of the old one.
    ItemGenerator& Items() { return Get<ItemGenerator>(); }
    // Every call makes a new spot at (3, 0, 4) and hangs the actor under it. Two actors therefore
    // never share a parent, and a test can destroy one actor's spot without touching another.
    SimpleMovingOnPointsActor* Actor(QuestPassengerType type) {
        auto& spot = Engine::GameObject::Create("ActorSpot");
        spot.transform().SetPosition({3.0f, 0.0f, 4.0f});
        return Items().GetMovinOnPointsActor<SimpleMovingOnPointsActor>(type, spot.transform());
    }
    // Walks `arrivals` arrivals at one point and counts the ones that stood still first.
    static int Pauses(SimpleMovingOnPointsActor& actor, const glm::vec3& point, int arrivals) {
        // With a single point in the list every new pick is that point again, so placing the actor
        // on it makes each pass of the loop one arrival.
        actor.MoveOnPoints({point});
        int pauses = 0;
        for (int i = 0; i < arrivals; ++i) {
            actor.transform().SetPosition(point);
            // A step of zero seconds lets the actor notice its arrival without using up any of the
            // pause that may begin there.
            actor.Step(0.0f);
            if (!actor.IsPausing()) continue;
            ++pauses;
            // Ten seconds outlast the longest pause, so the next pass starts with an actor ready
            // to arrive again. Without this step one long pause would be counted several times.
            actor.Step(10.0f);
            EXPECT_FALSE(actor.IsPausing()) << "a pause lasts one to two seconds";
        }
        return pauses;
    }
};

}  // namespace

TEST_F(QuestActorsScenario, TheThiefWandersOnlyAmongItsPointsAndPausesAtAboutTwoInFiveArrivals) {
    auto* thief = Actor(QuestPassengerType::Thief);
    ASSERT_NE(thief, nullptr);
    EXPECT_EQ(thief->transform().Parent()->gameObject().Name(), "ActorSpot") << "under its spawn point";

    const std::vector<glm::vec3> points{{0, 0, 0}, {6, 0, 0}, {6, 0, 6}, {0, 0, 6}};
    // Seeded before MoveOnPoints, so that draws made while the walk is being set up repeat from
    // run to run as well.
    Engine::Random::Seed(11);
    thief->MoveOnPoints(points);
    std::set<std::pair<float, float>> visited;
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 destination = thief->CurrentDestination();
        // Destinations are compared exactly, without a tolerance: the actor has to head for a
        // listed point itself, not for a place near it or between two of them.
        ASSERT_NE(std::find(points.begin(), points.end(), destination), points.end()) << "step " << i;
        // X and Z are enough to tell the four points apart, since all of them lie at height 0.
        visited.insert({destination.x, destination.z});
        thief->transform().SetPosition(destination);
        // The actor is put on its destination instead of walking there. A pausing actor gets ten
        // seconds to finish its pause, any other gets a zero step that only registers the arrival,
        // so 400 passes cover many picks without running frames.
        thief->Step(thief->IsPausing() ? 10.0f : 0.0f);
    }
    EXPECT_EQ(visited.size(), points.size()) << "every point is picked in time";

    // The 60 % rule: draws 0..60 go on at once, 61..99 stand still.
    for (auto [draw, pauses] : std::initializer_list<std::pair<int, bool>>{{0, false}, {60, false}, {61, true}, {99, true}})
        EXPECT_EQ(SimpleMovingOnPointsActor::PausesAt(draw), pauses) << draw;
    // Points collapsed to one: the same point again and again, a pause at about 39 of 100.
    Engine::Random::Seed(5);
    const int pauses = Pauses(*thief, {2, 0, 2}, 2000);
    // Draws 61 to 99 are 39 of 100 values, and 2000 arrivals * 0.39 = 780. The spread of such a
    // count is about 22, so the margin of 80 leaves room for another seed or order of draws but
    // not for a different rule.
    EXPECT_NEAR(pauses, 780, 80);
    Engine::Random::Seed(5);
    // The same seed has to give exactly the same count, not just a near one. A single draw from
    // another random source would be likely to shift it.
    EXPECT_EQ(Pauses(*thief, {2, 0, 2}, 2000), pauses) << "the walk draws only from the seeded source";
    thief->MovingResert();
    EXPECT_FALSE(thief->IsWalking());
}

TEST_F(QuestActorsScenario, AnActorsBadgeShowsItsStatusOnTheTopLayerUntilTheActorGoes) {
    auto& screen = Get<GameplayScreen>();
    // The running HUD may already hold widgets of its own, so the counts below are taken relative
    // to this one.
    const size_t before = screen.WidgetCount();
    auto* actor = Actor(QuestPassengerType::Man_Blue);
    ASSERT_NE(actor, nullptr);
    auto* widget = actor->Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(screen.WidgetCount(), before + 1);
    EXPECT_EQ(&widget->transform().Parent()->gameObject(), &screen.WidgetLayer(2).gameObject());
    EXPECT_EQ(widget->Status(), ActorStatusType::None) << "a new actor shows no badge";
    // None comes last on purpose: it follows a visible badge, so the loop also proves that
    // clearing the status hides the view shown before it.
    for (auto status : {ActorStatusType::Injury, ActorStatusType::Smile, ActorStatusType::Thief, ActorStatusType::None}) {
        actor->SetStatusIcon(status);
        EXPECT_EQ(widget->Status(), status) << Engine::EnumName(status);
        int shown = 0;
        // Counts the active views instead of looking only at the expected one, which catches an
        // old icon left on under the new one.
        for (const auto& view : widget->_views) shown += view.View->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, status == ActorStatusType::None ? 0 : 1);
    }
    // The handle is taken while the badge is alive. After the reclaim the raw widget pointer may
    // dangle, whereas the handle can still be asked and turns false once its object is gone.
    Engine::Handle<Engine::GameObject> widgetObject(&widget->gameObject());
    actor->Reclaim();
    Frames(0.1f);
    EXPECT_EQ(screen.WidgetCount(), before) << "the screen lets go of the badge";
    EXPECT_FALSE(widgetObject) << "and the badge goes with its actor";

    // An actor destroyed with its zone (never reclaimed) takes its badge along too.
    auto* other = Actor(QuestPassengerType::Thief);
    ASSERT_NE(other, nullptr);
    // Destroying the spot takes the actor with it as a child. Reclaim is never called on this
    // path, so the badge has to be released by the destruction itself.
    Engine::GameObject::Destroy(other->transform().Parent() ? &other->transform().Parent()->gameObject() : &other->gameObject());
    Frames(0.1f);
    EXPECT_EQ(screen.WidgetCount(), before);
}

TEST_F(QuestActorsScenario, AnOrdersZoneIconShakesOverItsPointAndLeavesTheHudWhenReclaimed) {
    auto& screen = Get<GameplayScreen>();
    const size_t before = screen.WidgetCount();
    auto* zone = Items().GetQuestZoneWidget<QuestZoneWidget>({10.0f, 0.0f, -4.0f});
    ASSERT_NE(zone, nullptr);
    screen.BindQuestZoneWidget(*zone);
    EXPECT_EQ(screen.WidgetCount(), before + 1);
    EXPECT_EQ(&zone->transform().Parent()->gameObject(), &screen.WidgetLayer(1).gameObject());
    EXPECT_EQ(zone->TargetPoint(), glm::vec3(10.0f, 0.0f, -4.0f));
    // No frame has run since the widget was made, so its delay can't have passed yet. The 0.2
    // seconds of frames that follow are longer than the 0.1 second wait.
    EXPECT_FALSE(zone->IsIconShown()) << "the icon waits a tenth of a second";
    Frames(0.2f);
    EXPECT_TRUE(zone->IsIconShown());
    EXPECT_TRUE(zone->IsShaking());
    Frames(3.0f);
    EXPECT_TRUE(zone->IsShaking()) << "the shake loops until the order is taken";
    int reclaims = 0;
    // The subscription is kept in a local so that it lives through the reclaim. Counting the
    // calls, rather than setting a flag, also catches an event raised twice.
    auto subscription = zone->OnReclaimEvent.Subscribe([&](QuestZoneWidget&) { ++reclaims; });
    zone->Reclaim();
    Frames(0.1f);
    EXPECT_EQ(reclaims, 1);
    EXPECT_EQ(screen.WidgetCount(), before);

    // Off the origin's buy-widget anchor, to the side the station faces.
    const glm::vec3 anchor{1.0f, 2.0f, 3.0f};
    // Facing +Z moves the anchor by (7.5, -5, 0): 1 + 7.5 = 8.5 and 2 - 5 = -3. Facing +X, on the
    // next line, moves it the opposite way: 1 - 7.5 = -6.5 and 2 + 5 = 7. Z stays at 3 in both.
    EXPECT_EQ(DeliveryPassengersQuestInteractor::ZoneWidgetPosition(anchor, {0, 0, 1}), glm::vec3(8.5f, -3.0f, 3.0f));
    EXPECT_EQ(DeliveryPassengersQuestInteractor::ZoneWidgetPosition(anchor, {1, 0, 0}), glm::vec3(-6.5f, 7.0f, 3.0f));
}

TEST_F(QuestActorsScenario, TheFacadeServesCharacterIconsAndAConductorThatDashesOutOfView) {
    EXPECT_EQ(Items().GetQuestCharacterIcon(Game::Runtime::Data::QuestChaaracterType::Doctor), "characters/doctor");
    auto* conductor = Items().GetConductorUnit<ConductorUnit>();
    ASSERT_NE(conductor, nullptr);
    EXPECT_EQ(conductor->transform().Parent(), Items().WorldContainer());
    EXPECT_TRUE(conductor->IsShowView());
    EXPECT_TRUE(conductor->IsFree());
    conductor->Use();
    EXPECT_FALSE(conductor->IsFree());
    // Hiding takes time: the object is switched off only after the dash, hence the frames before
    // the check. ShowView below switches it on at once, with no frame in between.
    conductor->HideView({4.0f, 0.0f, 4.0f});
    Frames(0.3f);
    EXPECT_FALSE(conductor->gameObject().ActiveSelf()) << "out of view after its dash";
    conductor->ShowView({1.0f, 0.0f, 1.0f});
    EXPECT_TRUE(conductor->gameObject().ActiveSelf());
    EXPECT_TRUE(conductor->IsShowView());
}

TEST_F(QuestActorsScenario, EachLocationsPassengersWearItsOwnLook) {
    // Makes the given number of passengers and returns the distinct body colours among them. Equal
    // colours collapse in the set, so it may hold fewer entries than passengers. The colours are
    // copied out as plain numbers and stay valid after the scene that made them is gone.
    auto outfitsOf = [this](int count) {
        auto& spot = Engine::GameObject::Create("Spot");
        std::set<std::tuple<float, float, float>> bodies;
        for (int i = 0; i < count; ++i) {
            auto* passenger = Items().GetPassengerUnit<SimplePassenger>(spot.transform());
            // An ASSERT can't be used in a lambda that returns a value, so a missing passenger is
            // reported here and then skipped.
            EXPECT_NE(passenger, nullptr);
            if (!passenger) continue;
            const auto colour = passenger->transform().Find("Model")->Find("Body")->gameObject()
                                    .GetComponent<Engine::MeshRenderer>()->Material.Color;
            bodies.insert({colour.r, colour.g, colour.b});
        }
        return bodies;
    };
    const auto green = outfitsOf(12);
    EXPECT_EQ(Get<CharacterFactory>().PassengerTemplateName(), "units/passenger_green");

    // Kept only to be compared with the later startup and never dereferenced, because the reload
    // may destroy the object behind it.
    auto* greenStartup = Game::App::LiveStartup();
    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(1));
    // The scene reloads: wait for Desert's own start sequence to stand. Its world is read on a
    // worker, which a loaded machine can hold up for longer than any fixed count of frames.
    ASSERT_TRUE(FramesUntilWorkersDone([greenStartup] {
        // Read anew on each poll, since startup, scope and player can each be missing while the
        // scenes change over. The location alone doesn't prove that the new scene stands, so the
        // startup must differ too. A new startup could land on the old address, and for that case
        // a character factory without a passenger pool also counts as new.
        auto* startup = Game::App::LiveStartup();
        auto* scope = startup ? startup->Scope() : nullptr;
        auto* player = scope ? scope->TryResolve<Game::Runtime::Data::Providers::PlayerStatsDataProvider>() : nullptr;
        return Playing() && player && player->CurrentLocation == Game::Runtime::Data::LocationID::Desert &&
               (startup != greenStartup || scope->TryResolve<CharacterFactory>()->PassengerPool() == nullptr);
    }, 0.1f));
    EXPECT_EQ(Get<CharacterFactory>().PassengerTemplateName(), "units/passenger_desert");
    const auto desert = outfitsOf(12);
    // An empty set would let the loop below pass without comparing anything.
    ASSERT_FALSE(desert.empty());
    for (const auto& body : desert) EXPECT_EQ(green.count(body), 0u) << "Desert's crowd dresses for the desert";
}

// The incidents as an event quest places them: the thief walks the zone's own waypoints under its
// mask badge, the hurt passenger stands under its cross; reclaiming the zone takes both along.
TEST_F(QuestActorsScenario, TheIncidentsPutTheirActorsOutWithTheirBadges) {
    auto& screen = Get<GameplayScreen>();
    auto& station = *Get<Game::Runtime::Gameplay::World::MapController>().GetAllStations().front();
    const size_t before = screen.WidgetCount();

    auto* thiefZone = Items().GetQuestCutScene<ThiefQuestCutsceneZone>(QuestCutsceneType::Thief, station.transform());
    ASSERT_NE(thiefZone, nullptr);
    thiefZone->Active();
    // Read only after Active, the call that puts the zone's actor out.
    auto* thief = thiefZone->ThiefActor();
    ASSERT_NE(thief, nullptr);
    EXPECT_EQ(thief->Type(), QuestPassengerType::Thief);
    EXPECT_EQ(thief->StatusIcon(), ActorStatusType::Thief);
    EXPECT_EQ(thief->Widget()->Status(), ActorStatusType::Thief);
    EXPECT_TRUE(thief->IsWalking());
    std::vector<glm::vec3> waypoints;
    // The positions are copied from the zone itself, so the test follows the waypoints wherever
    // the station places them.
    for (auto* point : thiefZone->_actorWaypoints) waypoints.push_back(point->Position());
    // 50 rounds of 0.2 seconds make ten seconds of play. Here the scene's own frames move the
    // thief, unlike the first test, which steps it by hand.
    for (int i = 0; i < 50; ++i) {
        Frames(0.2f);
        const glm::vec3 destination = thief->CurrentDestination();
        EXPECT_NE(std::find(waypoints.begin(), waypoints.end(), destination), waypoints.end()) << "frame " << i;
    }

    // The second incident is put out at the same station while the first still runs, so the two
    // must not disturb each other: one badge for each actor, two more than before.
    auto* injuryZone =
        Items().GetQuestCutScene<StationInjuryQuestCutsceneZone>(QuestCutsceneType::PassengerInjury, station.transform());
    ASSERT_NE(injuryZone, nullptr);
    injuryZone->Active();
    auto* hurt = injuryZone->InjuredPassenger();
    ASSERT_NE(hurt, nullptr);
    EXPECT_EQ(hurt->Type(), QuestPassengerType::Man_Blue);
    EXPECT_EQ(hurt->Widget()->Status(), ActorStatusType::Injury);
    EXPECT_FALSE(hurt->IsWalking()) << "the hurt passenger stands where it fell";
    EXPECT_EQ(screen.WidgetCount(), before + 2);

    thiefZone->Reclaim();
    injuryZone->Reclaim();
    Frames(0.2f);
    // Back to the count taken before either zone was made, so neither reclaim leaves a badge
    // behind.
    EXPECT_EQ(screen.WidgetCount(), before) << "both badges leave the HUD with their zones";
}

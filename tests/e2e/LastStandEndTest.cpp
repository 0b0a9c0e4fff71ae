#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "server/ServerDatabase.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/eventmodes/LastStandLevelController.h"
#include "src/events/GameEventsManager.h"
#include "src/events/HeroicPassRecord.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/perks/LevelUpPanel.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/Tokens.h"
#include "src/ui/npc/BlessingPanel.h"
#include "src/ui/npc/GirlPanel.h"
#include "tests/support/EventsAsWritten.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

// Named apart: the unity build puts several roads in one unit.
namespace last_stand_end {
namespace {

constexpr double kPanelLimitSeconds = 30.0;
// Mid-way through the served last stand (31.12.2025 to 05.01.2026).
constexpr long long kDuringTheEvent = 1767355200;  // 2026-01-02 12:00 UTC
// The served wave phase, cut from its 300 s so the road stays short; its waves and boss are as shipped.
constexpr int kWaveSeconds = 40;
constexpr double kArenaLimitSeconds = 420.0;
constexpr double kMomentSeconds = 0.1;
constexpr const char* kEventsButton = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/MainScreen/GameEventsButton";
constexpr const char* kEventsList = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameEventsListPanel/content/Frame/viewport/scrollLine/";
constexpr const char* kPassOfferClose =
    "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/HeroicPassBuyPanel/content/Frame/closeButton";
constexpr const char* kEventPlay = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameEventPanel/Frame/buttons/playButton";
constexpr const char* kStartPlay = "MainMenu/SafeArea/GameEventStartPlayMultiplayerPanel/content/Frame/playButton";
constexpr const char* kFireButton = "HUD/SafeArea/FireButton/Button";
constexpr const char* kFirstPerk = "HUD/SafeArea/LevelUpPanel/Window/PerkPanel/Buttons/Perk1";
constexpr const char* kLeaveGirl = "HUD/SafeArea/GirlPanel/CloseButton";
constexpr const char* kLeaveJinn = "HUD/SafeArea/BlessingPanel/CloseButton";
constexpr const char* kReviveForAnAd = "HUD/SafeArea/RevivePanel/frame/buttons/ADButton";
// Mobs nearer than this are fought; the arena is a little wider.
constexpr float kSightDistance = 30.0f;
// The hero circles its mark at about this distance, firing.
constexpr float kCircleDistance = 6.0f;
// A path's corner nearer than this is passed.
constexpr float kCornerReached = 0.4f;
// Standing this many moments on the summoning point without a summon, the player steps off and on.
constexpr int kStandMoments = 20;

float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

const mobskills::BossSpawner* Arena() { return engine::FindObjectOfType<mobskills::BossSpawner>(); }

// The summoning point while it stands for the taking.
std::optional<engine::Vector3> SummonPoint() {
  const mobskills::BossSpawner* arena = Arena();
  const mobskills::BossSpawnTrigger* trigger = arena && !arena->IsSpawned() ? arena->GetSpawnTrigger() : nullptr;
  if (!trigger || !trigger->gameObject().activeInHierarchy() || trigger->transform().position().y < 0.0f) return std::nullopt;
  return trigger->transform().position();
}

// The nearest living mob in sight, the boss among them.
const player::MobHealth* NearestMob(engine::Vector3 hero) {
  const player::MobHealth* nearest = nullptr;
  float best = kSightDistance;
  for (const player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) {
    if (!mob->gameObject().activeInHierarchy()) continue;
    if (const float d = Flat(mob->transform().position(), hero); d < best) {
      best = d;
      nearest = mob;
    }
  }
  return nearest;
}

// One player's hands in the arena, moment by moment: they leave the girl's and the jinn's panels,
// take the first perk offered and bring a fallen hero back by the revive window's advertisement;
// with a mob about they hold fire and keep the hero walking round it; with none they walk into the
// jinn while it stands, then onto the boss's summoning point, stepping off and on again when
// standing there summons nothing.
class ArenaHands {
 public:
  ArenaHands(testing_support::TestWorld& world, testing_support::PlayerHands& hands) : world_(world), hands_(hands) {}

  void Think() {
    world_.In(0, [&] {
      const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
      if (!hero) return;
      if (LeavePanels()) return;
      const auto* health = hero->GetComponent<player::PlayerHealth>();
      // A fallen hero waits for the revive window and watches its advertisement, once a fall.
      if (health && health->isDead()) {
        LetGo();
        if (!askedForRevive_) askedForRevive_ = hands_.Click(kReviveForAnAd);
        return;
      }
      askedForRevive_ = false;
      const engine::Vector3 at = hero->transform().position();
      if (const player::MobHealth* mob = NearestMob(at)) {
        Fire();
        Circle(at, mob->transform().position());
        return;
      }
      StopFiring();
      if (const dungeon::Angel* jinn = dungeon::Angel::GetNearestJinn(at); jinn && jinn->gameObject().activeInHierarchy()) {
        Walk(at, jinn->transform().position());
      } else if (const auto point = SummonPoint()) {
        StandOn(at, *point);
      } else {
        hands_.Steer(engine::Vector3(0));
      }
    });
  }

  void LetGo() {
    StopFiring();
    hands_.Steer(engine::Vector3(0));
  }

 private:
  bool LeavePanels() {
    const auto* girl = engine::FindObjectOfType<ui::GirlPanel>();
    const auto* jinn = engine::FindObjectOfType<ui::BlessingPanel>();
    const char* leave = girl && girl->isOpen() ? kLeaveGirl : jinn && jinn->isOpen() ? kLeaveJinn : nullptr;
    const auto* perks = engine::FindObjectOfType<perks::LevelUpPanel>();
    if (!leave && !(perks && perks->isShown())) {
      if (onPerk_) hands_.Release();
      onPerk_ = false;
      return false;
    }
    LetGo();
    if (leave) {
      hands_.Click(leave);
    } else if (onPerk_) {
      // A perk button taps: down one moment, up the next; during its reveal it takes no pick.
      hands_.Release();
      onPerk_ = false;
    } else {
      onPerk_ = hands_.Press(kFirstPerk);
    }
    return true;
  }

  void Fire() {
    if (!firing_) firing_ = hands_.Press(kFireButton);
  }
  void StopFiring() {
    if (firing_) hands_.Release();
    firing_ = false;
  }

  // Round the mark, drawn in or out to the circling distance, and back towards the arena's middle
  // while the boss is fought, so the hero never leaves the ring.
  void Circle(engine::Vector3 hero, engine::Vector3 mark) {
    engine::Vector3 towards = mark - hero;
    towards.y = 0;
    const float d = std::max(Flat(mark, hero), 0.01f);
    towards /= d;
    engine::Vector3 way = engine::Vector3(-towards.z, 0, towards.x) + towards * ((d - kCircleDistance) / kCircleDistance);
    if (const mobskills::BossSpawner* arena = Arena(); arena && arena->IsSpawned()) {
      const engine::Vector3 middle = arena->GetCenterPointPosition();
      if (Flat(middle, hero) > mobskills::BossArena::kArenaRadius * 0.5f) way += (middle - hero) / Flat(middle, hero);
    }
    hands_.Steer(way);
  }

  void Walk(engine::Vector3 hero, engine::Vector3 goal) {
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(hero, goal, engine::NavMesh::AllAreas, path);
    engine::Vector3 next = goal;
    for (const engine::Vector3& corner : path.corners) {
      if (Flat(corner, hero) > kCornerReached) {
        next = corner;
        break;
      }
    }
    hands_.Steer(next - hero);
  }

  void StandOn(engine::Vector3 hero, engine::Vector3 point) {
    const mobskills::BossSpawnTrigger* trigger = Arena()->GetSpawnTrigger();
    const bool on = Flat(point, hero) < mobskills::BossArena::kSummonRadius * 0.5f;
    if (stepOff_) {
      if (Flat(point, hero) > mobskills::BossArena::kSummonRadius * 2.0f) {
        stepOff_ = false;
      } else {
        hands_.Steer(hero - point + engine::Vector3(0.1f, 0, 0));
      }
      return;
    }
    if (!on) {
      standing_ = 0;
      Walk(hero, point);
      return;
    }
    hands_.Steer(engine::Vector3(0));
    if (!trigger->isSummoning() && ++standing_ >= kStandMoments) {
      standing_ = 0;
      stepOff_ = true;
    }
  }

  testing_support::TestWorld& world_;
  testing_support::PlayerHands& hands_;
  bool firing_ = false;
  bool onPerk_ = false;
  bool stepOff_ = false;
  bool askedForRevive_ = false;
  int standing_ = 0;
};

// The two last stands served: the plain one and the one with a win streak, which this player has
// held once already (its pass record says so before the road starts).
struct Stand {
  const char* type;  // the served entry's "eventType"
  events::GameEventType kind;  // its record's
  const char* entry;  // its button in the events list
  const char* startAnalytics;
  int streakBefore;
  float bonusCoef;  // of the run's points, added at its end
};

// Names the row in the test's listing rather than its bytes.
void PrintTo(const Stand& stand, std::ostream* out) { *out << stand.type; }

// A returning player with the last stand open, alone, on a day both last stands run, each served
// with a wave phase of kWaveSeconds.
class LastStandEnd : public testing_support::LaunchedPlayer, public ::testing::WithParamInterface<Stand> {
 protected:
  void SetUp() override {
    int eventNumber = -1;
    documents.Edit("eventsConfig.json", [&](engine::Json& events) {
      for (engine::Json& entry : events) {
        if (entry["eventType"] != GetParam().type) continue;
        entry["startLevelTime"] = kWaveSeconds;
        eventNumber = entry["eventNumber"].get<int>();
      }
    });
    ASSERT_GE(eventNumber, 0) << "no " << GetParam().type << " is served";
    scenes::ServerSettings settings;
    settings.clockStart = kDuringTheEvent;
    settings.documentsFolder = documents.folder();
    game.set_serverSettings(settings);
    const int streak = GetParam().streakBefore;
    ReturnIntoTheMenu([eventNumber, streak] {
      backend::NetworkPrefs::SetInt(eventmodes::LastStandGameEvent::kUnlockedKey, 1);
      if (streak > 0) {
        backend::NetworkPrefs::SetString(events::heroic_pass_record::Key(eventNumber),
                                         engine::Json{{"winStreakCount", streak}, {"winStreakGameState", 0}}.dump());
      }
    });
  }

  std::shared_ptr<eventmodes::LastStandGameEventData> Served() {
    const events::GameEventType type = GetParam().kind;
    return world.In(0, [type] {
      for (const auto& event : events::GameEventsManager::Get().activeEvents()) {
        auto stand = std::dynamic_pointer_cast<eventmodes::LastStandGameEventData>(event);
        if (stand && stand->eventType == type) return stand;
      }
      return std::shared_ptr<eventmodes::LastStandGameEventData>();
    });
  }
  bool ClickWhenShown(const char* path) { return hands.ClickWhenShown(path, kPanelLimitSeconds); }
  // Plays the arena until the run ends or the limit passes; true when it ended.
  bool PlayToTheEnd() {
    ArenaHands arena(world, hands);
    bool ended = false;
    for (double played = 0; !ended && played < kArenaLimitSeconds; played += kMomentSeconds) {
      arena.Think();
      world.RunFor(kMomentSeconds);
      ended = world.In(0, [] { return run::GameManager::Get().IsEndGame(); });
    }
    arena.LetGo();
    return ended;
  }
  // Where the hero stands and how it fares, and the summoning point's count, in the client's context.
  static std::string Hero() {
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    if (!hero) return "no hero";
    const engine::Vector3 at = hero->transform().position();
    const auto* health = hero->GetComponent<player::PlayerHealth>();
    std::string text = "hero at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")" + (health && health->isDead() ? " fallen" : "");
    if (const auto point = SummonPoint()) {
      const mobskills::BossSpawnTrigger* trigger = Arena()->GetSpawnTrigger();
      text += ", summoning point at (" + std::to_string(point->x) + ", " + std::to_string(point->z) + "), " +
              std::to_string(trigger->playersInside()) + " inside" + (trigger->isPlayerInside() ? " with the hero" : "");
    }
    return text;
  }
  std::string Phase() {
    return world.In(0, [] {
      const mobskills::BossSpawner* arena = Arena();
      const auto* controller = engine::FindObjectOfType<eventmodes::LastStandLevelController>();
      return "kills " + std::to_string(controller ? controller->mobsKilled() : -1) + ", boss " +
             (arena && arena->IsSpawned() ? "up" : "down") + ", summoning point " + (SummonPoint() ? "shown" : "hidden") +
             ", mobs " + std::to_string(mobs::RoomMobsManager::Get().GetNotDeadMobsHealths().size()) + ", " + Hero();
    });
  }

  testing_support::EventsAsWritten documents;
};

// From the events list a common ticket starts the last stand; the player leaves the girl's perks,
// outlasts the waves, meets the jinn, summons the boss and kills it. The run is won: the end panel
// settles the run's points (the kills' and the boss's 100, and on a streak its bonus), its exit
// leads back to the event's screen, and the points reach the event's pass, the event server's
// rating and leaderboard, and the server's store, with the streak's win where there is one.
TEST_P(LastStandEnd, AloneThePlayerOutlastsTheWavesKillsTheBossAndTheWinsPointsReachTheEventAndTheServer) {
  const Stand& stand = GetParam();
  ASSERT_TRUE(world.RunUntil([&] { return Served() != nullptr; }, kPanelLimitSeconds)) << "the last stand is served";
  const std::shared_ptr<eventmodes::LastStandGameEventData> event = Served();
  const std::string serverEvent = world.In(0, [&] { return event->eventName + "_" + std::to_string(event->eventNumber); });
  const std::string entry = std::string(kEventsList) + stand.entry + "/chooseEventButton";
  ASSERT_TRUE(ClickWhenShown(kEventsButton)) << hands.Obstacle(kEventsButton);
  ASSERT_TRUE(hands.ClickWhenShown(entry, kPanelLimitSeconds)) << hands.Obstacle(entry);
  world.RunFor(1.0);
  hands.Click(kPassOfferClose);
  ASSERT_TRUE(world.RunUntil([&] { return hands.Obstacle(kEventPlay).empty(); }, kPanelLimitSeconds)) << hands.Obstacle(kEventPlay);
  ASSERT_EQ(world.In(0, [] { return events::GameEventsManager::Get().currentEventData(); }), event) << "the entry chose its event";
  const int ticketsBefore = world.In(0, [&] { return event->energy; });
  const int pointsBefore = world.In(0, [&] { return event->points; });
  ASSERT_GT(ticketsBefore, 0);
  ASSERT_EQ(world.In(0, [&] { return event->winStreakCount; }), stand.streakBefore);
  ASSERT_TRUE(ClickWhenShown(kEventPlay)) << hands.Obstacle(kEventPlay);
  ASSERT_TRUE(ClickWhenShown(kStartPlay)) << hands.Obstacle(kStartPlay);
  ASSERT_TRUE(game.RunUntilScene(modes::SurvivalModeController::kSceneName)) << "stuck in " << game.ActiveScene();
  world.In(0, [&] {
    const auto started = services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", stand.startAnalytics);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].params, (engine::Json{{"common_ticket", 1}}));
  });
  EXPECT_EQ(world.In(0, [&] { return event->energy; }), ticketsBefore - 1) << "the run took one ticket";

  ASSERT_TRUE(PlayToTheEnd()) << Phase();
  const int runPoints = world.In(0, [] { return shop::Tokens::GetPoints(); });
  const int score = runPoints + static_cast<int>(static_cast<float>(runPoints) * stand.bonusCoef);
  world.In(0, [&] {
    EXPECT_TRUE(run::GameManager::Get().IsWin()) << "the boss's death wins the run";
    const auto* controller = engine::FindObjectOfType<eventmodes::LastStandLevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_GT(controller->mobsKilled(), 0);
    EXPECT_EQ(runPoints, controller->mobsKilled() + 100) << "a point a kill and the boss's 100";
  });
  ASSERT_TRUE(hands.LeaveTheRunsEnd(kPanelLimitSeconds)) << "the run's end panels";
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  // The menu comes back on the event's screen, its pass holding the run's points and bonus.
  ASSERT_TRUE(world.RunUntil([&] { return hands.Obstacle(kEventPlay).empty(); }, kPanelLimitSeconds)) << hands.Obstacle(kEventPlay);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [&] { return event->points; }) == pointsBefore + score; },
                             kPanelLimitSeconds))
      << "the pass holds " << world.In(0, [&] { return event->points; }) << " after a run of " << runPoints;
  EXPECT_EQ(world.In(0, [&] { return event->newPoints; }), score);
  ASSERT_TRUE(game.RunUntilSaved());

  const auto [account, passKey] =
      world.In(0, [&] { return std::pair(backend::NetworkPrefs::accountID(), events::heroic_pass_record::Key(event->eventNumber)); });
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  const std::optional<server::ServerDatabase::EventPlayer> rated = stored.GetEventPlayer(serverEvent, account);
  ASSERT_TRUE(rated.has_value()) << "the event server knows the player in " << serverEvent;
  EXPECT_EQ(rated->runs, 1);
  EXPECT_EQ(rated->points, score) << "the run's score joins the rating";
  EXPECT_EQ(rated->common, ticketsBefore - 1);
  EXPECT_EQ(stored.EventPlace(serverEvent, account), std::optional<std::int64_t>(0)) << "alone on the leaderboard";
  const std::optional<engine::Json> pass = stored.GetProp(account, passKey);
  ASSERT_TRUE(pass && pass->is_string()) << passKey;
  const engine::Json record = engine::Json::parse(pass->get<std::string>(), nullptr, false);
  EXPECT_EQ(record["points"], pointsBefore + score) << record;
  if (stand.streakBefore > 0) {
    // Kept won until the next load of the store counts it into the streak.
    EXPECT_EQ(record["winStreakGameState"], static_cast<int>(events::WinStreakGameState::win)) << record;
    EXPECT_EQ(record["winStreakCount"], stand.streakBefore) << record;
  } else {
    EXPECT_FALSE(record.contains("winStreakGameState")) << record;
  }
  const std::optional<engine::Json> entered = stored.GetProp(account, "activeGameEvents");
  ASSERT_TRUE(entered && entered->is_string());
  EXPECT_TRUE(engine::Json::parse(entered->get<std::string>(), nullptr, false).contains(passKey)) << *entered;
}

INSTANTIATE_TEST_SUITE_P(
    Stands, LastStandEnd,
    ::testing::Values(
        Stand{"last_stand", events::GameEventType::last_stand, "LastStandEventButton", "StartPlayLastStand", 0, 0.0f},
        Stand{"last_stand_win_streak", events::GameEventType::last_stand_win_streak, "LastStandWinStreakEventButton",
              "StartPlayLastStandWinStreak", 1, 0.5f}),
    [](const auto& info) { return info.param.streakBefore > 0 ? std::string("WinStreak") : std::string("LastStand"); });

}  // namespace
}  // namespace last_stand_end

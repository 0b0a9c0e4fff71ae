#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace engine {
class GameObject;
}
namespace player {
class MobHealth;
}

namespace testing_support {

// A player's plan for a run, played with the hands only. In a generated level: walk the ground
// towards the end room, wait at the centre of a room whose fight waits for the party or goes on
// between its waves, shoot the nearest mob in sight, no wall between them, circling it within reach
// and stepping out of the dangers the screen shows (or, unarmed, stand among them), with no mob in
// sight walk over the loot lying near, and hold the exit portal (or the run's end point) once it
// stands. In a tournament's room, gather the loot and step on the wave starter between waves. In
// the hub: wake the obelisk, then hold the lowest portal. In a level of chunks (the trials' and the
// expedition's), fight every mob in sight and otherwise walk to the boss's summoning point, then
// hold the arena's centre while its fight is on. Whenever the level-up window stands over
// the screen, it takes the first perk offered. It reads the world as the screen would
// show it.
class RunPilot {
 public:
  static constexpr float kSightDistance = 30.0f;
  static constexpr double kThinkSeconds = 0.1;

  RunPilot(TestWorld& world, int client)
      : world_(world), client_(client), ownHands_(std::make_unique<PlayerHands>(world, client)), hands_(*ownHands_) {}
  // With the hands the player already has: two on one client would each set its touches.
  RunPilot(TestWorld& world, int client, PlayerHands& hands) : world_(world), client_(client), hands_(hands) {}

  // Plays until the client leaves the level's scene or the limit passes; true when it left.
  bool PlayToTheExit(double limitSeconds);
  // Plays until the run ends, won or lost (a mode's level that has no exit portal), or the limit
  // passes; true when it ended.
  bool PlayToTheEnd(double limitSeconds);
  // One moment's choice for a party whose pilots think in turn before the world steps; unarmed, the
  // hero stands among the mobs it sees instead of shooting.
  void Think(bool armed = true);
  // Once the way out stands, the player stays and goes after the mobs left alive in the level.
  void StayInTheLevel() { staysInTheLevel_ = true; }
  // When the hero falls, the player watches the revive window's advertisement to bring it back.
  void RevivesForAnAd() { revivesForAnAd_ = true; }
  // The finger off the stick and the fire button let go.
  void LetGo();
  // Walks into the level's fights without shooting until the hero falls; true when it fell.
  bool WalkInUnarmedUntilFallen(double limitSeconds);
  PlayerHands& hands() { return hands_; }
  // A fight found no fire button to press: the last play stopped there.
  bool fireButtonMissing() const { return fireButtonMissing_; }
  // The level's way out once it stands: its exit portal, or the run's end point; in the context
  // of the client asked.
  static std::optional<engine::Vector3> WayOut();
  // Where the client's hero stands and what it walks to, for a failure's message: its place, its
  // cell and room, the door it heads for and the party's keys.
  static std::string Whereabouts();
  // Whether the hero has fallen: dead, and not only held in the girl's, a jinn's or a level chest's
  // panel.
  static bool Fallen(const engine::GameObject& hero);

 private:
  // Thinks each moment until done holds, the limit passes or the fire button is missing.
  bool PlayUntil(double limitSeconds, const std::function<bool()>& done);
  // One moment's choice, in the client's context.
  void Think(engine::GameObject& hero);
  // The nearest pickup in sight within reach of a walk that can be taken now; none when there is none.
  static std::optional<engine::Vector3> LootNear(engine::Vector3 hero);
  // With the level-up window shown: presses its first perk button, or lets go of it a moment
  // later; true while the window stands.
  bool TakeAPerk();
  // Closes the girl's or the jinn's panel while one shows; true when it clicked.
  bool LeaveNpcPanel();
  // With the own hero fallen: lets go and, once, presses the revive window's advertisement button
  // when the player revives so; true while the hero lies.
  bool LieFallen(const engine::GameObject& hero);
  void ThinkInTheHub(engine::Vector3 hero);
  // The centre of the room the party's lead waits in for the others, when this hero is elsewhere.
  static std::optional<engine::Vector3> LeadWaitingElsewhere(const engine::GameObject& own);
  // Walks to the point and stands on it.
  void Stand(engine::Vector3 hero, engine::Vector3 point);
  // Walks to the point and, standing on it, presses the interact key unless its hero holds it.
  void HoldOn(engine::Vector3 hero, engine::Vector3 point);
  // The own hero holds a use point (a portal, the obelisk, an end point), as its pose and the
  // point's counter show.
  static bool HoldsAPoint();
  // Fires at the mob while circling it within reach, away from the mobs crowding in and out of
  // the dangers shown.
  void Fight(engine::Vector3 hero, const player::MobHealth& mob, float distance);
  void Walk(engine::Vector3 hero, engine::Vector3 goal);
  // Walks to the goal without crossing the point (unless the goal lies on it).
  void WalkRound(engine::Vector3 hero, engine::Vector3 goal, engine::Vector3 point);
  void HoldFire();
  void StopFiring();

  TestWorld& world_;
  int client_;
  std::unique_ptr<PlayerHands> ownHands_;
  PlayerHands& hands_;
  bool armed_ = true;
  bool firing_ = false;
  bool fireButtonMissing_ = false;
  bool onPerk_ = false;
  bool staysInTheLevel_ = false;
  bool revivesForAnAd_ = false;
  bool askedForRevive_ = false;
  engine::Vector3 lastFightFrom_{0.0f};
  int sinceTurned_ = 0;
  float circleSide_ = 1.0f;  // which way round the hero circles the mob it fights
  std::optional<engine::Vector3> lastStarter_;  // where the tournament's wave starter stood last
  engine::Vector3 lastWalkFrom_{0.0f};
  int stuckMoments_ = 0;
  engine::Vector3 walking_{0.0f};  // the way the last walk steered
  float backSide_ = 1.0f;         // which side a stuck walk steps to
  std::optional<engine::Vector3> leavesTheDoor_;  // the shut door whose zone the hero steps out of
};

}  // namespace testing_support

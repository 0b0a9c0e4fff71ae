#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace core {
struct DamageDealEventArgs;
struct PlayerHealEventArgs;
struct PlayerGetDamageEventArgs;
struct ObjectDestroyEventArgs;
struct MobDieEventArgs;
struct LearnSkillEventArgs;
}  // namespace core
namespace dungeon {
struct FightStatusEventArgs;
}

namespace player {

// One hero's counters for one run, as the end of the run hands them on; never saved.
struct PlayerStatisticCounters {
  std::string pl_name;
  int damageDeal = 0;
  int damageGet = 0;
  int damageBlock = 0;
  int totalHeal = 0;
  int mobKill = 0;
  int roomsCleared = 0;
  int levelsCleared = 0;
  std::vector<std::string> skillLearn;
  int goldGet = 0;
  int destroyObj = 0;
  int controlPoints = 0;
  // Authored: what one stun weighs in control points.
  int pointsForStun = 100;
  // Rooms finished in a row without taking damage; kept on the owner's client only.
  int noDamageRoomFinished = 0;
};

// The run's counters of a hero, on every copy of it. Each fact is sent once, to all, by the client
// that decides for the hero (its owner, the master for a bot); bus facts count only for the hero
// they name, since every bot hero has actor 0.
class PlayerStatistic final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

  const PlayerStatisticCounters& counters() const { return counters_; }
  // A coin pick-up of that much gold by this hero, on the client that decides for it.
  void OnGoldTaken(int gold);

  // Receivers.
  void FightEndRPC(bool endRoom);
  void SetGoldRPC(std::int32_t gold, std::int32_t viewId);
  void GoldTakeRPC(std::int32_t gold, std::int32_t actor);
  void SetKilledMobRPC();
  void SkillLearnRPC(const std::string& skillName, std::int32_t actor);
  void SetNameRPC(std::int32_t viewId, const std::string& name);
  void OnApplyMobControlRPC(std::int32_t points);

 private:
  bool IsMine() const;
  bool IsDecidingClient() const;
  std::int32_t OwnerActor() const;
  std::int32_t ViewId() const;
  void OnDamageDeal(core::DamageDealEventArgs* const& args);
  void OnPlayerHeal(core::PlayerHealEventArgs* const& args);
  void OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args);
  void OnObjectDestroy(core::ObjectDestroyEventArgs* const& args);
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void OnMobDie(core::MobDieEventArgs* const& args);
  void OnLearnSkill(core::LearnSkillEventArgs* const& args);

  PlayerStatisticCounters counters_;
  core::Subscriptions subs_;
};

}  // namespace player

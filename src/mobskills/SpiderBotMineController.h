#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/SpiderBotSettings.h"
#include "src/core/events/Subscriptions.h"
#include "src/mobskills/MobBombData.h"

namespace engine {
class MethodTable;
class SphereCollider;
}
namespace dungeon {
struct FightStatusEventArgs;
}
namespace skills {
class ThrowingObjectController;
}

namespace mobskills {

// The spider bot's thrown mine, a room object the master makes: inert until the master arms it
// where it landed with its damage, then the first client whose own hero (on the master also a bot)
// steps on it has every client blow it once, hurting each client's own hero within reach; the
// master removes it then, or when the fight ends. Its damage travels in its creation data.
class SpiderBotMineController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kArmedHeight = 0.25f;
  static constexpr float kFxSeconds = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  void Setup(skills::ThrowingObjectController& thrower, std::string explosionFx);
  void Awake() override;
  void Start() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void Update() override;
  void OnDestroy() override;

  // Master: arms the landed mine.
  void ActivateMineRPC(std::int32_t damage);
  // Sent by the client whose hero stepped on it.
  void DetonateMineRPC();

  bool armed() const { return armed_; }
  bool exploded() const { return exploded_; }
  int damage() const { return damage_; }

 private:
  void OnLanded();
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  bool Touched() const;
  void RemoveByMaster();
  void Unlist();

  core::SpiderBotSettings settings_;
  engine::Ref<skills::ThrowingObjectController> throwingObjectController_;
  engine::Ref<engine::SphereCollider> sphereCollider_;
  std::string explosionFx_;
  std::uint64_t landedListener_ = 0;
  core::Subscriptions subs_;
  int damage_ = 0;
  int thrownDamage_ = 0;
  bool armed_ = false;
  bool sent_ = false;
  bool exploded_ = false;
  bool listed_ = false;
  MobBombData bombData_;
};

}  // namespace mobskills

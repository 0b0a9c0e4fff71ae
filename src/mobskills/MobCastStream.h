#pragma once
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace mobs {
class MobController;
}
namespace realtime {
class NetworkView;
}

namespace mobskills {

// A mob's stream of weaving projectiles: count steps delay seconds apart, each step launching a
// family's own set of consecutive ids. The master reserves every id of the stream and sends one
// call; each family only names its call and what one step launches.
class MobCastStream : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  enum class Style {
    // A new cast stops the running one; each step leaves from where the caster stands.
    FollowsCaster,
    // Casts run side by side, each from 1.5 above where the caster stood when it began.
    FromCastPoint,
  };

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 protected:
  struct Cast {
    mobs::MobController* caster = nullptr;
    realtime::NetworkView* view = nullptr;
    std::int32_t startID = 0;
    std::int32_t yRot = 0;
  };

  explicit MobCastStream(Style style) : style_(style) {}

  // Master: reserves the stream's ids and packs the caster's yaw; nothing without a controller or view.
  std::optional<Cast> BeginCast();
  // Every client, from the family's call: plays the stream unless the pause delay holds.
  void Play(int damage, std::int32_t startID, std::int32_t yRot);
  mobs::MobController* caster() const { return mobController_.get(); }

  virtual int IdsPerStep() const = 0;
  // Launches one step's projectiles, numbered from firstID on.
  virtual void LaunchStep(mobs::MobController& caster, engine::Vector3 at, float yaw, std::int32_t firstID,
                          int damage) = 0;

 private:
  engine::Routine Stream(int damage, std::int32_t startID, float yaw, engine::Vector3 castPoint);

  Style style_;
  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  engine::Coroutine running_;
};

}  // namespace mobskills

/*
 * Supplies boss movement targets, each task writing one shared point within a single update. The
 * two room tasks look the room up by the mob's position on every run, so they follow a mob that
 * changes rooms. The random search draws spots around the room's centre and takes the first one
 * clear of heroes.
 */
#include "src/mobai/points/BossPoints.h"

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/survival/SurvivalModeDamagePoint.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetCenterPoint::Load(engine::bt::TaskReader& reader) { reader.Field("point", point_); }

TaskStatus GetCenterPoint::OnUpdate() {
  const mobskills::BossSpawner* room = mobskills::BossSpawner::GetBossSpawner(transform().position());
  point_.SetValue(room ? room->GetCenterPointPosition() : transform().position());
  return TaskStatus::Success;
}

void GetRandomPointForBoss::Load(engine::bt::TaskReader& reader) {
  reader.Field("radius", radius_);
  reader.Field("point", point_);
}

void GetRandomPointForBoss::OnAwake() {
  // Seeding with the view id gives each id its own repeatable sequence of draws; a mob without a
  // view uses seed 1.
  const auto* view = gameObject().GetComponent<realtime::NetworkView>();
  rng_ = engine::Rng(view ? static_cast<std::uint32_t>(view->viewID()) : 1u);
}

TaskStatus GetRandomPointForBoss::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  const mobskills::BossSpawner* room = mobskills::BossSpawner::GetBossSpawner(mob);
  // This fallback stands when there is no room or when every try lands too close to a hero.
  engine::Vector3 result(mob.x, 0, mob.z);
  if (room) {
    const engine::Vector3 center = room->GetCenterPointPosition();
    room->FillNotDeadHeroes(heroes_);
    constexpr float clearanceSqr = kHeroClearance * kHeroClearance;
    for (int i = 0; i < kTries; ++i) {
      const float u = rng_.Range(-radius_, radius_);
      const float v = rng_.Range(-radius_, radius_);
      // With the centre at x 10, z 20 and draws of -2 and 3, the candidate is x 8, z 23.
      const engine::Vector3 candidate(center.x + u, mob.y, center.z + v);
      bool clear = true;
      for (const engine::GameObject* hero : heroes_) {
        const engine::Vector3 d = hero->transform().position() - candidate;
        // Squared distances spare the root: a hero 3 off in x and 4 in z gives 25, under 64, and
        // rejects the spot, while exactly 8 units away passes. Height counts too.
        if (d.x * d.x + d.y * d.y + d.z * d.z < clearanceSqr) {
          clear = false;
          break;
        }
      }
      if (clear) {
        result = candidate;
        break;
      }
    }
  }
  point_.SetValue(result);
  return TaskStatus::Success;
}

void GetMovePointOnSurvival::Load(engine::bt::TaskReader& reader) {
  reader.Field("returnSuccess", returnSuccess_);
  reader.Field("point", point_);
}

TaskStatus GetMovePointOnSurvival::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  point_.SetValue(engine::Vector3(mob.x, mob.y, modes::SurvivalModeDamagePoint::GetPosition().z + 2.0f));
  return returnSuccess_ ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai

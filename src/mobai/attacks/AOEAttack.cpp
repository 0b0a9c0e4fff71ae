/*
 * Makes one area hit around the mob in a single update: it works out the damage, strikes the
 * living heroes in the sphere, then calls for an explosion over the same radius.
 */
#include "src/mobai/attacks/AOEAttack.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/mobs/MobController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

void AOEAttack::Load(engine::bt::TaskReader& reader) {
  reader.Field("damage", damage_);
  reader.Field("dmgRadius", dmgRadius_);
  reader.Field("hitMask", hitMask_);
}

TaskStatus AOEAttack::OnUpdate() {
  mobs::MobController* controller = mobs::MobController::GetMobController(&gameObject());
  // Without a controller the task still succeeds, but skips both the hits and the explosion.
  if (!controller) return TaskStatus::Success;
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&gameObject());
  // Skill power is cut to a whole number before it is added, so 10 damage with 4.7 power gives 14;
  // missing params add 0.
  const int damage = damage_.Value() + static_cast<int>(params ? params->skillPower.GetValue() : 0.0f);
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(transform().position(), dmgRadius_.Value(), static_cast<std::uint32_t>(hitMask_))) {
    player::PlayerHealth* hero = player::PlayerHealth::GetPlayerHealth(&collider->gameObject());
    if (hero && !hero->isDead()) controller->Attack(*hero, damage);
  }
  dungeon::DestroyingController::Get().ExplodeArea(transform().position(), dmgRadius_.Value());
  return TaskStatus::Success;
}

}  // namespace mobai

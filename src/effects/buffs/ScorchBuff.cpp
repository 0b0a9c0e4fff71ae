#include "src/effects/buffs/ScorchBuff.h"

#include "engine/GameObject.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"

namespace effects {

std::vector<float> ScorchBuff::FanAngles(std::int32_t count, float angle) {
  std::vector<float> angles;
  const float first = -angle * static_cast<float>(count - 1) / 2;
  for (std::int32_t i = 0; i < count; ++i) angles.push_back(first + angle * static_cast<float>(i));
  return angles;
}

void ScorchBuff::OnStart() {
  engine::GameObject* owner = GetOwner();
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(owner);
  BuffBase::OnStart();
  player::Health* health = affectedObjHealth();
  engine::GameObject* target = affectedObject();
  if (!perks || !perks->HavePerk(player::PerkType::improved_scorch) || listened_ || !health || !target) return;
  const auto* hit = std::any_cast<skills::ProjectileHitArgs>(&data());
  listened_ = health;
  auto id = std::make_shared<std::uint64_t>(0);
  // The death ends the buff first (the registry's handler came earlier) and leaves this handler
  // subscribed for that one notification; it carries what it needs rather than the buff, and
  // withdraws itself.
  *id = health->onDie.Subscribe(
      [id, skills = engine::Ref<skills::SkillController>(owner->GetComponent<skills::SkillController>()),
       at = engine::Ref<engine::GameObject>(target), damage = hit ? hit->nonCritDamage : 0,
       angles = FanAngles(projectileCount, angle), offset = lifetimeOffset](player::Health* dying, engine::Vector3) {
        dying->onDie.Unsubscribe(*id);
        skills::SkillController* caster = skills.get();
        const engine::GameObject* dead = at.get();
        if (caster && dead) caster->CastProjectiles(dead->transform().position() + engine::Vector3(0, 1, 0), damage, angles, offset);
      });
  deathListener_ = *id;
}

void ScorchBuff::OnEnd() {
  // An end by the death leaves the burst to come in the same notification.
  player::Health* health = listened_.get();
  if (health && !health->isDead()) health->onDie.Unsubscribe(deathListener_);
  listened_ = nullptr;
  deathListener_ = 0;
  BuffBase::OnEnd();
}

}  // namespace effects

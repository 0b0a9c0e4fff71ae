// The using half of SkillController: fire-button input, cooldowns in network time, mana, bot casts
// and the extra volley.
#include <string>

#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputActions.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/pools/PoolsManager.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"

namespace skills {

void SkillController::OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args) { consolBlock_ = args->isConsolActive; }

void SkillController::OnSkillDrug(core::SkillDrugEventArgs* const& args) {
  engine::Log::Info("OnSkillDrug");
  canUseSkills_ = !args->dragStart;
}

bool SkillController::IsMoving() const {
  const auto* controller = GetComponent<player::PlayerController>();
  if (!controller) return false;
  const engine::Vector3 direction = controller->MoveDiretion();
  return glm::dot(direction, direction) >= 1e-10f;
}

void SkillController::SetCastAnimation(bool cast) {
  const auto* animator = GetComponent<player::PlayerAnimator>();
  if (engine::Animator* engineAnimator = animator ? animator->animator() : nullptr) engineAnimator->SetBool("CastSpell", cast);
}

void SkillController::Update() {
  if (!IsMine() || IsBot() || !canUseSkills_ || consolBlock_ || engine::InputActions::Get().isBlock()) return;
  if (const hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get(); hud && hud->windowsOpenCount() > 0) return;
  if (!hud::FireButton::isPressed()) {
    SetCastAnimation(false);
    return;
  }
  if (castWhenStay_ && IsMoving()) {
    SetCastAnimation(false);
    return;
  }
  const Skill* main = slot(mainSlotId);
  if (!main) return;
  if (main->description() && main->description()->isNeedAutoAnimation) SetCastAnimation(true);
  TryUse(mainSlotId);
}

void SkillController::BotStartCast() {
  SetCastAnimation(true);
  TryUse(mainSlotId);
}

void SkillController::BotStopCast() { SetCastAnimation(false); }

double SkillController::ShortenedCd(const SkillDescription& description) const {
  const auto* params = GetComponent<player::PlayerParams>();
  const double castSpeed = params ? params->castSpeed().GetValue() : 0.0;
  return description.cd - description.cd * castSpeed;
}

void SkillController::TryUse(std::int32_t index) {
  const Skill* skill = slot(index);
  if (!skill || !skill->description()) return;
  if (realtime::RealtimeClient::Get().time() < skill->useLastTime() + ShortenedCd(*skill->description())) return;
  EnableSkillCd(index);
  Use(index);
}

void SkillController::UseSkill(std::int32_t index) {
  EnableSkillCd(index);
  Use(index);
}

void SkillController::EnableSkillCd(std::int32_t index) {
  if (Skill* skill = slot(index)) skill->set_useLastTime(realtime::RealtimeClient::Get().time());
}

void SkillController::ResetSpellSlotCd(std::int32_t index) {
  if (Skill* skill = slot(index)) skill->set_useLastTime(0);
}

bool SkillController::IsSkillOnCd(std::int32_t index) const {
  const Skill* skill = slot(index);
  if (!skill || !skill->description()) return false;
  return realtime::RealtimeClient::Get().time() < skill->useLastTime() + skill->description()->cd;
}

void SkillController::Use(std::int32_t index) {
  Skill* skill = slot(index);
  if (!skill) {
    engine::Log::Error("wrong skill");
    return;
  }
  if (!skill->description()) engine::Log::Error("skills[skillNum].description == null");
  skill->Use();
  if (!Decides()) return;
  if (!castWhenStay_ || !IsMoving()) skill->Cast();
  if (onMainSkillCastEnd_) onMainSkillCastEnd_();
}

void SkillController::ReduceMana(std::int32_t index) {
  auto* mana = GetComponent<player::SecondRes>();
  const Skill* skill = slot(index);
  if (!mana || !skill || !skill->description()) return;
  const float cost = static_cast<float>(skill->description()->secondResCost);
  float refund = 0;
  if (const auto* perks = GetComponent<player::PlayerPerks>()) {
    // The mutation's reduction replaces the perk's; they never add.
    if (perks->HavePerk(player::PerkType::mana_cost_reduce)) refund = perks->GetPerkValue(player::PerkType::mana_cost_reduce) * cost;
    if (perks->HavePerk(player::PerkType::mutation_reduce_adv_skill_mana_cost)) {
      refund = perks->GetPerkValue(player::PerkType::mutation_reduce_adv_skill_mana_cost) * cost;
    }
  }
  mana->set_curValue(mana->curValue() - cost + refund);
}

void SkillController::CastProjectiles(engine::Vector3 position, std::int32_t damage, const std::vector<float>& angles,
                                      float lifetimeOffset) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !Decides() || !slot(mainSlotId) || angles.empty() || angles.size() > 255) return;
  const auto count = static_cast<std::uint8_t>(angles.size());
  const std::int32_t firstId = ProjectileIdCounter::Get().Reserve(count);
  view->RPC<&SkillController::PlayerCastProjectile>(realtime::RpcTarget::All, position, angles, firstId, count, damage,
                                                    lifetimeOffset);
}

void SkillController::PlayerCastProjectile(engine::Vector3 position, const std::vector<float>& angles, std::int32_t firstId,
                                           std::uint8_t count, std::int32_t damage, float lifetimeOffset) {
  auto* view = GetComponent<realtime::NetworkView>();
  const engine::Vector3 wallCheck = transform().position() + engine::Vector3(0, 2, 0);
  for (std::size_t i = 0; i < count && i < angles.size(); ++i) {
    engine::GameObject* go = core::PoolsManager::Inst(projectileScorchTemplate, position, engine::Quat::Euler(0, angles[i], 0));
    Projectile* projectile = go ? go->GetComponent<Projectile>() : nullptr;
    if (!projectile) {
      engine::Log::Error(std::string("PlayerCastProjectile: ") + projectileScorchTemplate + " makes no projectile");
      if (go) core::PoolsManager::Despawn(go);
      return;
    }
    projectile->ResetProjectile();
    projectile->SetID(firstId + static_cast<std::int32_t>(i));
    projectile->SetOwner(view);
    projectile->SetStartPosition(position);
    projectile->SetHitDamage(damage);
    projectile->SetCheckWallPoint(wallCheck);
    projectile->SetLifetimeOffset(lifetimeOffset);
    projectile->SetIgnoreEffects(true);
    projectile->Run();
  }
}

}  // namespace skills

// The using half of SkillController: fire-button input, cooldowns in network time, mana, bot casts
// and the extra volley.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputActions.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/ChangeCastSpellBuff.h"
#include "src/hud/CoolDownPanelController.h"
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
#include "src/skills/core/SkillResource.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"

namespace skills {

namespace {
// The keys of the slots a key uses; the main slot's key holds the fire button.
constexpr std::pair<std::string_view, std::int32_t> kSlotKeys[] = {
    {"AdvanceSpell", SkillController::advanceSlotId},
    {"SupportSpell", SkillController::supportSlotId},
    {"UltimateSpell", SkillController::ultSlotId},
};

// May be null; the callers here test the result, so casting works without a HUD.
hud::HUDManager* OwnHud() { return engine::Singleton<hud::HUDManager>::Get(); }
}  // namespace

void SkillController::OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args) { consolBlock_ = args->isConsolActive; }

// While the drag lasts the flag stops Update before it reads input. TryUse, PressSlot and UseSkill
// don't test it, so direct calls and bot casts still go through.
void SkillController::OnSkillDrug(core::SkillDrugEventArgs* const& args) {
  engine::Log::Info("OnSkillDrug");
  canUseSkills_ = !args->dragStart;
}

bool SkillController::IsMoving() const {
  const auto* controller = GetComponent<player::PlayerController>();
  if (!controller) return false;
  const engine::Vector3 direction = controller->MoveDiretion();
  // Compares the squared length, which spares the square root: 1e-10 here stands for a direction
  // length of 1e-5.
  return glm::dot(direction, direction) >= 1e-10f;
}

void SkillController::SetCastAnimation(bool cast) {
  const auto* animator = GetComponent<player::PlayerAnimator>();
  if (engine::Animator* engineAnimator = animator ? animator->animator() : nullptr) engineAnimator->SetBool("CastSpell", cast);
}

// Spell keys act once on the press, through PressSlot, which tells the player why a cast is
// refused. The fire button is polled while held, through TryUse, which stays silent; otherwise a
// refusal panel would be asked for on each frame between two shots.
void SkillController::Update() {
  if (!IsMine() || IsBot() || !canUseSkills_ || consolBlock_ || engine::InputActions::Get().isBlock()) return;
  if (const hud::HUDManager* hud = OwnHud(); hud && hud->windowsOpenCount() > 0) return;
  const engine::InputActions& input = engine::InputActions::Get();
  for (const auto& [action, index] : kSlotKeys) {
    if (input.GetActionDown(action)) PressSlot(index);
  }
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
  // Set before the cooldown is tested, so the animation runs on between the shots of a held button
  // rather than only in the frames that cast.
  if (main->description() && main->description()->isNeedAutoAnimation) SetCastAnimation(true);
  TryUse(mainSlotId);
}

// Takes the same silent cooldown path as the held fire button. One call makes at most one cast, so
// repeated fire needs repeated calls, while the animation stays on until BotStopCast.
void SkillController::BotStartCast() {
  SetCastAnimation(true);
  TryUse(mainSlotId);
}

void SkillController::BotStopCast() { SetCastAnimation(false); }

double SkillController::ShortenedCd(const SkillDescription& description) const {
  const auto* params = GetComponent<player::PlayerParams>();
  const double castSpeed = params ? params->castSpeed().GetValue() : 0.0;
  // Cast speed is a fraction of the cooldown: a cd of 4 with a cast speed of 0.25 gives 4 - 1 = 3
  // seconds, and a cast speed of 1 leaves none.
  return description.cd - description.cd * castSpeed;
}

// Tests the cooldown alone. Mana and resource costs are checked in PressSlot, so a skill cast
// through here isn't held back by its price.
void SkillController::TryUse(std::int32_t index) {
  const Skill* skill = slot(index);
  if (!skill || !skill->description()) return;
  if (realtime::RealtimeClient::Get().time() < skill->useLastTime() + ShortenedCd(*skill->description())) return;
  // The cooldown is stamped before the cast. In the other order, a ResetSpellSlotCd made from
  // within Use, for instance by the cast-end callback, would be overwritten at once.
  EnableSkillCd(index);
  Use(index);
}

// Checks the cooldown first and then one price, and casts only if both pass. It only compares the
// price with what the hero has; nothing is deducted here.
void SkillController::PressSlot(std::int32_t index) {
  const Skill* skill = slot(index);
  if (!skill || !skill->description()) return;
  const SkillDescription& description = *skill->description();
  const double left = skill->useLastTime() + ShortenedCd(description) - realtime::RealtimeClient::Get().time();
  if (left > 0) {
    // Rounded up to whole seconds: last use at 100, a shortened cooldown of 3 and a time of 101.4
    // leave 1.6, shown as 2. Rounding down would show 0 during the last second.
    Refuse(index, std::ceil(left), hud::TooltipType::cd);
    return;
  }
  // A positive resourceCost selects the resource and skips the mana check, so a skill with both
  // prices is tested against the resource only. A hero without the matching component isn't
  // refused.
  if (description.resourceCost > 0) {
    const auto* resource = GetComponent<SkillResource>();
    if (resource && resource->curValue() < static_cast<float>(description.resourceCost)) {
      Refuse(index, static_cast<double>(description.resourceCost) - resource->curValue(), hud::TooltipType::resource);
      return;
    }
  } else if (const auto* mana = GetComponent<player::SecondRes>()) {
    const float cost = ManaCost(index, description);
    if (mana->curValue() < cost) {
      Refuse(index, static_cast<double>(cost - mana->curValue()), hud::TooltipType::mana);
      return;
    }
  }
  EnableSkillCd(index);
  Use(index);
}

// The value's meaning follows the type: seconds left for cd, the missing amount for resource and
// mana. Bots and other players' heroes get no panel on this screen.
void SkillController::Refuse(std::int32_t index, double value, hud::TooltipType type) const {
  const Skill* skill = slot(index);
  hud::HUDManager* hud = OwnHud();
  if (!hud || !skill || !skill->description() || !IsMine() || IsBot()) return;
  hud->InstPanel(value, skill->description()->icon, type);
}

// Casts without testing cooldown or price, so a caller that cares must check them first. The
// cooldown still starts anew from this moment.
void SkillController::UseSkill(std::int32_t index) {
  EnableSkillCd(index);
  Use(index);
}

void SkillController::EnableSkillCd(std::int32_t index) {
  Skill* skill = slot(index);
  if (!skill) return;
  // Only the moment of use is stored. TryUse and PressSlot work out the length again on each call,
  // so a change in cast speed also counts for a cooldown already running; the panel gets the
  // length as it is now.
  skill->set_useLastTime(realtime::RealtimeClient::Get().time());
  hud::HUDManager* hud = OwnHud();
  if (hud && skill->description() && IsMine() && !IsBot()) hud->SetSkillCD(index, static_cast<float>(ShortenedCd(*skill->description())));
}

void SkillController::ResetSpellSlotCd(std::int32_t index) {
  Skill* skill = slot(index);
  if (!skill) return;
  if (hud::HUDManager* hud = OwnHud(); hud && IsMine() && !IsBot()) hud->ResetSkillCd(index);
  // Zero is the mark that IsSkillOnCd reads as ready.
  skill->set_useLastTime(0);
}

bool SkillController::IsSkillOnCd(std::int32_t index) const {
  const Skill* skill = slot(index);
  // A last use of 0 means ready, also while the room's network time is younger than the cooldown.
  if (!skill || !skill->description() || skill->useLastTime() == 0) return false;
  return realtime::RealtimeClient::Get().time() < skill->useLastTime() + skill->description()->cd;
}

void SkillController::Use(std::int32_t index) {
  Skill* skill = slot(index);
  if (!skill) {
    engine::Log::Error("wrong skill");
    return;
  }
  // Only logged: the cast goes on without a description.
  if (!skill->description()) engine::Log::Error("skills[skillNum].description == null");
  // Fetched before the cast and held by a strong reference, so the buff stopped at the end is the
  // one that was running when the cast began, even if the cast ends it or puts another in its
  // place.
  const std::shared_ptr<effects::ChangeCastSpellBuff> changing = ChangingBuff(index);
  skill->Use();
  // Skill::Use runs wherever this method does, but Cast is left to the side that decides. With
  // castWhenStay_ set, a moving hero skips the Cast.
  if (Decides()) {
    if (!castWhenStay_ || !IsMoving()) skill->Cast();
    if (onMainSkillCastEnd_) onMainSkillCastEnd_();
  }
  if (changing) changing->ForceStop();
}

// Empty unless the buff still exists, is running and was made for this very slot; a buff for
// another slot changes nothing here.
std::shared_ptr<effects::ChangeCastSpellBuff> SkillController::ChangingBuff(std::int32_t index) const {
  std::shared_ptr<effects::ChangeCastSpellBuff> buff = changeCastSpellBuff_.lock();
  return buff && buff->isRun() && buff->spellSlot == index ? buff : nullptr;
}

float SkillController::ManaCost(std::int32_t index, const SkillDescription& description) const {
  if (const auto changing = ChangingBuff(index); changing && changing->isFreeCast) return 0;
  const float cost = static_cast<float>(description.secondResCost);
  float refund = 0;
  if (const auto* perks = GetComponent<player::PlayerPerks>()) {
    // The mutation's reduction replaces the perk's; they never add.
    if (perks->HavePerk(player::PerkType::mana_cost_reduce)) refund = perks->GetPerkValue(player::PerkType::mana_cost_reduce) * cost;
    if (perks->HavePerk(player::PerkType::mutation_reduce_adv_skill_mana_cost)) {
      refund = perks->GetPerkValue(player::PerkType::mutation_reduce_adv_skill_mana_cost) * cost;
    }
  }
  // With a cost of 40, a perk value of 0.1 and a mutation value of 0.25, the refund is first 4,
  // then replaced by 10, so 30 is charged, not 26.
  return cost - refund;
}

// Works the price out anew rather than taking the one PressSlot checked. A free cast therefore
// costs nothing only while its buff still runs, that is, before Use stops it.
void SkillController::ReduceMana(std::int32_t index) {
  auto* mana = GetComponent<player::SecondRes>();
  const Skill* skill = slot(index);
  if (!mana || !skill || !skill->description()) return;
  mana->set_curValue(mana->curValue() - ManaCost(index, *skill->description()));
}

// The deciding side reserves a run of ids and sends the first one with the volley. Each receiver
// numbers its projectiles from it, so the same projectile has the same id everywhere: a first id
// of 500 and three angles give 500, 501 and 502.
void SkillController::CastProjectiles(engine::Vector3 position, std::int32_t damage, const std::vector<float>& angles,
                                      float lifetimeOffset) {
  auto* view = GetComponent<realtime::NetworkView>();
  // The count travels as one byte: 256 angles would wrap to 0 and make no projectile, so larger
  // volleys are dropped whole.
  if (!view || !Decides() || !slot(mainSlotId) || angles.empty() || angles.size() > 255) return;
  const auto count = static_cast<std::uint8_t>(angles.size());
  const std::int32_t firstId = ProjectileIdCounter::Get().Reserve(count);
  view->RPC<&SkillController::PlayerCastProjectile>(realtime::RpcTarget::All, position, angles, firstId, count, damage,
                                                    lifetimeOffset);
}

void SkillController::PlayerCastProjectile(engine::Vector3 position, const std::vector<float>& angles, std::int32_t firstId,
                                           std::uint8_t count, std::int32_t damage, float lifetimeOffset) {
  auto* view = GetComponent<realtime::NetworkView>();
  // Taken from where this client sees the hero, two units up, not from the sent start position.
  const engine::Vector3 wallCheck = transform().position() + engine::Vector3(0, 2, 0);
  // Bounded by both the sent count and the list, so a message in which they differ can't read past
  // the angles.
  for (std::size_t i = 0; i < count && i < angles.size(); ++i) {
    engine::GameObject* go = core::PoolsManager::Inst(projectileScorchTemplate, position, engine::Quat::Euler(0, angles[i], 0));
    Projectile* projectile = go ? go->GetComponent<Projectile>() : nullptr;
    if (!projectile) {
      engine::Log::Error(std::string("PlayerCastProjectile: ") + projectileScorchTemplate + " makes no projectile");
      if (go) core::PoolsManager::Despawn(go);
      // Ends the whole volley, since the remaining projectiles would come from the same template.
      // Those already started fly on.
      return;
    }
    // A pooled projectile may have flown before, so the reset comes ahead of the setters, and Run
    // comes last, once the id, owner and damage are in place.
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

/*
 * Supplies what the passive skills share: tests of whose hit or kill an event reports, the choice
 * of the client that acts, chance rolls, buff handling and asset lookup. Subclasses resolve assets
 * with NamedBuff and NamedEffect when they get their description, then filter an event, roll and
 * call helpers such as AddBuffToHero. The last buff given is held weakly, so StopBuff can end it
 * without this class keeping it alive.
 */
#include "src/skills/passive/PassiveSkill.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/HealthEvents.h"

namespace skills {

namespace {
constexpr float kStatChangeFxSeconds = 3.0f;
}  // namespace

int PassiveSkill::DamageBeyondBlocked(const core::PlayerGetDamageEventArgs& args) {
  // With total_val 30 and blocked_val 10 this gives 20; with blocked_val 45 it gives 0, not -15.
  return std::max(0, args.total_val - args.blocked_val);
}

bool PassiveSkill::IsHeroHit(const core::PlayerGetDamageEventArgs& args) const { return IsHero(args.hero); }

bool PassiveSkill::IsHeroKill(const core::MobDieEventArgs& args) const {
  const realtime::NetworkView* view = heroView();
  // The owner number alone can fit several heroes, as bots share one; the view id singles out this
  // hero.
  return view && args.killerPhotonId == view->ownerActorNr() && args.damagerViewID == view->viewID();
}

bool PassiveSkill::Decides() const {
  const realtime::NetworkView* view = heroView();
  return playerGo() && view && view->isMine();
}

bool PassiveSkill::IsOwnPlayerHero() const {
  const engine::GameObject* hero = playerGo();
  return Decides() && hero && !hero->GetComponent<bots::Bot>();
}

// Decides stands first, so the other clients draw no number and get false.
bool PassiveSkill::RollChance(float chance) const { return Decides() && MeetsChance(engine::Random::value(), chance); }

void PassiveSkill::AddBuffToHero(const effects::BuffBase* asset, std::any data) {
  engine::GameObject* hero = playerGo();
  if (!asset || !hero) return;
  // A single stacking buff that runs gains a stack and gives none back: the running one stays kept.
  if (std::shared_ptr<effects::BuffBase> given = effects::BuffBase::AddBuff(*asset, *hero, hero, hero, std::move(data))) {
    buff_ = given;
  }
}

void PassiveSkill::StopBuff() {
  // The weak pointer locks to null once the buff is gone, and a buff that has already ended is not
  // stopped again.
  if (const std::shared_ptr<effects::BuffBase> running = buff_.lock(); running && running->isRun()) running->ForceStop();
  buff_.reset();
}

const effects::BuffBase* PassiveSkill::NamedBuff(const std::string& name, const char* className) const {
  if (name.empty()) return nullptr;
  const effects::BuffBase* buff = effects::BuffAssets::Get().Find(name);
  if (!buff) engine::Log::Error(std::string(className) + ": no buff \"" + name + "\"");
  return buff;
}

const effects::GameEffect* PassiveSkill::NamedEffect(const std::string& name, const char* className) const {
  if (name.empty()) return nullptr;
  const effects::GameEffect* effect = effects::GameEffects::Get().Find(name);
  if (!effect) engine::Log::Error(std::string(className) + ": no game effect \"" + name + "\"");
  return effect;
}

void PassiveSkill::ApplyStatChange(const effects::GameEffect& effect) {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  effect.Apply(*hero, nullptr, nullptr, {});
  if (!effect.applySound.empty()) engine::AudioManager::Get().Play(effect.applySound, &hero->transform());
  if (effect.applyFx.empty()) return;
  engine::GameObject* fx = core::PoolsManager::Inst(effect.applyFx, hero->transform().position(), hero->transform().rotation());
  if (!fx) return;
  // Spawned at the hero's place, then attached to the skill's own object; the pool takes it back
  // after kStatChangeFxSeconds.
  fx->transform().SetParent(&transform());
  core::PoolsManager::Despawn(fx, kStatChangeFxSeconds);
}

}  // namespace skills

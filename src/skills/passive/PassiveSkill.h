#pragma once
#include <any>
#include <memory>
#include <string>

#include "src/skills/core/HeroSkill.h"

namespace core {
struct MobDieEventArgs;
struct PlayerGetDamageEventArgs;
}  // namespace core
namespace effects {
class BuffBase;
class GameEffect;
}  // namespace effects

namespace skills {

// A skill of the passive slot: it never casts, and changes the hero while it is held. Every client
// holds a copy for every hero that has it; each copy decides for itself whether it acts here.
class PassiveSkill : public HeroSkill {
 public:
  // A draw in [0, 1] meets the chance at or below it: a chance of 0 still meets a draw of exactly 0.
  static bool MeetsChance(float roll, float chance) { return roll <= chance; }
  // What a hit did beyond what the hero's defences blocked; never below 0, so never a heal.
  static int DamageBeyondBlocked(const core::PlayerGetDamageEventArgs& args);

 protected:
  // The hit was on this skill's hero itself: bots share one owner number, and the master's own
  // hero shares the master's.
  bool IsHeroHit(const core::PlayerGetDamageEventArgs& args) const;
  bool IsHero(const engine::GameObject* go) const { return go && go == playerGo(); }
  // The hero itself killed the mob.
  bool IsHeroKill(const core::MobDieEventArgs& args) const;
  // This client decides for the hero: its owner, the master for a bot.
  bool Decides() const;
  // The local player's own hero on its own client; a bot's copy on the master never is.
  bool IsOwnPlayerHero() const;
  // Drawn on the deciding client only, so that the clients never disagree about an outcome.
  bool RollChance(float chance) const;

  // The hero gets the buff (the hero as its source and owner); the instance is kept as the last one.
  void AddBuffToHero(const effects::BuffBase* asset, std::any data = {});
  // Ends the last buff given, when it still runs.
  void StopBuff();

  // The asset the description names, or null: an empty name is none, an unknown one is logged.
  const effects::BuffBase* NamedBuff(const std::string& name, const char* className) const;
  const effects::GameEffect* NamedEffect(const std::string& name, const char* className) const;
  // A permanent stat change: applied to the hero, with its sound and pooled visual there.
  void ApplyStatChange(const effects::GameEffect& effect);

 private:
  std::weak_ptr<effects::BuffBase> buff_;
};

}  // namespace skills

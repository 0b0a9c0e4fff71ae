#pragma once
#include <cstdint>

#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigVampireBite.h"

namespace engine {
class MethodTable;
}

namespace perks {

// The Vampire's bite. The owner's client (a bot's master) bites the aimed mob after a lucky cast;
// every client deals the bite, and a kill by it adds a blood stack, up to maxStacks, that raises
// the maximum health and skill power. The owner keeps its stacks in the run save, so a reload
// brings the whole bonus back.
class HeroPerkVampireBite : public CastEndPerk<HeroPerkConfigVampireBite> {
 public:
  static constexpr float kBiteFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDespawned();
  void OnMainSkillCastEnd() override;
  // Recomputes both bonuses for the current stacks, keeping the share of hit points.
  void AddHealthAndDamage();
  // targetViewID: the mob's view id. Taken only from the hero's deciding client.
  void CastVampireBite(std::int32_t targetViewID);

  int curStacks() const { return curStacks_; }
  int addHpID() const { return addHpID_; }

 private:
  void AddStack();

  float lastCastTime_ = 0.0f;
  int curStacks_ = 0;
  int addHpID_ = -1;
  int addDamageID_ = -1;
};

}  // namespace perks

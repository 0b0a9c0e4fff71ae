#pragma once
#include "src/perks/HeroPerkComponent.h"
#include "src/skills/core/SkillController.h"

namespace perks {

// A signature perk that acts after each cast of the hero's main skill: it hooks the skill
// controller where it decides (the owner's client; every client for a bot, whose calls check for
// the master) and lets go when it is destroyed.
template <class Config>
class CastEndPerk : public HeroPerkComponent<Config> {
 public:
  void Start() override {
    if (!this->CacheHero() || !Hooks()) return;
    if (auto* skills = this->template GetComponent<skills::SkillController>()) {
      skills->SetOnMainSkillCastEnd([this] { OnMainSkillCastEnd(); });
    }
  }
  void OnDestroy() override {
    if (!this->config_ || !Hooks()) return;
    if (auto* skills = this->template GetComponent<skills::SkillController>()) skills->SetOnMainSkillCastEnd(nullptr);
  }
  virtual void OnMainSkillCastEnd() = 0;

 private:
  bool Hooks() const { return this->IsBotPerk() || this->hero_.IsDecider(); }
};

}  // namespace perks

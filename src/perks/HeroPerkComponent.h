#pragma once
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/perks/HeroPerkSkill.h"
#include "src/perks/PerkHero.h"

namespace perks {

// A signature-perk component of configuration Config. The player component of a perk is one of
// these; its bot twin derives from it and answers IsBotPerk, which moves the decisions to the
// master client and the levels to the bot's room properties.
template <class Config>
class HeroPerkComponent : public HeroPerkSkill {
 public:
  void SetConfig(const HeroStartPerk& config) final { config_ = dynamic_cast<const Config*>(&config); }
  virtual bool IsBotPerk() const { return false; }

 protected:
  // Caches the hero; false (logged) without a configuration of the right kind.
  bool CacheHero() {
    hero_.Cache(gameObject(), IsBotPerk());
    if (!config_) engine::Log::Error("perk component on " + gameObject().name() + " has no configuration");
    return config_ != nullptr;
  }

  const Config* config_ = nullptr;
  PerkHero hero_;
};

}  // namespace perks

#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "src/bots/Bot.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/PlayersCombatState.h"

namespace perks {

// A signature perk whose resource fills while its hero fights and is spent when full. The deciding
// client fills it (a bot's fill runs everywhere and fills only on the master, so a new master
// carries on); a human hero's owner sees it on the hero's resource bar. Config names the bar's
// sprites and resourceAdd, resourceMaxValue, resourceAddDelay.
template <class Config>
class ResourcePerk : public HeroPerkComponent<Config> {
 public:
  float resource() const { return resource_; }

  void Start() override {
    if (!this->CacheHero()) return;
    resource_ = 0.0f;
    if (hud::PlayerHealthBar* bar = OwnBar()) {
      bar->SetResourcebarBgSprite(BarBgSprite(*this->config_));
      bar->SetResourcebarSprite(BarSprite(*this->config_));
      bar->ShowResourceBar();
      bar->SetResourceBarFillValue(0.0f);
    }
    if (this->IsBotPerk() || this->hero_.IsDecider()) this->StartCoroutine(FillResource());
  }

  void OnDespawned() {
    if (hud::PlayerHealthBar* bar = OwnBar()) bar->HideResourceBar();
    this->StopAllCoroutines();
    engine::Destroy(*this);
  }

 protected:
  // On the deciding client, with the resource full: spends it, or answers false to keep it full
  // for the next step.
  virtual bool SpendFullResource() = 0;

 private:
  // Some perks name their bar's sprites progressBgIcon and progressIcon.
  static const std::string& BarBgSprite(const Config& config) {
    if constexpr (requires { config.progressBgIcon; }) {
      return config.progressBgIcon;
    } else {
      return config.resourceIconBg;
    }
  }
  static const std::string& BarSprite(const Config& config) {
    if constexpr (requires { config.progressIcon; }) {
      return config.progressIcon;
    } else {
      return config.resourceIcon;
    }
  }

  bool IsFighting() const {
    // A bot fights while it stands in its mob spawn area.
    if (this->IsBotPerk()) return this->hero_.bot() && this->hero_.bot()->IsInArea();
    return run::PlayersCombatState::IsLocalPlayerInCombat();
  }

  hud::PlayerHealthBar* OwnBar() {
    if (!this->config_ || this->IsBotPerk() || !this->hero_.IsDecider()) return nullptr;
    const auto* health = this->template GetComponent<player::PlayerHealth>();
    return health ? health->GetHPBar() : nullptr;
  }

  engine::Routine FillResource() {
    for (;;) {
      if (!this->hero_.IsDecider()) {
        resource_ = 0.0f;
      } else if (IsFighting()) {
        resource_ += this->config_->resourceAdd;
        if (resource_ >= this->config_->resourceMaxValue && SpendFullResource()) resource_ = 0.0f;
        const float max = this->config_->resourceMaxValue;
        if (hud::PlayerHealthBar* bar = OwnBar()) bar->SetResourceBarFillValue(max > 0.0f ? resource_ / max : 1.0f);
      }
      co_await engine::WaitForSeconds{this->config_->resourceAddDelay};
    }
  }

  float resource_ = 0.0f;
};

}  // namespace perks

#pragma once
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
      bar->SetResourcebarBgSprite(this->config_->resourceIconBg);
      bar->SetResourcebarSprite(this->config_->resourceIcon);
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
        if (hud::PlayerHealthBar* bar = OwnBar()) bar->SetResourceBarFillValue(resource_ / this->config_->resourceMaxValue);
      }
      co_await engine::WaitForSeconds{this->config_->resourceAddDelay};
    }
  }

  float resource_ = 0.0f;
};

}  // namespace perks

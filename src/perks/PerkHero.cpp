/*
 * Remembers a hero's network view and bot component, and from them answers who decides its perk,
 * at which level, and who is credited with the damage. Cache must run first: before it the object
 * looks like a human hero without a view, so IsDecider is false, PerkLevel is 0 and DamagePlayerId
 * is -1.
 */
#include "src/perks/PerkHero.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/heroes/HeroesController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"

namespace perks {

void PerkHero::Cache(engine::GameObject& hero, bool isBotPerk) {
  isBot_ = isBotPerk;
  view_ = engine::Ref<realtime::NetworkView>(hero.GetComponent<realtime::NetworkView>());
  bot_ = engine::Ref<bots::Bot>(hero.GetComponent<bots::Bot>());
}

bool PerkHero::IsDecider() const {
  if (isBot_) return realtime::RealtimeClient::Get().isMasterClient();
  return view_ && view_->isMine();
}

int PerkHero::PerkLevel(int perkNumber) const {
  if (isBot_) {
    if (!bot_) return 0;
    // Any number other than 1 selects perk 2, here and in the player property below.
    return bot_->GetPhotonProperty<std::uint8_t>(perkNumber == 1 ? bots::BotPhotonProperty::perk1Level : bots::BotPhotonProperty::perk2Level);
  }
  if (view_ && view_->isMine()) {
    const heroes::HeroesController* roster = heroes::HeroesController::Get();
    const player::HeroData* data = roster ? roster->GetCurrentHeroData() : nullptr;
    // Missing hero data counts as level 0.
    return data ? data->GetPerkLevel(perkNumber) : 0;
  }
  if (!view_) return 0;
  const realtime::RoomPlayer* owner = realtime::RealtimeClient::Get().FindPlayer(view_->ownerActorNr());
  const auto prop = perkNumber == 1 ? net::PlayerProperty::perk1Level : net::PlayerProperty::perk2Level;
  return net::PhotonPlayerExtensions::Get<std::uint8_t>(owner, prop);
}

std::int32_t PerkHero::DamagePlayerId() const {
  if (isBot_ || !view_) return -1;
  return view_->ownerActorNr();
}

}  // namespace perks

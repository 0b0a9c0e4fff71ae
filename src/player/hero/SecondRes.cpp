/*
 * Holds a hero's mana and carries each change from the owner's client to the HUD and the other
 * clients. Changes pass through set_curValue or RestoreMana, then UpdateUI, which shows the
 * numbers and sends them with UpdatePlayersManaVals. Subscriptions made in OnPhotonInstantiate
 * bring in kills, dealt damage and fight ends. SetValues must come before OnPhotonInstantiate for
 * its start value and colour to count there.
 */
#include "src/player/hero/SecondRes.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/data/GameEffect.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/hero/PooledOnHero.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"

namespace player {

namespace {
constexpr float kKillParticleTime = 3.0f;
constexpr float kTooltipHeight = 5.0f;
constexpr float kTooltipTime = 1.0f;
}  // namespace

void SecondRes::BindMethods(engine::MethodTable& t) {
  t.Rpc("UpdatePlayersManaValsRPC", &SecondRes::UpdatePlayersManaValsRPC, engine::Sender::Owner());
  t.Rpc("SetMaxMPRPC", &SecondRes::SetMaxMPRPC, engine::Sender::Owner());
  t.Rpc("RestoreManaRPC", &SecondRes::RestoreManaRPC, engine::Sender::Owner());
}

void SecondRes::SetValues(float maxValue, float startValue, engine::Color resColor) {
  maxValue_ = maxValue;
  startValue_ = startValue;
  resColor_ = resColor;
}

bool SecondRes::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// A bot is decided by the master client, whatever its view says; a hero without a Bot component is
// decided by the owner of its view.
bool SecondRes::IsDecidingClient() const {
  if (GetComponent<bots::Bot>()) return realtime::RealtimeClient::Get().isMasterClient();
  return IsMine();
}

std::int32_t SecondRes::OwnerActor() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view ? view->ownerActorNr() : -1;
}

void SecondRes::OnDestroy() { subs_.Clear(); }

// Clearing before adding keeps one subscription per event when the object is instantiated again; a
// doubled one would pay each perk twice.
void SecondRes::OnPhotonInstantiate(const realtime::MessageInfo&) {
  subs_.Clear();
  subs_.Add<dungeon::FightEndEvent>(this, &SecondRes::OnFightEnd);
  subs_.Add<core::MobDieEvent>(this, &SecondRes::OnMobDie);
  subs_.Add<core::DamageDealEvent>(this, &SecondRes::OnDamageDeal);
  set_curValue(startValue_);
  if (!IsMine()) return;
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->SetSecondResColor(resColor_);
}

// With a maximum of 100, a value of 130 becomes 100 and -5 becomes 0.
void SecondRes::set_curValue(float value) {
  curValue_ = std::max(0.0f, std::min(value, maxValue_));
  UpdateUI();
}

void SecondRes::RestoreMana(float value) {
  curValue_ = std::min(curValue_ + value, maxValue_);
  UpdateUI();
}

// Runs on each client that sets a value, but stops at once where the hero is not its own, so
// copies elsewhere neither touch that player's HUD nor send.
void SecondRes::UpdateUI() {
  if (!IsMine()) return;
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  if (!hud) return;
  hud->SetSecondRes(curValue_, maxValue_);
  UpdatePlayersManaVals();
}

void SecondRes::UpdatePlayersManaVals() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&SecondRes::UpdatePlayersManaValsRPC>(realtime::RpcTarget::All, curValue_, maxValue_, view->ownerActorNr());
}

// The local maximum is not set here; it changes when SetMaxMPRPC arrives, on this client as on the
// others.
void SecondRes::SetMaxMana(std::int32_t maximum) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&SecondRes::SetMaxMPRPC>(realtime::RpcTarget::All, maximum);
}

// Writes the fields directly. Going through set_curValue would call UpdateUI on the owner's
// client, which sends this message again without end.
void SecondRes::UpdatePlayersManaValsRPC(float current, float maximum, std::int32_t actor) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || actor != view->ownerActorNr()) return;
  curValue_ = current;
  maxValue_ = maximum;
}

// Every client hears the fight end; one sends for each hero, so each hero gets one restore.
void SecondRes::OnFightEnd(dungeon::FightStatusEventArgs* const&) {
  if (!IsDecidingClient()) return;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  engine::Log::Info("Apply restore mana buff RPC");
  view->RPC<&SecondRes::RestoreManaRPC>(realtime::RpcTarget::All);
}

// The message reaches every client, but the effect is applied only where the hero is owned.
void SecondRes::RestoreManaRPC() {
  if (!IsMine()) return;
  engine::Log::Info("Apply restore mana buff");
  if (applyBuffEffect_) applyBuffEffect_->Apply(gameObject(), nullptr, nullptr, {});
  InstRestoreManaTooltip();
}

// Acts only for a kill credited to this hero's owner, and only with the soul_absorber perk.
void SecondRes::OnMobDie(core::MobDieEventArgs* const& args) {
  if (!args || !IsMine() || args->killerPhotonId != OwnerActor()) return;
  const PlayerPerks* perks = GetComponent<PlayerPerks>();
  if (!perks || !perks->HavePerk(PerkType::soul_absorber)) return;
  // The perk value is cut to a whole number before it is added: 7.9 gives 7 mana.
  set_curValue(curValue_ + static_cast<float>(static_cast<int>(perks->GetPerkValue(PerkType::soul_absorber))));
  InstRestoreManaParticle(kKillParticleTime);
}

// Matches the attacker by object, not by actor number as for kills. The perk value is a share of
// the damage: 0.05 with a hit of 40 gives 2 mana, fractions kept.
void SecondRes::OnDamageDeal(core::DamageDealEventArgs* const& args) {
  if (!args || !IsMine() || args->attacker != &gameObject()) return;
  const PlayerPerks* perks = GetComponent<PlayerPerks>();
  if (!perks || !perks->HavePerk(PerkType::mana_vampirism)) return;
  set_curValue(curValue_ + perks->GetPerkValue(PerkType::mana_vampirism) * static_cast<float>(args->val));
}

void SecondRes::InstRestoreManaParticle(float seconds) {
  SpawnPooledOnHero(transform(), "RestoreManaParticle", transform().position(), seconds);
}

void SecondRes::InstRestoreManaTooltip() {
  SpawnPooledOnHero(transform(), "RestoreManaTooltip", transform().position() + engine::Vector3(0, kTooltipHeight, 0), kTooltipTime);
}

}  // namespace player

/*
 * Keeps a keyed map of the buffs on one combatant and carries their network and scene events.
 * AddBuff filters a buff, files it under a new key and announces it through onBuffAdd; the lookups
 * and removals then work on that map by key or by name. The master client turns each fight end
 * into an RPC that makes potions count down on the hero owner's client, and fear is likewise
 * spread by RPC so that each client applies the effect itself. A scene change stops a hero's timed
 * buffs.
 */
#include "src/effects/buffs/CurrentBuffs.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/OnApplyMobControlEvent.h"
#include "src/hud/BuffPanel.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManagerEvents.h"

namespace effects {

void CurrentBuffs::BindMethods(engine::MethodTable& t) {
  // The senders match the callers: OnFightEnd sends only from the master client, and
  // ApplyFearBuffRPC accepts only the view of its own object as damager.
  t.Rpc("UpdatePotionsRPC", &CurrentBuffs::UpdatePotionsRPC, engine::Sender::Master());
  t.Rpc("ApplyFearBuffRPC", &CurrentBuffs::ApplyFearBuffRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &CurrentBuffs::OnDespawned);
}

void CurrentBuffs::Awake() {
  playerController_ = GetComponent<player::PlayerController>();
  playerHealth_ = GetComponent<player::PlayerHealth>();
  subs_.Add<dungeon::FightEndEvent>(this, &CurrentBuffs::OnFightEnd);
  subs_.Add<core::SceneChangeEvent>(this, &CurrentBuffs::OnSceneChange);
}

void CurrentBuffs::OnDespawned() {
  if (playerHealth_) {
    // Clearing the map does not call ForceStop, unlike the mob path below, so nothing here ends a
    // hero's buffs one by one.
    currentBuffs_.clear();
  } else {
    RemoveAllBuffs();
  }
}

// Both refusals come before the key is taken, so a refused buff uses up no number and raises no
// onBuffAdd. The ignoreBuffs_ tags are not looked at here; IsIgnoredTag answers for those.
std::int32_t CurrentBuffs::AddBuff(const std::shared_ptr<BuffBase>& buff) {
  if (isIgnoreConcretteBuffsEnable_ &&
      std::any_of(ignoreConcretteBuffs_.begin(), ignoreConcretteBuffs_.end(),
                  [&](const BuffBase* ignored) { return ignored && ignored->name == buff->GetBuffName(); })) {
    return -1;
  }
  if (buff->buffTag == BuffTag::control) {
    if (ignoreControllBuffs_) return -1;
    // The event goes out before the buff is in the map, so a listener that looks it up by key or
    // name will not find this instance yet. The args live on the stack and are valid only during
    // Publish.
    OnApplyMobControlEventArgs args{buff.get()};
    core::GlobalEventManager::Get().GetEvent<OnApplyMobControlEvent>().Publish(&args);
  }
  // The counter only grows, so map order is the order of giving and a freed key is not handed out
  // again: after keys 0, 1 and 2, removing 1 still makes the next key 3.
  const std::int32_t key = buffIndex_++;
  currentBuffs_.emplace(key, BuffContainer{buff, buff->GetBuffName(), key});
  // Raised after the entry is stored, so listeners can already find the buff.
  onBuffAdd.Emit(buff.get());
  return key;
}

// Only drops the entry; it does not stop the buff. An unknown key does nothing.
void CurrentBuffs::RemoveBuff(std::int32_t key) { currentBuffs_.erase(key); }

void CurrentBuffs::RemoveBuff(std::string_view name) {
  for (auto it = currentBuffs_.begin(); it != currentBuffs_.end(); ++it) {
    if (it->second.buffName == name) {
      currentBuffs_.erase(it);
      return;
    }
  }
}

BuffBase* CurrentBuffs::FindBuff(std::string_view name) const {
  for (const auto& [key, entry] : currentBuffs_) {
    if (entry.buffName == name) return entry.buff.get();
  }
  return nullptr;
}

BuffBase* CurrentBuffs::FindBuff(std::int32_t key) const {
  auto it = currentBuffs_.find(key);
  return it == currentBuffs_.end() ? nullptr : it->second.buff.get();
}

// Several entries may share a name; this gives the lowest key, which is the oldest one. Keys start
// at 0, so test the result against -1 and not for truth.
std::int32_t CurrentBuffs::GetBuffId(std::string_view name) const {
  for (const auto& [key, entry] : currentBuffs_) {
    if (entry.buffName == name) return key;
  }
  return -1;
}

const BuffBase* CurrentBuffs::GetBuffFromBuffDb(std::string_view name) const {
  for (const BuffBase* buff : buffsDb_) {
    if (buff && buff->name == name) return buff;
  }
  engine::Log::Error("CurrentBuffs: " + gameObject().name() + " has no buff named " + std::string(name));
  return nullptr;
}

int CurrentBuffs::GetPotionsBuffsCount() const {
  return static_cast<int>(std::count_if(currentBuffs_.begin(), currentBuffs_.end(), [](const auto& entry) {
    return entry.second.buff->buffTag == BuffTag::potion;
  }));
}

// Control is refused either by the switch or by the authored tag list; turning the switch off does
// not lift a control tag in the list.
bool CurrentBuffs::IsIgnoredTag(BuffTag tag) const {
  if (tag == BuffTag::control && ignoreControllBuffs_) return true;
  return std::find(ignoreBuffs_.begin(), ignoreBuffs_.end(), tag) != ignoreBuffs_.end();
}

engine::Vector3 CurrentBuffs::GetFxPointPosition() const {
  const engine::GameObject* point = buffFxPoint_.get();
  return (point ? point->transform() : transform()).position();
}

// Copies the shared pointers so that a loop over the result survives entries being erased from the
// map, and each instance stays alive until the loop is done with it.
std::vector<std::shared_ptr<BuffBase>> CurrentBuffs::Running() const {
  std::vector<std::shared_ptr<BuffBase>> running;
  running.reserve(currentBuffs_.size());
  for (const auto& [key, entry] : currentBuffs_) running.push_back(entry.buff);
  return running;
}

void CurrentBuffs::RemoveAllBuffs() {
  for (const std::shared_ptr<BuffBase>& buff : Running()) buff->ForceStop();
  // Drops whatever entries are still there after the stops.
  currentBuffs_.clear();
}

void CurrentBuffs::UpdateBuffsUI() {
  for (const std::shared_ptr<BuffBase>& buff : Running()) buff->AddBuffUi();
}

void CurrentBuffs::ApplyFearBuff(std::int32_t targetID, std::int32_t damagerID, bool isCrit) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&CurrentBuffs::ApplyFearBuffRPC>(realtime::RpcTarget::All, targetID, damagerID, isCrit);
  }
}

void CurrentBuffs::ApplyFearBuffRPC(std::int32_t targetID, std::int32_t damagerID, bool isCrit) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* target = client.FindView(targetID);
  realtime::NetworkView* damager = client.FindView(damagerID);
  // A view that this client cannot find ends the call without a log.
  if (!target || !damager) return;
  // Only the sender's own hero fears, and only the mobs it hits.
  const realtime::NetworkView* own = GetComponent<realtime::NetworkView>();
  if (damager != own || !target->GetComponent<player::MobHealth>()) {
    engine::Log::Warning("CurrentBuffs: a fear from " + gameObject().name() + " on a target it may not fear is refused");
    return;
  }
  if (!fearApplyEffect_) {
    engine::Log::Error("CurrentBuffs: " + gameObject().name() + " has no fear effect to apply");
    return;
  }
  // The boxed bool is a form IsCriticalHit reads. HitRoll finds no hit record in it and returns
  // infinity.
  fearApplyEffect_->Apply(target->gameObject(), &damager->gameObject(), &damager->gameObject(), std::any(isCrit));
}

void CurrentBuffs::GetCurrentBuffsDebug() const {
  const std::string dashes(22, '-');
  std::string text = "Buffs of " + gameObject().name() + "\n" + dashes + "\n";
  for (const auto& [key, entry] : currentBuffs_) text += entry.buffName + "\n";
  engine::Log::Info(text + dashes);
}

void CurrentBuffs::OnFightEnd(dungeon::FightStatusEventArgs* const&) {
  // Each client hears the fight end, but only the master sends, so potions count down once per
  // fight and not once per client.
  if (!playerController_ || !realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&CurrentBuffs::UpdatePotionsRPC>(realtime::RpcTarget::All);
}

void CurrentBuffs::UpdatePotionsRPC() {
  const auto* view = GetComponent<realtime::NetworkView>();
  // The RPC reaches all clients; only the one that owns this hero raises the signal.
  if (playerController_ && view && view->isMine()) onPotionUpdate.Emit();
}

void CurrentBuffs::OnSceneChange(const core::Untyped&) {
  // Mobs have no PlayerHealth and are left alone here. A hero's buffs with infinityDuration run on
  // into the next scene.
  if (!playerHealth_) return;
  for (const std::shared_ptr<BuffBase>& buff : Running()) {
    if (!buff->infinityDuration) buff->ForceStop();
  }
}

namespace {

// Null for a mob, a bot, another client's hero or a hero without a health bar. AddSlot then
// returns null and RemoveSlot does nothing.
hud::BuffPanel* OwnHeroPanel(const player::PlayerHealth* hero) {
  if (!hero || bots::BotsController::IsBot(&hero->gameObject())) return nullptr;
  const auto* view = hero->GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return nullptr;
  const hud::PlayerHealthBar* bar = hero->GetHPBar();
  return bar ? bar->buffPanel() : nullptr;
}

}  // namespace

hud::BuffSlot* CurrentBuffs::AddSlot(const std::string& sprite) {
  hud::BuffPanel* panel = OwnHeroPanel(playerHealth_.get());
  return panel ? panel->AddSlot(sprite) : nullptr;
}

void CurrentBuffs::RemoveSlot(hud::BuffSlot* slot) {
  if (hud::BuffPanel* panel = OwnHeroPanel(playerHealth_.get())) panel->RemoveSlot(slot);
}

}  // namespace effects

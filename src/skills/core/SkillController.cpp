/*
 * Keeps a hero's slots and passive skills the same on every client by changing them only inside
 * remote-call receivers. The deciding client turns creation, action bar events and new players
 * into calls that carry a slot index and a spell ID, and each receiver looks the ID up in its own
 * copy of the spell book and builds or destroys the skill component. OnPhotonInstantiate has to
 * run first, because it fills that book and makes the event subscriptions. HUD events are
 * published only for the local player's own hero.
 */
#include "src/skills/core/SkillController.h"

#include <string>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/bots/Bot.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/heroes/HeroesMap.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/hero/PlayerController.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillClasses.h"
#include "src/skills/core/UISpellDatabase.h"

namespace skills {

// The owner rule matches the sending side, where slot and passive calls go out only after IsMine()
// or Decides() has been tested.
void SkillController::BindMethods(engine::MethodTable& t) {
  // A bot hero is a room object, so its owner is the master that decides for it.
  t.Rpc("ApplySkillRPC", &SkillController::ApplySkillRPC, engine::Sender::Owner());
  t.Rpc("RemoveSkillRPC", &SkillController::RemoveSkillRPC, engine::Sender::Owner());
  t.Rpc("ApplyPassiveSkillRPC", &SkillController::ApplyPassiveSkillRPC, engine::Sender::Owner());
  t.Rpc("RemovePassiveSkillRPC", &SkillController::RemovePassiveSkillRPC, engine::Sender::Owner());
  t.Rpc("PlayerCastProjectile", &SkillController::PlayerCastProjectile, engine::Sender::Owner());
}

bool SkillController::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// By its component: a bot's own creation callbacks run before it joins the bots controller's list.
bool SkillController::IsBot() const { return GetComponent<bots::Bot>() != nullptr; }

// IsMine() alone is not enough: on the master client it also holds for bots, whose slots must not
// appear on the local player's action bar.
bool SkillController::ShowsOnHud() const { return IsMine() && !IsBot(); }

bool SkillController::Decides() const {
  return IsBot() ? realtime::RealtimeClient::Get().isMasterClient() : IsMine();
}

// Accepts 0 to 5. The sign is tested before the cast, since a negative index would turn into a
// huge unsigned number.
bool SkillController::ValidSlot(std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < kSlots;
}

// An index out of range and an empty slot both give nullptr, so callers need no range check of
// their own.
Skill* SkillController::slot(std::int32_t index) const { return ValidSlot(index) ? skills_[index].get() : nullptr; }

Skill* SkillController::passiveSkill(std::int32_t spellId) const {
  const auto found = passiveSkills_.find(spellId);
  return found == passiveSkills_.end() ? nullptr : found->second.get();
}

const UISpellInfo* SkillController::GetSlotSpellInfo(std::int32_t index) const {
  const Skill* skill = slot(index);
  if (!skill) return nullptr;
  return UISpellDatabase::FindByDescription(book_, skill->description());
}

void SkillController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A copy, not a reference: isActive is changed per hero, and sharing the records would mix up
  // what different heroes have learned.
  book_ = UISpellDatabase::Get().spells();
  if (const core::HeroDefinition* hero = HeroDefinition()) {
    // A main skill set earlier through SetMainSkill is kept; the ultimate named by the hero
    // definition replaces whatever was there.
    if (!mainSkill_) mainSkill_ = HeroSkill(hero->mainSkill);
    if (!hero->ultimateSkill.empty()) ultimateSkill_ = HeroSkill(hero->ultimateSkill);
  }
  subs_.Add<core::ConsolStatusChanged>(this, &SkillController::OnConsolStatusChanged);
  subs_.Add<core::SkillDroppedOnMainSlotEvent>(this, &SkillController::OnSkillDroppedOnMainSlot);
  subs_.Add<core::SkillDroppedOffMainSlotEvent>(this, &SkillController::OnSkillDroppedOffMainSlot);
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &SkillController::OnNetworkPlayerCreate);
  subs_.Add<core::SkillDrugEvent>(this, &SkillController::OnSkillDrug);
  subs_.Add<eventmodes::OnRandomHeroAnimationStartEvent>(this, &SkillController::BlockSkills);
  subs_.Add<eventmodes::OnRandomHeroAnimationFinishEvent>(this, &SkillController::AllowSkills);
  subs_.Add<core::OnHitTargetEvent>(this, &SkillController::OnHitTarget);
  // The subscriptions above are wanted on every client. What follows sets the starting state and
  // is sent once, by the owner.
  if (!IsMine()) return;
  for (UISpellInfo& info : book_) {
    info.isActive = false;
    PublishState(&info, false);
  }
  // Without a book record for the main skill nothing is slotted, and the start skills are not
  // marked as learned either.
  if (const UISpellInfo* start = UISpellDatabase::FindByDescription(book_, mainSkill_)) {
    PublishSlot(start, mainSlotId);
    SendSlot(mainSlotId, mainSkill_);
    ActivateSkill(mainSkill_);
    for (UISpellInfo& info : book_) info.isActive = info.isActive || info.isStartSkill;
  }
  // Bots learn nothing at random.
  if (!IsBot()) subs_.Add<core::LearnRandomSkillEvent>(this, &SkillController::OnLearnRandomSkill);
}

const core::HeroDefinition* SkillController::HeroDefinition() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return nullptr;
  // The hero's name travels as the fourth creation value.
  const engine::ValueArray& data = view->instantiationData();
  const std::string* name = data.size() > 3 ? data[3].as<std::string>() : nullptr;
  return name ? core::HeroesMap::Get().FindByHeroName(*name) : nullptr;
}

const SkillDescription* SkillController::HeroSkill(const std::string& name) const {
  const SkillDescription* skill = SkillDescriptions::Get().Find(name);
  if (!skill) engine::Log::Error("hero " + gameObject().name() + " has no skill description " + name);
  return skill;
}

// Slots are emptied on each client as the hero goes, without remote calls. ShowsOnHud() is read
// once, before anything is torn down.
void SkillController::OnDestroy() {
  const bool mine = ShowsOnHud();
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
    if (!skills_[i]) continue;
    ClearSlot(i);
    if (mine) core::GlobalEventManager::Get().GetEvent<core::SkillSlotClearedEvent>().Publish(i + 1);
  }
  for (auto& [id, skill] : passiveSkills_) {
    if (Skill* passive = skill.get()) engine::Destroy(*passive);
  }
  passiveSkills_.clear();
  subs_.Clear();
}

// Sends the book ID rather than the pointer, which means nothing on another machine. A description
// that is not in the book sends nothing.
void SkillController::SendSlot(std::int32_t index, const SkillDescription* description) {
  const UISpellInfo* info = UISpellDatabase::FindByDescription(book_, description);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!info || !view) return;
  view->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, info->ID);
}

// A newcomer has missed the earlier calls, so the filled slots are sent again. The target is All,
// so clients that already hold a skill build it anew and destroy the old one in ApplySkillRPC.
void SkillController::OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args) {
  if (!Decides() || !args->player || !player::PlayerController::GetPlayerController(args->player)) return;
  engine::Log::Info("Apply skills");
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
    if (const Skill* skill = slot(i)) SendSlot(i, skill->description());
  }
}

void SkillController::OnSkillDroppedOnMainSlot(core::SkillDroppedOnMainSlotEventArgs* const& args) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!IsMine() || IsBot() || !view || !args->spellInfo) return;
  backend::GameAnalytics::CustomEvent("SpellPuttedIntoActionBar", engine::Json{{"spell", args->spellInfo->GetSpellName()}});
  // The action bar counts slots from 1 and the controller from 0: bar slot 1 becomes index 0. The
  // cleared event converts back with i + 1.
  view->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, args->slotId - 1, args->spellInfo->ID);
}

void SkillController::OnSkillDroppedOffMainSlot(core::SkillDroppedOnMainSlotEventArgs* const& args) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!IsMine() || IsBot() || !view) return;
  view->RPC<&SkillController::RemoveSkillRPC>(realtime::RpcTarget::All, args->slotId - 1,
                                              args->spellInfo ? args->spellInfo->ID : -1);
}

// Requires a valid index, which callers check. It sends and publishes nothing; that is left to the
// caller.
void SkillController::ClearSlot(std::int32_t index) {
  if (Skill* skill = skills_[index].get()) engine::Destroy(*skill);
  skills_[index] = nullptr;
}

void SkillController::ClearOtherSlots(const SkillDescription* description, std::int32_t keep) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
    const Skill* other = skills_[i].get();
    if (i == keep || !other || other->description() != description) continue;
    ClearSlot(i);
    if (ShowsOnHud()) core::GlobalEventManager::Get().GetEvent<core::SkillSlotClearedEvent>().Publish(i + 1);
  }
}

void SkillController::ApplySkillRPC(std::int32_t index, std::int32_t spellId) {
  if (!ValidSlot(index)) {
    engine::Log::Error("ApplySkillRPC slot out of range " + std::to_string(index));
    return;
  }
  const UISpellInfo* info = UISpellDatabase::GetByID(book_, spellId);
  if (!info) return;
  // The new skill is built before the old one is cleared, so an unknown ID or a failed creation
  // leaves the slot as it was.
  Skill* skill = CreateSkill(*info->skillDescription, gameObject());
  if (!skill) return;
  if (info->spellType == SpellSlot::passive) skill->OnSkillEnable(gameObject());
  ClearSlot(index);
  skills_[index] = skill;
  // One description is never in two slots.
  ClearOtherSlots(info->skillDescription, index);
}

void SkillController::RemoveSkillRPC(std::int32_t index, std::int32_t spellId) {
  if (!ValidSlot(index)) return;
  Skill* skill = skills_[index].get();
  if (!skill) return;
  // The ID only decides whether a passive skill is told to stop; -1 means that it is unknown. The
  // slot is emptied in either case.
  if (spellId != -1) {
    const UISpellInfo* info = UISpellDatabase::GetByID(book_, spellId);
    if (info && info->spellType == SpellSlot::passive) skill->OnSkillDisable(gameObject());
  }
  ClearSlot(index);
  if (ShowsOnHud()) core::GlobalEventManager::Get().GetEvent<core::SkillSlotClearedEvent>().Publish(index + 1);
}

void SkillController::ApplyPassiveSkillRPC(std::int32_t spellId) {
  // An entry counts as present even when its reference is null, and then both errors are logged.
  // Such an entry stays until RemovePassiveSkillRPC erases it.
  if (passiveSkills_.count(spellId)) {
    engine::Log::Error("passiveSkills.ContainsKey: " + std::to_string(spellId));
    if (!passiveSkill(spellId)) engine::Log::Error("passiveSkills[spellID] == null");
    return;
  }
  const UISpellInfo* info = UISpellDatabase::GetByID(book_, spellId);
  if (!info) return;
  Skill* skill = CreateSkill(*info->skillDescription, gameObject());
  if (!skill) return;
  passiveSkills_[spellId] = skill;
  if (info->spellType == SpellSlot::passive) skill->OnSkillEnable(gameObject());
  // No slot has index -1, so no slot is spared: a skill held as a passive leaves all the slots.
  ClearOtherSlots(info->skillDescription, -1);
}

void SkillController::RemovePassiveSkillRPC(std::int32_t spellId) {
  const auto found = passiveSkills_.find(spellId);
  if (found == passiveSkills_.end() || !found->second) {
    engine::Log::Error("Passive skill with ID: " + std::to_string(spellId) + " not found");
    if (found != passiveSkills_.end()) passiveSkills_.erase(found);
    return;
  }
  Skill* skill = found->second.get();
  // Erased before OnSkillDisable, so code run from there no longer finds the skill through
  // passiveSkill(). The local pointer keeps it reachable for Destroy.
  passiveSkills_.erase(found);
  skill->OnSkillDisable(gameObject());
  engine::Destroy(*skill);
}

void SkillController::OnHitTarget(core::OnHitTargetEventArgs* const& args) {
  // The bus carries hits of all heroes; only those whose attacker is this very object are passed
  // on.
  if (args && args->atackerGo == &gameObject()) onHitTarget.Emit(*args);
}

}  // namespace skills

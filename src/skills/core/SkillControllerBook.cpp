// The spell book half of SkillController: learning, passive skills, perk and talent skills, and the
// announcements the action bar and the spell book tab follow.
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "realtime/NetworkView.h"
#include "src/core/data/AddSkillAmplifyEffect.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/HeroDefinition.h"
#include "src/hud/HUDManager.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/player/health/Health.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"

namespace skills {

namespace {
// A localization key, not display text; it goes through Translate before it is logged or shown.
constexpr const char* allSpellsLearnedNotify = "tkNotifyAllSpellsLearned";
}  // namespace

// The result points into book_, so it must not be kept across anything that refills the vector, as
// OnPhotonInstantiate does.
UISpellInfo* SkillController::Record(std::int32_t spellId) {
  for (UISpellInfo& info : book_) {
    if (info.ID == spellId) return &info;
  }
  UISpellDatabase::GetByID(book_, spellId);  // logs the miss
  return nullptr;
}

// Matches by address. A null description matches no record, so it ends in the error and nullptr
// like an unknown one.
UISpellInfo* SkillController::Record(const SkillDescription* description) {
  for (UISpellInfo& info : book_) {
    if (description && info.skillDescription == description) return &info;
  }
  engine::Log::Error("start skill not set on the object");
  return nullptr;
}

// The arguments live on this stack frame and are published by address, so a handler must copy what
// it wants to keep. Other players' heroes and bots stop at the first line, which lets callers
// publish without asking whose hero it is.
void SkillController::PublishSlot(const UISpellInfo* info, std::int32_t index) {
  if (!ShowsOnHud()) return;
  core::SkillSlotChangedEventArgs args(info, index);
  core::GlobalEventManager::Get().GetEvent<core::SkillSlotChangedEvent>().Publish(&args);
}

void SkillController::PublishState(const UISpellInfo* info, bool state) {
  if (!ShowsOnHud()) return;
  core::SkillStateChengedEventArgs args(info, state);
  core::GlobalEventManager::Get().GetEvent<core::SkillStateChengedEvent>().Publish(&args);
}

void SkillController::PublishLearned(const UISpellInfo& info) {
  if (!ShowsOnHud()) return;
  core::LearnSkillEventArgs args(info.GetSpellName());
  core::GlobalEventManager::Get().GetEvent<core::LearnSkillEvent>().Publish(&args);
}

void SkillController::PublishBookChanged() {
  if (!ShowsOnHud()) return;
  core::SpellBookChangedEventArgs changed;
  core::GlobalEventManager::Get().GetEvent<core::SpellBookChangedEvent>().Publish(&changed);
}

// Sets the flag and tells the HUD about it, but offers no slot and does not announce a changed
// book; ActivateSkillInBook does both.
void SkillController::ActivateSkill(const SkillDescription* description) {
  UISpellInfo* info = Record(description);
  if (!info) return;
  info->isActive = true;
  PublishState(info, true);
}

void SkillController::ActivateSkillInBook(std::int32_t spellId) {
  engine::Log::Info("ActivateSkillInBook " + std::to_string(spellId));
  UISpellInfo* info = Record(spellId);
  if (!info) return;
  info->isActive = true;
  PublishState(info, true);
  PublishBookChanged();
  // Offered to a free slot of its kind; the action bar turns the offer into the slot's skill.
  if (info->spellType == SpellSlot::passive) {
    // Passives share two slots: the first is tried, then the second. With both taken the spell is
    // still learned, only not offered to a slot.
    if (!slot(passiveSlotId1)) {
      PublishSlot(info, passiveSlotId1);
    } else if (!slot(passiveSlotId2)) {
      PublishSlot(info, passiveSlotId2);
    }
  } else if (const auto index = static_cast<std::int32_t>(info->spellType); ValidSlot(index) && !slot(index)) {
    // Other kinds use the enum value itself as slot index, so the SpellSlot values and the slot
    // constants have to stay in step. A spell of kind 2 is offered to slot 2 if that is empty; a
    // value of 6 or more fails ValidSlot and is offered nowhere.
    PublishSlot(info, index);
  }
}

// Changes the book only. Slots are emptied by RemoveSkillRPC, which callers send beforehand where
// a slot holds the skill.
void SkillController::DeactivateSkillInBook(std::int32_t spellId) {
  UISpellInfo* info = Record(spellId);
  if (!info) return;
  info->isActive = false;
  PublishState(info, false);
  PublishBookChanged();
}

// Changes no slot; it repeats the events for a HUD that was not listening when they were first
// sent.
void SkillController::SetCurrentSkills() {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
    const Skill* skill = slot(i);
    if (!skill || !skill->description()) continue;
    if (const UISpellInfo* info = Record(skill->description())) {
      PublishSlot(info, static_cast<std::int32_t>(skill->description()->spellSlot));
    }
  }
  if (ultimateSkill_) {
    // Announced from ultimateSkill_, so it reaches the bar even while no skill component sits in
    // the ultimate slot.
    if (const UISpellInfo* info = Record(ultimateSkill_)) PublishSlot(info, ultSlotId);
  }
  for (const UISpellInfo& info : book_) {
    // Ultimates are left out here because the last step of this method activates and announces the
    // hero's own.
    if (info.spellType == SpellSlot::ultimate || !info.canLearn) continue;
    const core::HeroDefinition* hero = HeroDefinition();
    // A spell with an owner belongs to the hero of that name; an empty owner means that it is
    // shared. If the hero is unknown, owned spells are skipped.
    if (!info.spellOwner.empty() && (!hero || hero->name != info.spellOwner)) continue;
    PublishState(&info, info.isActive);
  }
  if (ultimateSkill_) ActivateSkill(ultimateSkill_);
}

// For each description, marks its record learned, clears the skill that held the slot of its kind,
// announces the new one and then brings its perk effect. Null entries are skipped, and a
// description missing from the book still brings its effect.
void SkillController::InitPerkSkills(const std::vector<const SkillDescription*>& descriptions) {
  if (!Decides()) return;
  auto* view = GetComponent<realtime::NetworkView>();
  for (const SkillDescription* description : descriptions) {
    if (!description) continue;
    for (UISpellInfo& info : book_) {
      if (info.skillDescription != description) continue;
      info.isActive = true;
      const auto index = static_cast<std::int32_t>(info.spellType);
      if (const Skill* held = slot(index)) {
        // Read before the calls below: RemoveSkillRPC destroys the skill that held points to,
        // while the description does not belong to it.
        const SkillDescription* former = held->description();
        if (UISpellInfo* formerInfo = Record(former)) {
          // Taken out on every client, so no client keeps casting the former skill.
          for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
            const Skill* other = slot(i);
            if (view && other && other->description() == former) {
              view->RPC<&SkillController::RemoveSkillRPC>(realtime::RpcTarget::All, i, formerInfo->ID);
            }
          }
          DeactivateSkillInBook(formerInfo->ID);
          // A start skill loses its slot but stays known. DeactivateSkillInBook has just cleared
          // the flag, so it must be set again afterwards, not before.
          if (formerInfo->isStartSkill) formerInfo->isActive = true;
        }
        // When the perk skill is of the main skill's kind it also becomes the main skill, which
        // from then on protects it from being forgotten. It is sent straight to the main slot.
        if (mainSkill_ && description->spellSlot == mainSkill_->spellSlot) {
          mainSkill_ = description;
          if (view) view->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, mainSlotId, info.ID);
        }
      }
      PublishSlot(&info, index);
      PublishState(&info, true);
    }
    const auto* cast = dynamic_cast<const CastProjectileSkillDescription*>(description);
    if (cast && cast->perkEffect) BringPerkEffect(*cast);
  }
}

// Dereferences perkEffect without a test, so the caller must have checked that it is set.
void SkillController::BringPerkEffect(const CastProjectileSkillDescription& description) {
  const effects::GameEffect* effect = description.perkEffect;
  if (const auto* amplify = dynamic_cast<const effects::AddSkillAmplifyEffect*>(effect)) {
    // The amplifier's own coefficients are the cast's business; this only marks the skill amplified.
    if (auto* amplifier = GetComponent<SkillAmplifier>()) {
      amplifier->AddSkillAmplifier(&description, static_cast<SkillAmplifiers>(amplify->amplifier), "", "", {0, 0, 0});
    }
  } else if (gameObject().activeInHierarchy()) {
    // An inactive hero starts no coroutine, so its effect is not applied here.
    StartCoroutine(ApplyWhenAlive(effect));
  }
  if (!ShowsOnHud()) return;
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<core::OnStartSkillAmplifyApplyEffect>().Publish(effect);
  bus.GetEvent<perks::PerkApplyEvent>().Publish(
      perks::PerkApplyEventArgs{effect->effectName, effect->effectDescription, std::string(effect->GetSprite()), false});
}

// A hero made at the start of a run stays dead until its spawn has finished.
engine::Routine SkillController::ApplyWhenAlive(const effects::GameEffect* effect) {
  // Health is looked up again every frame, so no pointer is held across the wait. A hero without
  // Health ends the loop at once and gets the effect immediately. The effect itself has to outlive
  // the wait, as only its address is kept.
  while (const player::Health* health = player::Health::GetHealth(&gameObject())) {
    if (!health->isDead()) break;
    co_await engine::NextFrame{};
  }
  effect->Apply(gameObject(), nullptr, nullptr, {});
}

// Unlike ActivateSkillInBook, this announces the slot of the spell's kind without asking whether
// it is free. A description that is not in the book is logged by ActivateSkill and changes
// nothing.
void SkillController::ActivateTalentSkill(const SkillDescription* description) {
  if (!Decides()) return;
  ActivateSkill(description);
  for (const UISpellInfo& info : book_) {
    if (!description || info.skillDescription != description) continue;
    PublishSlot(&info, static_cast<std::int32_t>(info.spellType));
    PublishState(&info, true);
  }
}

void SkillController::SetOnSkillPanel(const UISpellInfo& info, std::int32_t index) {
  PublishSlot(&info, index);
  // Passive slots are not cast, so only the others start a cooldown when a skill is placed.
  if (index == passiveSlotId1 || index == passiveSlotId2) return;
  EnableSkillCd(index);
}

void SkillController::LearnPassiveSkill(const SkillDescription* description) {
  if (!description || description->spellSlot != SpellSlot::passive) return;
  const UISpellInfo* info = UISpellDatabase::FindByDescription(UISpellDatabase::Get().spells(), description);
  // The receiver logs an error for a passive that is already held; testing here keeps a repeated
  // learn quiet.
  if (info && !passiveSkills_.count(info->ID)) ApplyPassiveSkill(info->ID);
}

// Nothing changes in this method itself: passiveSkills_ is filled by the receiver, on this client
// as on the others.
void SkillController::ApplyPassiveSkill(std::int32_t spellId) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!Decides() || !view) return;
  view->RPC<&SkillController::ApplyPassiveSkillRPC>(realtime::RpcTarget::All, spellId);
}

void SkillController::RemovePassiveSkill(std::int32_t spellId) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!Decides() || !view) return;
  view->RPC<&SkillController::RemovePassiveSkillRPC>(realtime::RpcTarget::All, spellId);
}

bool SkillController::IsPassiveSkillActive(const SkillDescription* description) const {
  for (const auto& [id, skill] : passiveSkills_) {
    if (skill && skill->description() == description) return true;
  }
  return false;
}

// Static, so callers need no controller. The event is answered by the controller that subscribed
// on creation, which is the one of the local player's own hero and not of a bot.
void SkillController::LearnRandomSkill() {
  core::LearnRandomSkillEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::LearnRandomSkillEvent>().Publish(&args);
}

void SkillController::LearnRandomPrivateSkill() { LearnRandomSkill(); }

bool SkillController::IsEligible(const UISpellInfo& info) const {
  if (info.isActive || !info.canLearn) return false;
  if (info.spellOwner.empty()) return true;
  const core::HeroDefinition* hero = HeroDefinition();
  return hero && hero->name == info.spellOwner;
}

void SkillController::OnLearnRandomSkill(core::LearnRandomSkillEventArgs* const&) {
  // Without an atlas (no account loaded) every spell counts as open and common.
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  // The pointers refer to records in book_. Learning changes their flags but does not add or
  // remove records.
  std::vector<const UISpellInfo*> candidates;
  for (const UISpellInfo& info : book_) {
    if (IsEligible(info) && (!atlas || atlas->IsSpellOpen(info.skillDescription))) candidates.push_back(&info);
  }
  if (candidates.empty()) {
    const std::string hint = engine::Localization::Translate(allSpellsLearnedNotify);
    engine::Log::Info(hint);
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintText(hint);
    return;
  }
  if (atlas) {
    std::vector<const UISpellInfo*> passed;
    // Each candidate rolls separately. If two of five pass, the pick is between those two; if none
    // pass, all five stay in.
    for (const UISpellInfo* info : candidates) {
      if (atlas->CheckSpellRarityChance(info->skillDescription)) passed.push_back(info);
    }
    // Rare spells that all missed their roll still leave one of them to learn.
    if (!passed.empty()) candidates = std::move(passed);
  }
  // Both bounds are handed over as a half-open range: with three candidates, Range(0, 3) has to
  // give 0, 1 or 2. The list cannot be empty here, because that case returned above.
  const UISpellInfo& picked = *candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  ActivateSkillInBook(picked.ID);
  PublishLearned(picked);
}

void SkillController::LearnThatSkill(const UISpellInfo& info) {
  // The caller's record may come from another book, whose flags are not this hero's, so the ID is
  // used to find this hero's own.
  const UISpellInfo* own = Record(info.ID);
  if (!Decides() || !own || own->isActive) return;
  ActivateSkillInBook(own->ID);
  PublishLearned(*own);
}

void SkillController::LearnAllSkills() {
  if (!Decides()) return;
  for (const UISpellInfo& info : book_) {
    if (info.isActive || !info.canLearn) continue;
    ActivateSkillInBook(info.ID);
    PublishLearned(info);
  }
}

bool SkillController::IsForgettable(const UISpellInfo& info) const {
  // The main skill is the hero's attack; forgetting it would leave the hero unarmed.
  return info.isActive && !info.isStartSkill && info.skillDescription != mainSkill_;
}

// No value means either that this client does not decide or that nothing can be forgotten.
std::optional<std::string> SkillController::RemoveRandomLearnedSkill() {
  if (!Decides()) return std::nullopt;
  std::vector<const UISpellInfo*> candidates;
  for (const UISpellInfo& info : book_) {
    if (IsForgettable(info)) candidates.push_back(&info);
  }
  if (candidates.empty()) return std::nullopt;
  const UISpellInfo& picked = *candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  Forget(picked);
  // Still valid after Forget, which clears the record's flag but leaves the record in the book.
  return picked.GetSpellName();
}

void SkillController::ForgetThatSkill(const UISpellInfo& info) {
  const UISpellInfo* own = Record(info.ID);
  if (Decides() && own && IsForgettable(*own)) Forget(*own);
}

// Expects a record that has passed IsForgettable. The spell ID goes along with each call so that
// receivers can disable a passive before destroying it.
void SkillController::Forget(const UISpellInfo& info) {
  // Taken out on every client, so no client keeps a skill its owner forgot.
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
      const Skill* held = slot(i);
      if (held && held->description() == info.skillDescription) {
        view->RPC<&SkillController::RemoveSkillRPC>(realtime::RpcTarget::All, i, info.ID);
      }
    }
  }
  DeactivateSkillInBook(info.ID);
}

// Looks only at IsEligible, not at the atlas: a spell the atlas keeps closed still counts as
// unlearned here. An empty book gives true.
bool SkillController::IsAllSkillsLearned() const {
  for (const UISpellInfo& info : book_) {
    if (IsEligible(info)) return false;
  }
  return true;
}

}  // namespace skills

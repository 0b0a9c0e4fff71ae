/*
 * Arms a trader that teaches the local hero one random spell, then keeps every dark trader of this
 * client from teaching again. Setup stores the links, and InitDark hooks the trigger and gathers
 * the spells open in the atlas. The trigger starts Converse, which calls GetSkill, shows the
 * matching speech and then either retires the prompt or offers it again. The traders share one
 * used flag, so Setup has to come before InitDark, which reads the links and the spell list.
 */
#include "src/dungeon/traders/DarkTraderController.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/data/SkillDescription.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/traders/DarkTraderSpeech.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/effects/fx/DarkVoice.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/HeroDefinition.h"
#include "src/hud/AttentionMark.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"

namespace dungeon {

namespace {
// Kept outside the component, so a trader created after the lesson still finds the flag set.
struct DarkTraderStatics {
  bool used = false;
};
DarkTraderStatics& DarkTraders() { return engine::ClientStatic<DarkTraderStatics>(); }

void ShowPart(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// An empty owner means the spell suits any hero; otherwise the owner must equal the hero's name
// exactly. Spells already active and start skills are left out.
bool IsCandidate(const skills::UISpellInfo& spell, const std::string& heroName) {
  if (spell.isActive || spell.isStartSkill || !spell.canLearn || spell.spellType != skills::SpellSlot::advance) return false;
  return spell.spellOwner.empty() || spell.spellOwner == heroName;
}
}  // namespace

bool DarkTraderController::used() { return DarkTraders().used; }

// The spell list is not copied, and openSpells_ points at its elements. It must outlive this
// trader and not be resized while those pointers are in use.
void DarkTraderController::Setup(const Links& links, const std::vector<skills::UISpellInfo>* spellDataBase) {
  getSkillTrigger_ = links.getSkillTrigger;
  interactObject_ = links.interactObject;
  conversationUI_ = links.conversationUI;
  attentionMark_ = links.attentionMark;
  spellDataBase_ = spellDataBase;
}

void DarkTraderController::Start() {
  darkVoice_ = GetComponent<effects::DarkVoice>();
  InitDark();
}

// Start calls InitDark too, so the set-up has to bear running twice.
void DarkTraderController::OnPhotonInstantiate(const realtime::MessageInfo&) { InitDark(); }

void DarkTraderController::OnDestroy() {
  if (hooked_ && getSkillTrigger_) getSkillTrigger_->Unsubscribe(this, &DarkTraderController::OnGetSkillTrigger);
  hooked_ = false;
}

void DarkTraderController::InitDark() {
  if (used()) {
    Disarm();
    return;
  }
  if (getSkillTrigger_) {
    if (attentionMark_) attentionMark_->Show();
    // A second subscription would start two conversations for one trigger, so hooked_ guards it.
    if (!hooked_) getSkillTrigger_->Subscribe(this, &DarkTraderController::OnGetSkillTrigger);
    hooked_ = true;
  } else {
    engine::Log::Error("DarkTraderController. getSkillTrigger == null");
  }
  // Emptied first, because a repeated set-up would otherwise list each open spell twice.
  openSpells_.clear();
  if (!spellDataBase_) return;
  // Without an atlas every card reads open, as it does for a fresh account's atlas.
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  for (const skills::UISpellInfo& spell : *spellDataBase_) {
    if (!atlas || atlas->IsSpellOpen(spell.skillDescription)) openSpells_.push_back(&spell);
  }
}

void DarkTraderController::Disarm() {
  if (attentionMark_) attentionMark_->Hide();
  if (VendorInteract* interact = interactObject_.get()) {
    interact->DisableInteractObject();
    interact->gameObject().SetActive(false);
  }
}

void DarkTraderController::OnGetSkillTrigger() {
  if (attentionMark_) attentionMark_->Hide();
  StartCoroutine(Converse());
}

engine::Routine DarkTraderController::Converse() {
  co_await engine::WaitForSeconds{kConversationDelay};
  if (darkVoice_) darkVoice_->StartConversation();
  // The lesson comes before the speech is shown, since its result chooses which line the label
  // takes.
  const bool taught = GetSkill() != nullptr;
  if (conversationUI_) {
    if (auto* speech = conversationUI_->GetComponent<DarkTraderSpeech>()) speech->SetTaught(taught);
  }
  ShowPart(conversationUI_, true);
  if (interactObject_) interactObject_->DisableInteractObject();
  co_await engine::WaitForSeconds{kConversationTime};
  // Asks about the whole client, not this trader, so a lesson given by another dark trader during
  // the wait also ends the offer here.
  if (used()) {
    if (interactObject_) interactObject_->gameObject().SetActive(false);
    co_return;
  }
  // Nothing was taught: the trader goes back to waiting for the hero.
  ShowPart(conversationUI_, false);
  if (attentionMark_) attentionMark_->Show();
  if (interactObject_) interactObject_->EnableInteractObject();
}

// Each null return leaves the used flag as it was, so a failed attempt does not use up the lesson.
const skills::UISpellInfo* DarkTraderController::GetSkill() {
  if (used()) return nullptr;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  skills::SkillController* skillController = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  if (!skillController) {
    engine::Log::Error("DarkTraderController: the local hero has no skill controller; nothing is taught");
    return nullptr;
  }
  const core::HeroDefinition* heroDefinition = skillController->HeroDefinition();
  // Without a definition the name is empty, and then just the spells without an owner can match.
  const std::string heroName = heroDefinition ? heroDefinition->name : std::string();
  std::vector<const skills::UISpellInfo*> candidates;
  for (const skills::UISpellInfo* spell : openSpells_) {
    if (IsCandidate(*spell, heroName)) candidates.push_back(spell);
  }
  if (candidates.empty()) {
    engine::Log::Warning("DarkTraderController: no opened advanced spell for the hero \"" + heroName +
                         "\"; nothing is taught and the trader stays");
    return nullptr;
  }
  // The upper bound must be exclusive: with three candidates the index has to be 0, 1 or 2. The
  // empty list has already returned above.
  const skills::UISpellInfo* spell =
      candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  skillController->LearnThatSkill(*spell);
  const std::string spellName = spell->skillDescription ? spell->skillDescription->name : std::string();
  backend::GameAnalytics::CustomEvent("DarksSpellLearned", engine::Json{{"spell", spellName}});
  // Set once the spell has been handed over; Converse reads it after its wait to decide how to
  // finish.
  DarkTraders().used = true;
  return spell;
}

}  // namespace dungeon

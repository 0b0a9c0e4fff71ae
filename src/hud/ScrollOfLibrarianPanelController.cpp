/*
 * Offers a set of spell cards and teaches the one picked, queueing further requests while an offer
 * is open. InitPanel counts the requests and GenerateChoice filters the spell database, draws an
 * offer and builds its cards. A pick comes back through OnSpellChose, which clears the cards,
 * closes the panel and opens the next queued offer. The panel also keeps the HUD's count of open
 * windows, adding one when it opens and giving it back when it closes.
 */
#include "src/hud/ScrollOfLibrarianPanelController.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/LearnConcretteSkillEffect.h"
#include "src/core/data/SkillDescription.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/HUDManager.h"
#include "src/items/InventorySlotsController.h"
#include "src/perks/ChoseElementController.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/ui/gamepad/ScrollOfLibrarianGamepadController.h"

namespace hud {

void ScrollOfLibrarianPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame/Content", &ScrollOfLibrarianPanelController::content_);
  t.Widget("Frame", &ScrollOfLibrarianPanelController::gamepadController_);
}

ScrollOfLibrarianPanelController* ScrollOfLibrarianPanelController::Get() {
  return engine::Singleton<ScrollOfLibrarianPanelController>::Get();
}

void ScrollOfLibrarianPanelController::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
}

void ScrollOfLibrarianPanelController::OnDestroy() {
  // A panel destroyed while open must still give back its window, or the HUD would go on counting
  // it.
  if (isShown_) {
    if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  }
}

skills::SkillController* ScrollOfLibrarianPanelController::SkillController() {
  // Looked up on demand and kept; an empty reference is looked up again, so a hero that appears
  // later is still found.
  if (!skillController_) {
    const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
    engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
    skillController_ = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  }
  return skillController_.get();
}

void ScrollOfLibrarianPanelController::InitPanel() {
  // Three requests in a row raise the count to 3 but build one offer; the other two wait for
  // OnSpellChose. A first offer that cannot be built leaves the count at 0.
  if (panelsCount_ > 0) {
    ++panelsCount_;
    return;
  }
  panelsCount_ = GenerateChoice() ? 1 : 0;
}

std::vector<const skills::UISpellInfo*> ScrollOfLibrarianPanelController::DrawOffer(
    std::vector<const skills::UISpellInfo*> candidates, const std::function<bool(const skills::UISpellInfo&)>& passesRarity) {
  std::vector<const skills::UISpellInfo*> passed;
  for (const skills::UISpellInfo* spell : candidates) {
    if (passesRarity(*spell)) passed.push_back(spell);
  }
  // When too few spells pass the rarity test, the whole candidate list is used, including those
  // that failed it. Only the chosen list is moved from.
  std::vector<const skills::UISpellInfo*> pool = passed.size() < kMinPassed ? std::move(candidates) : std::move(passed);
  std::vector<const skills::UISpellInfo*> offer;
  while (offer.size() < kCards && !pool.empty()) {
    // Relies on the upper bound being exclusive: an index equal to the size would point past the
    // end.
    const auto at = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
    offer.push_back(*at);
    // Removing the drawn entry keeps a spell from being offered twice. A pool smaller than kCards
    // gives a shorter offer.
    pool.erase(at);
  }
  return offer;
}

bool ScrollOfLibrarianPanelController::GenerateChoice() {
  const skills::SkillController* skills = SkillController();
  engine::GameObject* content = content_.get();
  if (!skills || !content) return false;
  // Without an atlas (no account loaded) every spell counts as open and common.
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  std::vector<const skills::UISpellInfo*> candidates;
  for (const skills::UISpellInfo& spell : skills->SpellDataBase()) {
    // Spells without a description are dropped first, because the code below reads the description
    // unchecked.
    if (!spell.skillDescription || spell.isStartSkill || !skills->IsEligible(spell)) continue;
    if (atlas && !atlas->IsSpellOpen(spell.skillDescription)) continue;
    candidates.push_back(&spell);
  }
  const std::vector<const skills::UISpellInfo*> offer = DrawOffer(std::move(candidates), [atlas](const skills::UISpellInfo& spell) {
    return !atlas || atlas->CheckSpellRarityChance(spell.skillDescription);
  });
  if (offer.empty()) return false;
  for (const skills::UISpellInfo* spell : offer) {
    engine::GameObject* made = engine::Layouts::Instantiate(kCardLayout, &content->transform());
    auto* card = made ? made->GetComponent<perks::ChoseElementController>() : nullptr;
    if (!card) {
      engine::Log::Error("ScrollOfLibrarianPanelController: the " + std::string(kCardLayout) + " layout makes no card");
      // Cards already made stay on offer; if there are none, the check after the loop reports
      // failure.
      break;
    }
    // Each card gets its own effect object, filled with the one spell it teaches.
    auto learn = std::make_shared<effects::LearnConcretteSkillEffect>();
    learn->name = learn->effectName = spell->skillDescription->name;
    learn->skillInfo = spell->skillDescription;
    card->SetElement(spell->skillDescription->icon, spell->nameLocalizationKey, spell->descriptionLocalizationKey, std::move(learn),
                     spell->skillDescription, atlas && atlas->IsSpellRare(spell->skillDescription));
    // The card may outlive the panel, so the callback holds a reference that it tests, not a bare
    // pointer.
    card->set_onApplyEffect([self = engine::Ref<ScrollOfLibrarianPanelController>(this)] {
      if (ScrollOfLibrarianPanelController* panel = self.get()) panel->OnSpellChose();
    });
    elements_.emplace_back(card);
  }
  if (elements_.empty()) return false;
  if (ui::ScrollOfLibrarianGamepadController* pad = gamepadController_.get()) pad->SetSkills(elements_);
  Show();
  return true;
}

void ScrollOfLibrarianPanelController::ClearCards() {
  for (const engine::Ref<perks::ChoseElementController>& element : elements_) {
    perks::ChoseElementController* card = element.get();
    if (!card) continue;
    // Cut first, so a card on its way out can no longer report a choice.
    card->set_onApplyEffect(nullptr);
    // Off at once: the destruction itself waits for the frame's end.
    card->gameObject().SetActive(false);
    engine::Destroy(card->gameObject());
  }
  elements_.clear();
}

void ScrollOfLibrarianPanelController::OnSpellChose() {
  // The old cards must go before GenerateChoice runs, since it appends to elements_ and passes the
  // whole list to the gamepad.
  ClearCards();
  if (panelsCount_ > 0) --panelsCount_;
  Hide();
  // With a count of 3, this pick leaves 2 and a new offer opens. If none can be built, the
  // remaining requests are dropped, so that the next InitPanel starts afresh instead of only
  // counting up.
  if (panelsCount_ > 0 && !GenerateChoice()) panelsCount_ = 0;
}

void ScrollOfLibrarianPanelController::Show() {
  if (items::InventorySlotsController* slots = engine::Singleton<items::InventorySlotsController>::Get()) slots->CloseInventory();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
  // Showing an open panel again must not count its window twice; Hide has the matching guard, so
  // each addition is taken back once.
  if (isShown_) return;
  isShown_ = true;
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
}

void ScrollOfLibrarianPanelController::Hide() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  if (ui::ScrollOfLibrarianGamepadController* pad = gamepadController_.get()) pad->Deactivate();
  if (!isShown_) return;
  isShown_ = false;
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
}

}  // namespace hud

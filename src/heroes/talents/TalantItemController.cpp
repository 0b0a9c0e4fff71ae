/*
 * Draws one talent cell from the stored level, the guild level and the blocked state, and turns a
 * click into a selection and, where allowed, a purchase. Init ties the cell to a talent, to the
 * event bus and to the store's signal; apart from a selection, these all lead to UpdateView, which
 * rebuilds icon, lines and tooltip from scratch. SetSelected announces the cell, checks the gates
 * and hands over to BuyTalant, whose purchase event comes back to the cell through its own
 * subscription and redraws it. Until Init has run talant_ is null, and clicks and refreshes do
 * nothing.
 */
#include "src/heroes/talents/TalantItemController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RichText.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/talents/NotEnoughTalentPointsTooltipControoler.h"
#include "src/heroes/talents/TalentsSlotsController.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace heroes {

namespace {
// UpdateView and SetSelected read the guild level under this one key, so what a cell shows as
// closed and what a click refuses follow the same number.
constexpr const char* kGuildLevelKey = "GuildLevel";
}  // namespace

// A layout may lack some of these widgets: each use below tests its reference first.
void TalantItemController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &TalantItemController::icon_);
  t.Widget("name", &TalantItemController::name_);
  t.Widget("level", &TalantItemController::level_);
  t.Widget("selectedImg", &TalantItemController::selectedImg_);
  t.Widget("highlineImg", &TalantItemController::highlineImg_);
  t.Widget("selectingBg", &TalantItemController::selectingBgCnvsGrp_);
  t.Widget("slots", &TalantItemController::slotsController_);
  t.Widget("notEnoughPointsTooltip", &TalantItemController::notEnoughPointsTooltip_);
  t.Click("", &TalantItemController::SetSelected);
}

// The tooltip is added when the object carries none, so a layout need not provide it, and only
// then is it handed to the not-enough-points bubble.
void TalantItemController::Awake() {
  tooltip_ = GetComponent<ui::HeroInfoTooltip>();
  if (!tooltip_) tooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
  if (notEnoughPointsTooltip_) notEnoughPointsTooltip_->set_mainTooltip(tooltip_.get());
  if (selectedImg_) selectedImg_->SetActive(false);
  // Both highlights go off here, whatever state the layout was authored in.
  DeselectTalent();
}

// Can be called again for another talent: the bus subscriptions are dropped and made anew. Only
// the address of talant is kept, so the definition must outlive the cell.
void TalantItemController::Init(const core::TalantDefinition& talant) {
  talant_ = &talant;
  subs_.Clear();
  subs_.Add<core::TalantItemSelectEvent>(this, &TalantItemController::OnTalantItemSelect);
  subs_.Add<core::TalantHasBoughtEvent>(this, &TalantItemController::OnTalantHasBought);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &TalantItemController::OnLanguageChange);
  // An id of 0 means not yet subscribed. Without that test a second Init would add a second
  // subscription and lose the id needed to remove the first. The callback reads talant_ when it
  // runs, so the one subscription serves a later talent as well.
  if (TalantController* store = TalantController::Get(); store && updateTalantsId_ == 0) {
    updateTalantsId_ = store->updateTalants().Subscribe([this] { UpdateView(); });
  }
  UpdateView();
}

// The store's callback holds a bare this, so it has to be removed before the cell is gone.
void TalantItemController::OnDestroy() {
  subs_.Clear();
  if (TalantController* store = TalantController::Get(); store && updateTalantsId_ != 0) {
    store->updateTalants().Unsubscribe(updateTalantsId_);
  }
}

// The talent bought is not compared with this cell's own: learning another one can change whether
// this one is blocked.
void TalantItemController::OnTalantHasBought(const core::TalantDefinition* const&) { UpdateView(); }

// Every initialised cell hears the same event and compares by address, so marking one cell clears
// the mark on the others with no help from the panel.
void TalantItemController::OnTalantItemSelect(const core::TalantDefinition* const& talant) {
  if (talant_ && selectedImg_) selectedImg_->SetActive(talant == talant_);
}

// The lines hold translated text: they are built again in the new language.
void TalantItemController::OnLanguageChange() { UpdateView(); }

// Drops a line whose text is already there and keeps the order of first appearance: two blockers
// with the same translated name give one line.
void TalantItemController::AddLine(std::string line) {
  if (std::find(lines_.begin(), lines_.end(), line) == lines_.end()) lines_.push_back(std::move(line));
}

// Starts from the open look, which the guild level and the blocked state may then each override.
// When both apply, the guild level lines come first and the blockers follow.
void TalantItemController::UpdateView() {
  if (!talant_) return;
  const core::TalantDefinition& talant = *talant_;
  // Without this the lines of the previous state or language would stay, as AddLine only appends.
  lines_.clear();
  // A talent may have no perk in the map; header and body then get empty keys.
  const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(talant.perk);
  std::string icon = talant.openIcon;
  std::string body = perk ? perk->perkDescriptionLocalizationKey : std::string();
  const TalantController* store = TalantController::Get();
  isBlocked_ = store && store->IsTalantBlocked(talant);
  const int level = TalantController::GetTalantValue(talant.name);
  if (slotsController_) slotsController_->SetSlots(talant.maxCount, level);

  const int guildLevel = backend::NetworkPrefs::GetInt(kGuildLevelKey);
  // The needed level itself is enough: with needLevel 5, guild level 4 closes the talent and 5
  // opens it.
  if (guildLevel < talant.needLevel) {
    icon = talant.closeIcon;
    // A closed talent's tooltip keeps its header but gives up the perk's description for the lines
    // that say what is needed.
    body.clear();
    AddLine(engine::RichText::Colored(engine::Localization::Translate("tkHeroTalantNeed") + " " +
                                          engine::Localization::Translate("tkHeroTalantLevel") + ": " +
                                          std::to_string(talant.needLevel),
                                      kLowLvlmsgColor));
    AddLine(engine::RichText::Colored(engine::Localization::Translate("tkCurGuildLevel") + ": " + std::to_string(guildLevel),
                                      kCurLvlmsgColor));
  }
  if (isBlocked_) {
    icon = talant.closeIcon;
    body.clear();
    for (const core::TalantDefinition* blocker : talant.blockedBy) {
      if (!blocker) continue;
      AddLine(engine::RichText::Colored(
          engine::Localization::Translate("tkTalentIsNotLearned") + engine::Localization::Translate(blocker->GetTalentLocKey()),
          kLowLvlmsgColor));
    }
  }
  if (icon_) icon_->set_sprite(std::move(icon));
  if (tooltip_) {
    tooltip_->SetHeaderLocalizationKey(perk ? perk->perkNameLocalizationKey : std::string());
    tooltip_->SetTooltipLocalizationKey(std::move(body));
    tooltip_->SetAdditionallDescription(lines_);
  }
  if (name_) name_->set_text(engine::Localization::Translate(talant.GetTalentLocKey()));
  if (level_) level_->set_text(std::to_string(level) + "/" + std::to_string(talant.maxCount));
}

// The selection is published before the gates are checked, so a closed talent can still be
// selected.
void TalantItemController::SetSelected() {
  if (!talant_) return;
  const core::TalantDefinition* selected = talant_;
  core::GlobalEventManager::Get().GetEvent<core::TalantItemSelectEvent>().Publish(selected);
  // isBlocked_ is what the last UpdateView found, while the guild level is read afresh at the
  // click.
  if (isBlocked_ || backend::NetworkPrefs::GetInt(kGuildLevelKey) < talant_->needLevel) return;
  if (tooltip_) tooltip_->HideTooltip();
  BuyTalant(*talant_);
}

// Tests neither the blocked state nor the guild level: a caller has to do that first, as
// SetSelected does.
void TalantItemController::BuyTalant(const core::TalantDefinition& talant) {
  talantLearnesParams_["talant"] = talant.name;
  backend::GameAnalytics::CustomEvent("TalantLearned ", talantLearnesParams_);
  TalantController* store = TalantController::Get();
  if (!store) return;
  const int level = TalantController::GetTalantValue(talant.name);
  // Tested before the points, so a fully learned talent never brings up the not-enough-points
  // bubble.
  if (level >= talant.maxCount) return;
  if (store->FreePoints() < 1) {
    if (notEnoughPointsTooltip_) notEnoughPointsTooltip_->Show();
    return;
  }
  // The level and the points change before the event goes out, because its handlers, this cell's
  // and the panel's among them, read both again. A talent at 1 of 3 is already at 2 when they run.
  TalantController::SetTalantValue(talant.name, level + 1);
  store->ReduceTalantPoints();
  const core::TalantDefinition* bought = &talant;
  core::GlobalEventManager::Get().GetEvent<core::TalantHasBoughtEvent>().Publish(bought);
  if (const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(talant.perk)) perk->TalantApply();
  if (tooltip_) tooltip_->UpdateTooltip();
}

// A stored level above maxCount counts as full too; a cell without a talent does not.
bool TalantItemController::IsFull() const {
  return talant_ && TalantController::GetTalantValue(talant_->name) >= talant_->maxCount;
}

// The clamp matters to the panel, which sums these: a stored level of 4 with maxCount 3 gives 0,
// not a -1 that would hide a free level elsewhere.
int TalantItemController::GetFreeSlotsCount() const {
  return talant_ ? std::max(0, talant_->maxCount - TalantController::GetTalantValue(talant_->name)) : 0;
}

// Pad and pointer have separate marks, an object switched on and a background made opaque, so one
// does not turn on the other.
void TalantItemController::HighlineTalent(bool gamepad) {
  if (gamepad) {
    if (highlineImg_) highlineImg_->SetActive(true);
  } else if (selectingBgCnvsGrp_) {
    selectingBgCnvsGrp_->set_alpha(1.0f);
  }
}

// Clears both marks, whichever was on.
void TalantItemController::DeselectTalent() {
  if (highlineImg_) highlineImg_->SetActive(false);
  if (selectingBgCnvsGrp_) selectingBgCnvsGrp_->set_alpha(0.0f);
}

void TalantItemController::OnPointerEnter(engine::PointerEventData&) { HighlineTalent(false); }
void TalantItemController::OnPointerExit(engine::PointerEventData&) { DeselectTalent(); }

// In these three getters a missing widget reads as off.
bool TalantItemController::notEnoughPointsShown() const { return notEnoughPointsTooltip_ && notEnoughPointsTooltip_->shown(); }
bool TalantItemController::highlined() const { return highlineImg_ && highlineImg_->activeSelf(); }
bool TalantItemController::selected() const { return selectedImg_ && selectedImg_->activeSelf(); }

}  // namespace heroes

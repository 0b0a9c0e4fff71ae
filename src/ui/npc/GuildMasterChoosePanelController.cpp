/*
 * Switches between a choice panel and three separate windows for talents, schemes and the atlas.
 * Setup must hand over the windows before the options can open anything; each option then hides
 * the choice and shows its window. Show refreshes the counts on the badges, and Close shuts the
 * choice together with any window still open.
 */
#include "src/ui/npc/GuildMasterChoosePanelController.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/TalantsPanelController.h"

namespace ui {

void GuildMasterChoosePanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GuildMasterChoosePanelController::canvasGroup_);
  t.Widget("options/talentsBtn/badge", &GuildMasterChoosePanelController::talentsBadge_);
  t.Widget("options/schemesBtn/badge", &GuildMasterChoosePanelController::schemesBadge_);
  t.Click("options/talentsBtn", &GuildMasterChoosePanelController::ShowTalents);
  t.Click("options/schemesBtn", &GuildMasterChoosePanelController::ShowSchemes);
  t.Click("options/atlasBtn", &GuildMasterChoosePanelController::ShowAtlas);
}

// Needs the badges bound already, since it passes them to the windows, which then fill them in. A
// window may be null; the other methods skip it.
void GuildMasterChoosePanelController::Setup(const Windows& windows) {
  atlasPanelController_ = windows.atlas;
  talentsPanel_ = windows.talents;
  schemesPanel_ = windows.schemes;
  if (talentsPanel_) talentsPanel_->set_freePointsUI(talentsBadge_.get());
  if (schemesPanel_) schemesPanel_->set_freePointsUIController(schemesBadge_.get());
}

void GuildMasterChoosePanelController::Show() {
  canvasGroup_->SetShown(true);
  // The counts are refreshed on each opening, so they reflect what changed while the panel was
  // hidden.
  if (talentsPanel_) talentsPanel_->UpdateFreePointsUI();
  if (schemesPanel_) schemesPanel_->ShowNewSchemesCount();
}

// Hides the choice alone and leaves the windows as they are; Close is the one that shuts
// everything.
void GuildMasterChoosePanelController::Hide() { canvasGroup_->SetShown(false); }

void GuildMasterChoosePanelController::Close() {
  // Only windows that are up are told to hide, so closing the panel has no effect on the others.
  if (talentsPanel_ && talentsPanel_->shown()) talentsPanel_->Hide();
  if (schemesPanel_ && schemesPanel_->shown()) schemesPanel_->Hide();
  if (atlasPanelController_ && atlasPanelController_->shown()) atlasPanelController_->HideWindow();
  Hide();
}

bool GuildMasterChoosePanelController::shown() const { return canvasGroup_->shown(); }

void GuildMasterChoosePanelController::ShowTalents() {
  Hide();
  if (talentsPanel_) talentsPanel_->Show();
}

void GuildMasterChoosePanelController::ShowSchemes() {
  Hide();
  if (schemesPanel_) schemesPanel_->Show();
}

void GuildMasterChoosePanelController::ShowAtlas() {
  Hide();
  // The atlas's show is a toggle: a window already up stays up.
  if (atlasPanelController_ && !atlasPanelController_->shown()) atlasPanelController_->ShowWindow();
}

// False when no talents window was given. Each call writes a log line, so avoid polling it every
// frame.
bool GuildMasterChoosePanelController::CanBuyTalents() const {
  const bool can = talentsPanel_ && talentsPanel_->CanBuyTalents();
  engine::Log::Info(std::string("CanBuyTalents: ") + (can ? "True" : "False"));
  return can;
}

// Reads the stored count directly, so it works without the schemes window: 0 gives false, 3 gives
// true.
bool GuildMasterChoosePanelController::IsNewScheme() const {
  return engine::DeviceSettings::GetInt(heroes::TalantController::kNewSchemesCountKey) > 0;
}

}  // namespace ui

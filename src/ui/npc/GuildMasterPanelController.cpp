/*
 * Shows and hides the guild master window and keeps the open-window count, the main HUD and the
 * mark over him in step with it. An event, a button or the window's own hide signal leads to
 * ShowPanel or HidePanel, and isOpen_ is the one flag that tells whether a change is still due.
 * The mark is worked out again when the window closes, at the start, and when a mark is handed
 * over while the window is closed.
 */
#include "src/ui/npc/GuildMasterPanelController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/Listen.h"
#include "engine/ui/UIWindow.h"
#include "engine/ui/WidgetTable.h"
#include "src/dungeon/objects/GuildMasterUIEvent.h"
#include "src/hud/AttentionMark.h"
#include "src/hud/HUDManager.h"
#include "src/ui/npc/GuildMasterChoosePanelController.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"

namespace ui {

void GuildMasterPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("choosePanel", &GuildMasterPanelController::choosePanel_);
  t.Click("hidePanelButton", &GuildMasterPanelController::HidePanel);
}

void GuildMasterPanelController::Awake() {
  window_ = gameObject().GetComponent<engine::UIWindow>();
  // Adds the window component when the object has none, so the later code uses window_ without a
  // null check.
  if (!window_) window_ = &gameObject().AddComponent<engine::UIWindow>();
  engine::Listen(window_->onHide(), this, &GuildMasterPanelController::OnHideWindow);
  subs_.Add<core::GuildMasterUIEvent>(this, &GuildMasterPanelController::OnGuildMasterUIEvent);
}

void GuildMasterPanelController::Start() { UpdateAttentionMark(); }

void GuildMasterPanelController::OnDestroy() {
  subs_.Clear();
  // A panel destroyed while open gives back its place in the HUD's window count, since HidePanel
  // will not run any more.
  if (isOpen_) {
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
  }
}

void GuildMasterPanelController::set_guildMasterAttentionMark(hud::AttentionMark* mark) {
  guildMasterAttentionMark_ = mark;
  if (!isOpen_) UpdateAttentionMark();
}

void GuildMasterPanelController::OnGuildMasterUIEvent(const bool& open) {
  // A repeated open or close event changes nothing, so the window count is not raised twice for
  // one opening.
  if (open && !isOpen_) {
    ShowPanel();
  } else if (!open && isOpen_) {
    HidePanel();
  }
}

void GuildMasterPanelController::ShowPanel() {
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  if (hud) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (OpenWindowEffectsController* effects = OpenWindowEffectsController::Get()) effects->Open();
  if (hud) hud->HideMainUI();
  isOpen_ = true;
  if (guildMasterAttentionMark_) guildMasterAttentionMark_->Hide();
  window_->Show();
  choosePanel_->Show();
}

void GuildMasterPanelController::HidePanel() {
  if (!isOpen_) return;
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  if (hud) hud->RemoveOpenWindow();
  if (OpenWindowEffectsController* effects = OpenWindowEffectsController::Get()) effects->Close();
  if (hud) hud->ShowMainUI();
  // Cleared before window_->Hide(), because OnHideWindow calls HidePanel while the flag is set and
  // the closing steps would run a second time.
  isOpen_ = false;
  UpdateAttentionMark();
  choosePanel_->Close();
  window_->Hide();
}

void GuildMasterPanelController::OnHideWindow() {
  if (isOpen_) HidePanel();
}

void GuildMasterPanelController::UpdateAttentionMark() {
  engine::Log::Info("UpdateAttentionMark");
  if (!guildMasterAttentionMark_) return;
  guildMasterAttentionMark_->Hide();
  if (choosePanel_->CanBuyTalents() || choosePanel_->IsNewScheme()) guildMasterAttentionMark_->Show();
}

}  // namespace ui

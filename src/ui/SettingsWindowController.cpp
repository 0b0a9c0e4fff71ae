/*
 * Shows and hides the options panel with a fade and tells the rest of the run about it. Show and
 * Hide work through the options menu on the same object; its show-change event reaches
 * OnShowChange, which updates the HUD's window count, the window effect and the fade. That keeps
 * all three in step when something else toggles the menu. Awake has to find the menu first:
 * without it nothing is hooked up, and Show and Hide have no effect.
 */
#include "src/ui/SettingsWindowController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/Listen.h"
#include "engine/ui/UiTweens.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"

namespace ui {

void SettingsWindowController::Awake() {
  options_ = GetComponent<settings::bl_AllOptionsPro>();
  if (!options_) {
    engine::Log::Error("SettingsWindowController: no options menu on its object");
    return;
  }
  engine::Listen(options_->onShowChange(), this, &SettingsWindowController::OnShowChange);
  if (engine::Transform* panel = transform().Find("SettingsPanel")) {
    group_ = panel->gameObject().GetComponent<engine::CanvasGroup>();
  }
  // In the run the close button fades the panel out rather than dropping it.
  if (engine::Transform* close = transform().Find("SettingsPanel/Close")) {
    engine::GameObject& button = close->gameObject();
    auto* source = button.GetComponent<engine::ClickSource>();
    auto* plain = button.GetComponent<engine::Button>();
    // A ClickSource wins over a plain Button; with neither, click is null and the close button is
    // left as it is.
    engine::UiEvent<>* click = source ? &source->onClick() : plain ? &plain->onClick() : nullptr;
    if (click) {
      click->RemoveAllListeners();
      engine::Listen(*click, this, &SettingsWindowController::Hide);
    }
  }
}

void SettingsWindowController::Show() {
  StopHiding();
  // ShowMenu is called to open and to close alike, so isShow() is checked first to get the
  // direction wanted.
  if (options_ && !options_->isShow()) options_->ShowMenu();
}

void SettingsWindowController::Hide() {
  // A second Hide during the fade stops here, so only one coroutine waits to close the menu.
  if (!options_ || !options_->isShow() || hiding_) return;
  if (group_) {
    group_->set_interactable(false);
    fade_ = engine::UiTweens::Fade(*group_, 0, kHideTime);
    fade_->SetUpdate(true);
  }
  hiding_ = StartCoroutine(HideAfterFade());
}

engine::Routine SettingsWindowController::HideAfterFade() {
  // Real time: a held game clock must not keep the panel up.
  co_await engine::WaitForSecondsRealtime{kHideTime};
  // Cleared before ShowMenu, so isHiding() no longer reports a hide and the next Hide is not
  // refused.
  hiding_ = {};
  if (options_ && options_->isShow()) options_->ShowMenu();
}

void SettingsWindowController::StopHiding() {
  if (hiding_) StopCoroutine(hiding_);
  hiding_ = {};
}

void SettingsWindowController::OnShowChange(bool shown) {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    if (shown) {
      hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
    } else {
      hud->RemoveOpenWindow();
    }
  }
  if (OpenWindowEffectsController* effects = OpenWindowEffectsController::Get()) {
    if (shown) {
      effects->Open();
    } else {
      effects->Close();
    }
  }
  if (group_) {
    // An older fade would go on writing alpha against the new one, so it is killed first.
    if (fade_) fade_->Kill();
    fade_ = nullptr;
    if (shown) {
      StopHiding();
      group_->set_alpha(0);
      group_->set_interactable(true);
      fade_ = engine::UiTweens::Fade(*group_, 1, kShowTime);
      fade_->SetUpdate(true);
    } else {
      // Ready for the next showing, whoever hid it.
      group_->set_alpha(1);
      group_->set_interactable(true);
    }
  }
  StartCoroutine(AnnounceMenuActive(shown));
}

engine::Routine SettingsWindowController::AnnounceMenuActive(bool active) {
  co_await engine::NextFrame{};
  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(active);
}

}  // namespace ui

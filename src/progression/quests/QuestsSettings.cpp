/*
 * Lets the player pick how much the quest tracker shows and keeps a label elsewhere in step with
 * the choice. The choice itself lives in SettingsWindow, not here, so the label is always worked
 * out from the stored value. It is rewritten after a choice, on a language change and when the
 * label is handed over.
 */
#include "src/progression/quests/QuestsSettings.h"

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {

void QuestsSettings::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &QuestsSettings::uIAnimation_);
  t.Click("Window/Frame/closeButton", &QuestsSettings::Hide);
  t.Click("Window/Frame/showAllButton", &QuestsSettings::ChooseShowAll);
  t.Click("Window/Frame/noArrowButton", &QuestsSettings::ChooseNoArrow);
  t.Click("Window/Frame/hideAllButton", &QuestsSettings::ChooseHideAll);
}

void QuestsSettings::Awake() {
  uIAnimation_->HideInstantly();
  subs_.Add<ui::OnLanguageChangeEvent>(this, &QuestsSettings::UpdateButtonUI);
}

void QuestsSettings::Show() { uIAnimation_->PlayShowAnimation(); }

void QuestsSettings::Hide() { uIAnimation_->PlayHideAnimation(); }

void QuestsSettings::SetButtonText(engine::Text* text) {
  questsButtonText_ = text;
  UpdateButtonUI();
}

void QuestsSettings::UpdateButtonUI() {
  engine::Text* text = questsButtonText_.get();
  // The language can change before a label has been handed over.
  if (!text) return;
  const int stored = ui::SettingsWindow::GetQuestsSetting();
  // A stored 0 keeps this first term, 1 replaces it with tkNoArrow and 2 with
  // tkNoArrowNoQuestsList.
  const char* term = "tkShowAll";
  if (stored == static_cast<int>(QuestsSetting::noArrow)) term = "tkNoArrow";
  if (stored == static_cast<int>(QuestsSetting::hideAll)) term = "tkNoArrowNoQuestsList";
  text->set_text(engine::Localization::Translate(term));
}

void QuestsSettings::Choose(QuestsSetting setting) {
  // Stored before the label update, which reads the setting back.
  ui::SettingsWindow::SetQuestsSetting(static_cast<int>(setting));
  UpdateButtonUI();
  Hide();
}

}  // namespace progression

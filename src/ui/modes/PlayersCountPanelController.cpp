#include "src/ui/modes/PlayersCountPanelController.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/ui/menu/MenuFrameData.h"

namespace ui {

void PlayersCountPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Dropdown", &PlayersCountPanelController::dropDown_);
  t.Widget("Dropdown/Caption", &PlayersCountPanelController::caption_);
}

void PlayersCountPanelController::Awake() {
  dropDown_->set_captionText(caption_.get());
  engine::Listen(dropDown_->onValueChanged(), this, &PlayersCountPanelController::SetMaxPlayers);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe(
      [self = engine::Ref<PlayersCountPanelController>(this)] {
        if (self) self->Translate();
      });
}

void PlayersCountPanelController::Start() { SetDefaultButtonsPosition(); }

void PlayersCountPanelController::OnDestroy() { engine::Localization::LanguageChanged().Unsubscribe(languageListener_); }

void PlayersCountPanelController::SetDefaultButtonsPosition() {
  const std::vector<std::string>& options = MenuFrameData::Get().playersCountOptions;
  shownTerms_.clear();
  minPlayersCount_ = 0;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    if (i < defaultPlayersCount_ - 1) continue;
    if (minPlayersCount_ == 0) minPlayersCount_ = i + 1;
    shownTerms_.push_back(options[static_cast<std::size_t>(i)]);
  }
  Translate();
  dropDown_->SetValueWithoutNotify(0);
  dropDown_->RefreshShownValue();
  SetMaxPlayers();
}

void PlayersCountPanelController::Translate() {
  std::vector<std::string> texts;
  for (const std::string& term : shownTerms_) texts.push_back(engine::Localization::Translate(term));
  const int value = dropDown_->value();
  dropDown_->ClearOptions();
  dropDown_->AddOptions(texts);
  dropDown_->SetValueWithoutNotify(value);
  dropDown_->RefreshShownValue();
}

void PlayersCountPanelController::SetMaxPlayers() {
  if (minPlayersCount_ == 0) {
    engine::Log::Error("Players count: no option offered; the search keeps its room size");
    return;
  }
  if (net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get()) {
    searcher->set_maxPlayers(minPlayersCount_ + dropDown_->value());
  }
}

void PlayersCountPanelController::SetButtonsByPlayersCount(int count) {
  defaultPlayersCount_ = count;
  SetDefaultButtonsPosition();
}

}  // namespace ui

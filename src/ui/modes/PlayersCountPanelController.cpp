/*
 * Fills the players-count dropdown with the counts a party of the present size can use and passes
 * the picked one to the room search. Start and a change of the party's size both lead to
 * SetDefaultButtonsPosition, which rebuilds the list, picks its first entry and sets the search. A
 * language change only rewrites the texts and keeps the pick.
 */
#include "src/ui/modes/PlayersCountPanelController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/menu/MenuFrameData.h"
#include "src/ui/modes/PlayersCountButton.h"

namespace ui {

void PlayersCountPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Dropdown", &PlayersCountPanelController::dropDown_);
  t.Widget("Dropdown/Caption", &PlayersCountPanelController::caption_);
  t.Widget("Dropdown", &PlayersCountPanelController::button_);
}

namespace {

// The party's size, as an offered count: 1 when alone.
int PartySize() {
  const int options = static_cast<int>(MenuFrameData::Get().playersCountOptions.size());
  const int size = social::GroupController::isInGroup() ? social::GroupController::GetPlayersInGroup() : 1;
  // With 4 options a party of 6 counts as 4. The inner max keeps the upper bound at 1 when there
  // are no options, because std::clamp needs a low bound not above the high one.
  return std::clamp(size, 1, std::max(options, 1));
}

}  // namespace

void PlayersCountPanelController::Awake() {
  dropDown_->set_captionText(caption_.get());
  engine::Listen(dropDown_->onValueChanged(), this, &PlayersCountPanelController::SetMaxPlayers);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe(
      [self = engine::Ref<PlayersCountPanelController>(this)] {
        if (self) self->Translate();
      });
  // The party's end publishes a change too, once the party is cleared.
  subs_.Add<social::OnGroupChangeEvent>(this, &PlayersCountPanelController::OnGroupChange);
}

void PlayersCountPanelController::Start() {
  defaultPlayersCount_ = PartySize();
  SetDefaultButtonsPosition();
}

void PlayersCountPanelController::OnDestroy() {
  subs_.Clear();
  engine::Localization::LanguageChanged().Unsubscribe(languageListener_);
}

// Invitations come and go without changing the party's size; the pick stays then.
void PlayersCountPanelController::OnGroupChange() {
  const int size = PartySize();
  if (size != defaultPlayersCount_) SetButtonsByPlayersCount(size);
}

void PlayersCountPanelController::SetDefaultButtonsPosition() {
  const std::vector<std::string>& options = MenuFrameData::Get().playersCountOptions;
  shownTerms_.clear();
  minPlayersCount_ = 0;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    // Option i stands for i + 1 players. With a default of 3 and 4 options, indexes 0 and 1 are
    // skipped, minPlayersCount_ becomes 3 and two terms are kept.
    if (i < defaultPlayersCount_ - 1) continue;
    if (minPlayersCount_ == 0) minPlayersCount_ = i + 1;
    shownTerms_.push_back(options[static_cast<std::size_t>(i)]);
  }
  Translate();
  // The value is set silently, so the search's size is set by the direct call below, once the list
  // and the first count are in place.
  dropDown_->SetValueWithoutNotify(0);
  dropDown_->RefreshShownValue();
  SetMaxPlayers();
  const bool single = shownTerms_.size() == 1;
  dropDown_->set_interactable(!single);
  if (PlayersCountButton* button = button_.get()) {
    if (single) {
      button->SetBlockColor();
    } else {
      button->SetUnblockColor();
    }
  }
}

void PlayersCountPanelController::Translate() {
  std::vector<std::string> texts;
  for (const std::string& term : shownTerms_) texts.push_back(engine::Localization::Translate(term));
  // The pick is read before the options are cleared and put back silently, so a translation does
  // not touch the search.
  const int value = dropDown_->value();
  dropDown_->ClearOptions();
  dropDown_->AddOptions(texts);
  dropDown_->SetValueWithoutNotify(value);
  dropDown_->RefreshShownValue();
}

void PlayersCountPanelController::SetMaxPlayers() {
  // Zero means the last rebuild kept no option.
  if (minPlayersCount_ == 0) {
    engine::Log::Error("Players count: no option offered; the search keeps its room size");
    return;
  }
  if (net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get()) {
    // With a first count of 3, the second entry (index 1) asks for rooms of 4.
    searcher->set_maxPlayers(minPlayersCount_ + dropDown_->value());
  }
}

void PlayersCountPanelController::SetButtonsByPlayersCount(int count) {
  defaultPlayersCount_ = count;
  SetDefaultButtonsPosition();
}

}  // namespace ui

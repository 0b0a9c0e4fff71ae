/*
 * Decides what a press on the play button does: start the items tutorial, explain a locked world,
 * or publish the start of play. World selection supplies the map number and lock flag that the
 * press later reads. The tests run in that order and the first match returns, so the play event
 * goes out only when neither applies.
 */
#include "src/ui/modes/PlayButton.h"

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ApplyItemsTutorial.h"
#include "src/progression/WorldsData.h"
#include "src/ui/PlayButtonEvents.h"
#include "src/ui/modes/PlayButtonUI.h"
#include "src/ui/modes/WorldSelectEvents.h"

namespace ui {

void PlayButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("PlayButton", &PlayButton::playButton_);
  // The same path is bound twice: once for the button's input and once for its colours.
  t.Widget("PlayButton", &PlayButton::buttonUI_);
  t.Click("PlayButton", &PlayButton::OnPlayButtonClicked);
  t.Widget("Tip", &PlayButton::tip_);
  t.Widget("Tip/Text", &PlayButton::popupDescription_);
}

void PlayButton::Awake() { subs_.Add<OnSelectWorldClickEvent>(this, &PlayButton::OnWorldSelect); }

void PlayButton::OnWorldSelect(const std::pair<int, bool>& world) {
  mapNumber_ = world.first;
  isMapBlock_ = world.second;
  // A locked world greys the button without a call to set_interactable, because the press is what
  // brings up the tip.
  isMapBlock_ ? buttonUI_->SetGray() : buttonUI_->SetColored();
}

void PlayButton::SetPlayActive(bool active) {
  active ? buttonUI_->SetColored() : buttonUI_->SetGray();
  // Unlike world selection, this also switches the input, so a greyed button here takes no further
  // press.
  playButton_->set_interactable(active);
}

// The tutorial comes first: a pending one greys an open world's button too.
void PlayButton::OnPlayButtonClicked() {
  // A new account's first run waits for the free battle pass reward and its item to be put on.
  if (items::ApplyItemsTutorial* tutorial = items::ApplyItemsTutorial::Get(); tutorial && items::ApplyItemsTutorial::CanStart()) {
    tutorial->StartTooltip();
    SetPlayActive(false);
    return;
  }
  if (isMapBlock_) {
    const core::WorldsData& worlds = core::WorldsData::Get();
    // The tip names the world before the locked one: for map number 3 it is the entry at index 2.
    // An index outside the table leaves the name empty.
    const int before = mapNumber_ - 1;
    // world 0 is never locked, so the world before exists for every locked world
    const std::string name = before >= 0 && before < static_cast<int>(worlds.worlds.size())
                                 ? engine::Localization::Translate(worlds.worlds[static_cast<std::size_t>(before)].worldName)
                                 : std::string();
    std::string tip = engine::Localization::Translate("tkBlockMapTip");
    engine::Localization::ReplaceAll(tip, "[N]", name);
    popupDescription_->set_text(tip);
    // An earlier tip's countdown is stopped first; left running, it would hide the new tip too
    // soon.
    if (tipRoutine_) StopCoroutine(tipRoutine_);
    tipRoutine_ = StartCoroutine(ShowTip());
    return;
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("startGame");
  core::GlobalEventManager::Get().GetEvent<OnPlayButtonClickEvent>().Publish();
}

// The tip is shown and hidden through its alpha alone, so its object stays active throughout.
engine::Routine PlayButton::ShowTip() {
  tip_->set_alpha(1);
  co_await engine::WaitForSeconds{tipTime};
  tip_->set_alpha(0);
}

const std::string& PlayButton::tipText() const { return popupDescription_->text(); }

}  // namespace ui

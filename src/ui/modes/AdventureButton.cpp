/*
 * Handles the two ways into adventure mode, a click on the entry and the choice of an adventure
 * quest, which both end in OnButtonClick. That sets the mode first and then publishes the click,
 * so its hearers already find adventure mode set.
 */
#include "src/ui/modes/AdventureButton.h"

#include "engine/World.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeController.h"
#include "src/ui/modes/AdventureModeInfo.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/WorldsSelectPanel.h"

namespace ui {

void AdventureButton::BindWidgets(engine::WidgetTable& t) {
  t.Click("Button", &AdventureButton::OnButtonClick);
  t.Click("Info", &AdventureButton::OnInfoClick);
}

void AdventureButton::Awake() { subs_.Add<progression::OnQuestSelectEvent>(this, &AdventureButton::OnQuestSelect); }

void AdventureButton::OnQuestSelect(const std::pair<int, run::GameModeType>& quest) {
  if (quest.second != run::GameModeType::adventure) return;
  // The quest's world is chosen before the click is published, so a hearer that reads the map gets
  // this world.
  WorldsSelectPanel::SetAdventureModMap(WorldsSelectPanel::QuestWorld(quest.first));
  OnButtonClick();
}

void AdventureButton::OnButtonClick() {
  run::GameModeController::SetAdventureMode();
  core::GlobalEventManager::Get().GetEvent<OnAdventureButtonClickEvent>().Publish();
}

void AdventureButton::OnInfoClick() {
  // With no info panel in the world the click does nothing.
  if (AdventureModeInfo* info = engine::FindObjectOfType<AdventureModeInfo>()) info->Open();
}

}  // namespace ui

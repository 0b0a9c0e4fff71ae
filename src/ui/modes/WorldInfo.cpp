/*
 * Keeps the caption and background of the world shown in the menu in step with the mode and the
 * chosen world. Most events lead to SetCurrentWorldNumber, which looks the number up again, while
 * a pick in the world strip brings its own number. Both end in SetLevelName, which builds the
 * caption and chooses the background by mode; a language change runs that last step alone.
 */
#include "src/ui/modes/WorldInfo.h"

#include <string>

#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/loc/UpperCase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/run/GameModeController.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/WorldSelectEvents.h"

namespace ui {

void WorldInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("worldNameBg", &WorldInfo::worldNameBg_);
  t.Widget("worldNameBg/worldName", &WorldInfo::worldName_);
}

void WorldInfo::Awake() {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &WorldInfo::SetCurrentWorldNumber);
  subs_.Add<progression::OnWorldChangedEvent>(this, &WorldInfo::OnWorldChanged);
  // These two clicks update at once, while the adventure and hard clicks below go through a wait
  // of one frame.
  subs_.Add<OnTimeModeButtonClickEvent>(this, &WorldInfo::SetCurrentWorldNumber);
  subs_.Add<OnSurvivalModeButtonClickEvent>(this, &WorldInfo::SetCurrentWorldNumber);
  subs_.Add<OnSelectWorldClickEvent>(this, &WorldInfo::OnWorldSelectEvent);
  subs_.Add<OnAdventureButtonClickEvent>(this, &WorldInfo::OnModeSwitched);
  subs_.Add<OnHardModeButtonClickEvent>(this, &WorldInfo::OnModeSwitched);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<WorldInfo>(this)] {
    if (self) self->SetLevelName();
  });
}

// The menu opens after the store's readiness, which the caption then no longer hears.
void WorldInfo::Start() {
  if (backend::NetworkPrefs::IsReady()) SetCurrentWorldNumber();
}

void WorldInfo::OnDestroy() {
  subs_.Clear();
  engine::Localization::LanguageChanged().Unsubscribe(languageListener_);
}

void WorldInfo::SetCurrentWorldNumber() {
  worldNum_ = core::WorldsData::GetCurrentWorldNumber();
  if (run::GameModeController::GetMode() == run::GameModeType::time) {
    // In time mode the event's map replaces the current world, if the controller exists.
    if (const modes::TimeModeController* time = modes::TimeModeController::Get()) worldNum_ = time->GetMapNumber();
  }
  SetLevelName();
}

void WorldInfo::OnWorldSelectEvent(const std::pair<int, bool>& world) {
  // Only the shown number changes here; the next SetCurrentWorldNumber replaces it.
  worldNum_ = world.first;
  SetLevelName();
}

void WorldInfo::OnModeSwitched() {
  // The routine is started only on an active object; an inactive one skips this update.
  if (gameObject().activeInHierarchy()) StartCoroutine(WaitAndUpdate());
}

engine::Routine WorldInfo::WaitAndUpdate() {
  // The mode is read a frame after the click, so a change made by another listener of the same
  // click is seen.
  co_await engine::NextFrame{};
  SetCurrentWorldNumber();
}

void WorldInfo::SetLevelName() {
  const auto& worlds = core::WorldsData::Get().worlds;
  std::string caption;
  // Valid numbers run from 0 to the table's size less one: with 5 worlds, 5 is already outside and
  // is logged.
  if (worldNum_ < 0 || worldNum_ >= static_cast<int>(worlds.size())) {
    engine::Log::Error("WorldInfo: world " + std::to_string(worldNum_) + " is not in the world table; no caption");
  } else {
    const std::string name = engine::Localization::Translate(worlds[static_cast<std::size_t>(worldNum_)].worldName);
    // The number is zero-based, so world 0 named "Forest" reads "1. FOREST". An empty name leaves
    // the caption empty rather than a bare number.
    if (!name.empty()) caption = std::to_string(worldNum_ + 1) + ". " + engine::UpperCase(name);
  }
  const char* background = nullptr;
  switch (run::GameModeController::GetMode()) {
    case run::GameModeType::adventure:
      background = adventureModeSprite;
      break;
    case run::GameModeType::hard:
      background = hardModeSprite;
      break;
    case run::GameModeType::time:
      background = timeModeSprite;
      // The controller's map name replaces the caption built from the table, even an empty one.
      if (const modes::TimeModeController* time = modes::TimeModeController::Get()) caption = time->GetMapName();
      break;
    case run::GameModeType::survival:
      background = survivalModeSprite;
      if (const modes::SurvivalModeController* survival = modes::SurvivalModeController::Get()) {
        caption = survival->GetMapName();
      }
      break;
    // In other modes the background keeps its present sprite.
    default:
      break;
  }
  // The sprite and the text are set only when they differ, so repeated events do not write the
  // same values again.
  if (background && worldNameBg_->sprite() != background) worldNameBg_->set_sprite(background);
  if (worldName_->text() != caption) worldName_->set_text(std::move(caption));
}

}  // namespace ui

/*
 * Presents a game mode as a reward and unlocks it by event. The mode number in the reward is cast
 * to GameModeType, and GetGameModeLook supplies the icon and name for it. The texts are built
 * apart from the picture, so a language change rebuilds only them.
 */
#include "src/progression/progresspass/ProgressPassGameModeSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/GameModeLook.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameModeType.h"

namespace progression {

void ProgressPassGameModeSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassGameModeSlot;
  // BindWidgets is static and so not virtual: the base's widgets are bound only because of this
  // explicit call.
  ProgressPassRewardSlot::BindWidgets(t);
  BindInfoButton(t);
  BindGlow(t);
  t.Widget("content/modeIcon", &S::modeIcon_);
  t.Widget("modeNameText", &S::modeNameText_);
  BindTip(t);
  t.Widget("tip/tipText", &S::tipText_);
}

void ProgressPassGameModeSlot::ShowReward() {
  const modes::GameModeLook look = modes::GetGameModeLook(static_cast<run::GameModeType>(reward()->modeType));
  if (modeIcon_) {
    modeIcon_->set_sprite(look.icon);
    // A mode without an icon hides the image, which would otherwise stay visible with no picture;
    // a later mode with an icon shows it again.
    modeIcon_->gameObject().SetActive(!look.icon.empty());
  }
  ShowTexts();
}

void ProgressPassGameModeSlot::ChangeRewardLanguage() { ShowTexts(); }

void ProgressPassGameModeSlot::ShowTexts() {
  const std::string name = modes::GetGameModeLook(static_cast<run::GameModeType>(reward()->modeType)).name;
  std::string tip = engine::Localization::Translate("tkGameModeSlotTip");
  // The placeholder is replaced in a local copy: "Play [game_mode]" with the name "Arena" would
  // become "Play Arena".
  engine::Localization::ReplaceAll(tip, "[game_mode]", name);
  SetText(modeNameText_, name);
  SetText(tipText_, tip);
}

// The mode's own controller unlocks it on this event; a mode without one unlocks nothing.
bool ProgressPassGameModeSlot::Grant() {
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(
      static_cast<run::GameModeType>(reward()->modeType));
  return true;
}

}  // namespace progression

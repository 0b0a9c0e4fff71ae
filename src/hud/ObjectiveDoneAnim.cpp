/*
 * Presents one finished boss objective and its reward, then tells the caller that it is done. A
 * reward ID and a boss number come in beforehand and wait in progressReward_ and bossNum_.
 * ShowBossReward then clears the old pictures, fills the widgets under the still hidden content_
 * and starts a timed routine that shows and hides it. Both the skipped and the timed path finish
 * in End, which hands control back through the stored callback.
 */
#include "src/hud/ObjectiveDoneAnim.h"

#include <utility>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ProgressReward.h"
#include "src/heroes/HeroesController.h"
#include "src/items/Items.h"
#include "src/modes/GameModeLook.h"
#include "src/player/roster/HeroConfig.h"
#include "src/progression/RewardsTable.h"
#include "src/run/GameModeController.h"

namespace hud {

namespace {
using core::ProgressRewardType;
// The size tag needs the rich text that Awake switches on for rewardName_; {0} takes the amount.
constexpr const char* kAmount = "<size=40>{0}</size>";

// Activating the object undoes HidePictures for this one image; the sprite is set first, so the
// old one does not appear.
void Show(engine::Image& image, const std::string& sprite) {
  image.set_sprite(sprite);
  image.gameObject().SetActive(true);
}
}  // namespace

void ObjectiveDoneAnim::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ObjectiveDoneAnim::content_);
  t.Widget("content/rewardBg", &ObjectiveDoneAnim::rewardBg_);
  t.Widget("content/reward/chestImage", &ObjectiveDoneAnim::chestImage_);
  t.Widget("content/reward/gameModeImage", &ObjectiveDoneAnim::gameModeImage_);
  t.Widget("content/reward/itemBg", &ObjectiveDoneAnim::itemBg_);
  t.Widget("content/reward/itemIcon", &ObjectiveDoneAnim::itemIcon_);
  t.Widget("content/reward/heroBg", &ObjectiveDoneAnim::heroBg_);
  t.Widget("content/reward/heroIcon", &ObjectiveDoneAnim::heroIcon_);
  t.Widget("content/reward/crystals", &ObjectiveDoneAnim::crystals_);
  t.Widget("content/reward/gold", &ObjectiveDoneAnim::gold_);
  t.Widget("content/reward/quests", &ObjectiveDoneAnim::quests_);
  t.Widget("content/rewardName", &ObjectiveDoneAnim::rewardName_);
  t.Widget("content/objectiveName", &ObjectiveDoneAnim::objectiveName_);
}

ObjectiveDoneAnim* ObjectiveDoneAnim::Get() { return engine::Singleton<ObjectiveDoneAnim>::Get(); }

std::string ObjectiveDoneAnim::ObjectiveName(int bossNum) {
  engine::Log::Info("bossNum: " + std::to_string(bossNum));
  switch (bossNum) {
    case 1: return engine::Localization::Translate("tkDefeatBoss");
    case 2: return engine::Localization::Translate("tkDefeatBoss2");
    case 3: return engine::Localization::Translate("tkDefeatBoss3");
    default: return {};
  }
}

void ObjectiveDoneAnim::Awake() {
  // Registers this instance as the one that Get() hands out.
  engine::Singleton<ObjectiveDoneAnim>::Remembered() = this;
  bossNum_ = -1;
  rewardName_->set_richText(true);
  content_->SetActive(false);
}

// Keeps a pointer into the table, not a copy, so the table has to outlive the wait and the banner.
// A table passed to set_rewardsTable counts only for lookups made after it. An unknown ID leaves
// progressReward_ null, and ShowBossReward then goes straight to End.
void ObjectiveDoneAnim::SetRewardID(int ID) {
  ID_ = ID;
  const core::RewardsTable& table = rewardsTable_ ? *rewardsTable_ : core::RewardsTable::Get();
  progressReward_ = table.GetReward(ID);
  if (!progressReward_) engine::Log::Error("Objective banner: no reward with id " + std::to_string(ID));
}

bool ObjectiveDoneAnim::isShown() const { return content_->activeSelf(); }

void ObjectiveDoneAnim::ShowBossReward(std::function<void()> onEnd) {
  onEnd_ = std::move(onEnd);
  HidePictures();
  // The order of the tests matters: ShowReward dereferences the reward, so the null test comes
  // first, and it fills widgets as a side effect, so it runs only in adventure mode.
  if (run::GameModeController::gameMode() != run::GameModeType::adventure || !progressReward_ ||
      !ShowReward(*progressReward_)) {
    End();
    return;
  }
  objectiveName_->set_text(ObjectiveName(bossNum_));
  StartCoroutine(ShowRoutine());
}

// The widgets are reused from one banner to the next, and ShowReward only switches things on, so a
// picture left from an earlier reward would otherwise stay beside the new one.
void ObjectiveDoneAnim::HidePictures() {
  for (engine::Image* image : {chestImage_.get(), gameModeImage_.get(), itemIcon_.get(), itemBg_.get(), heroBg_.get(), heroIcon_.get()}) {
    image->gameObject().SetActive(false);
  }
  for (engine::GameObject* icon : {crystals_.get(), gold_.get(), quests_.get(), rewardBg_.get()}) icon->SetActive(false);
}

// Expects HidePictures to have run. Items and heroes bring their own background image, so
// rewardBg_ stays off for them.
bool ObjectiveDoneAnim::ShowReward(const core::ProgressReward& reward) {
  switch (reward.rewardType) {
    case ProgressRewardType::resource: {
      // Gold wins when both amounts are set: gold 50 with crystals 10 shows the gold icon and 50,
      // while gold 0 with crystals 10 shows the crystals icon and 10.
      const bool gold = reward.gold >= 1;
      rewardBg_->SetActive(true);
      (gold ? gold_ : crystals_)->SetActive(true);
      rewardName_->set_text(engine::Format(kAmount, gold ? reward.gold : reward.crystals));
      return true;
    }
    case ProgressRewardType::chest: {
      rewardBg_->SetActive(true);
      const core::Chest* chest = core::Chest::Get(reward.chest);
      Show(*chestImage_, chest ? chest->icon : std::string());
      rewardName_->set_text(engine::Localization::Translate("tkChest"));
      return true;
    }
    case ProgressRewardType::quests:
      rewardBg_->SetActive(true);
      quests_->SetActive(true);
      rewardName_->set_text(engine::Localization::Translate("tkQuests"));
      return true;
    case ProgressRewardType::gameMode:
      rewardBg_->SetActive(true);
      ShowGameMode(reward.modeType);
      return true;
    case ProgressRewardType::items:
      // A reward without an item still counts as shown, with the amount alone; an empty background
      // name leaves itemBg_ hidden.
      if (reward.item) {
        const std::string bg = items::Items::GetItemBgForProgressPass(reward.item->itemQuality);
        if (!bg.empty()) Show(*itemBg_, bg);
        Show(*itemIcon_, reward.item->icon);
      }
      rewardName_->set_text(engine::Format(kAmount, reward.itemsCount));
      return true;
    case ProgressRewardType::hero: {
      const heroes::HeroesController* heroes = heroes::HeroesController::Get();
      const player::HeroConfig* config = heroes ? heroes->GetHeroConfig(reward.heroName) : nullptr;
      // Without a controller or a config there are no pictures, and the reward's own heroName is
      // translated in place of the config's.
      if (config) {
        Show(*heroBg_, config->qualityBg);
        Show(*heroIcon_, config->icon);
      }
      rewardName_->set_text(engine::Localization::Translate(config ? config->heroName : reward.heroName));
      return true;
    }
    case ProgressRewardType::empty:
    case ProgressRewardType::newMap:
      return false;
  }
  // Reached by a value outside the named enumerators, which is then treated like an empty reward.
  return false;
}

// The unlocked mode's picture and name, as the mode itself presents them; a mode with neither shows none.
void ObjectiveDoneAnim::ShowGameMode(int modeType) {
  const modes::GameModeLook look = modes::GetGameModeLook(static_cast<run::GameModeType>(modeType));
  if (!look.icon.empty()) Show(*gameModeImage_, look.icon);
  rewardName_->set_text(look.name);
}

// content_ stays inactive for the first wait, so isShown() is false for 2 seconds, true for the
// next 5.5, and the callback comes about 7.5 seconds after the start.
engine::Routine ObjectiveDoneAnim::ShowRoutine() {
  co_await engine::WaitForSeconds{kShowDelay};
  content_->SetActive(true);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("tutorTaskComplete");
  co_await engine::WaitForSeconds{kShowSeconds};
  content_->SetActive(false);
  // Cleared before End, because the callback may set the next boss number or reward, and a later
  // reset would wipe them.
  bossNum_ = -1;
  progressReward_ = nullptr;
  End();
}

// Moves the callback out and empties the member before the call, so a callback that calls
// ShowBossReward again can store a new one without losing it. The test matters because calling an
// empty std::function throws.
void ObjectiveDoneAnim::End() {
  std::function<void()> onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  if (onEnd) onEnd();
}

}  // namespace hud

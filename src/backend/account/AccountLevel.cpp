/*
 * Keeps the account level and its progress in NetworkPrefs and draws them on a badge. The level is
 * cached in per-client state that the static methods and the badge share; the progress is parsed
 * from the store on each read, and the badge holds a copy for drawing. The setters do not redraw,
 * so a caller follows them with UpdateAccountLevel, which refreshes the live badge before it tells
 * the listeners.
 */
#include "src/backend/account/AccountLevel.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/ui/LanguageEvents.h"

namespace backend {

namespace {
struct AccountLevelState {
  int curLevel = 0;
  // Tells a cached level 0 from a level not read yet.
  bool isLoaded = false;
  engine::Ref<AccountLevel> instance;  // the live badge; its refresh is the update action
};
AccountLevelState& AccountLevelStateOf() { return engine::ClientStatic<AccountLevelState>(); }
}  // namespace

int AccountLevel::GetCurLevel() {
  AccountLevelState& state = AccountLevelStateOf();
  if (!state.isLoaded) {
    state.curLevel = NetworkPrefs::GetInt("AccountLevel", 0);
    state.isLoaded = true;
  }
  return state.curLevel;
}

float AccountLevel::GetCurProgress() {
  const std::string text = NetworkPrefs::GetString("AccountProgressValue", "");
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "0.50" gives 0.5, while "0.5x" and an empty text give 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

void AccountLevel::SetCurLevel(int val) {
  NetworkPrefs::SetInt("AccountLevel", val);
  // isLoaded is left alone: if it is still false, the next GetCurLevel reads the value just
  // written to the store.
  AccountLevelStateOf().curLevel = val;
  GameAnalytics::SendEvent("AccountLevel", "account_level", val, true);
  // No items controller is built yet: "ingots" is the item resource it stores.
  GameAnalytics::SendLevelUpToDevToDEv(val, std::map<std::string, std::int64_t>{
                                                {"gold", shop::Gold::GetCurrentGold()},
                                                {"crystals", shop::Crystals::GetAllCrystals()},
                                                {"ingots", NetworkPrefs::GetLong("itemResource")}});
}

void AccountLevel::SetCurProgress(float val) { NetworkPrefs::SetString("AccountProgressValue", engine::ToString(val, "0.00")); }

void AccountLevel::UpdateAccountLevel() {
  if (AccountLevel* badge = AccountLevelStateOf().instance.get()) badge->UpdateLevel();
  core::GlobalEventManager::Get().GetEvent<OnAccountLevelUpdateEvent>().Publish();
}

// Adds to the present amounts, so a second call for the same level pays again. An amount of 0 or
// less is skipped.
void AccountLevel::GrantLevelReward(const core::ProgressReward& reward) {
  if (reward.gold > 0) shop::Gold::SetLevelGold(shop::Gold::GetLevelGold() + reward.gold);
  if (reward.crystals > 0) {
    shop::Crystals::SetEarnedCrystals(shop::Crystals::GetEarnedCrystals() + reward.crystals, "account_lvl_up");
    shop::Crystals::UpdateCrystals();
  }
}

float AccountLevel::GetProgressFillValue() {
  const AccountLevel* badge = AccountLevelStateOf().instance.get();
  if (!badge) return 0;
  // Uses the badge's copy of the progress, which is as old as its last refresh: 30 of a required
  // 120 gives 0.25, and a later SetCurProgress shows only after UpdateLevel.
  return badge->curProgress_ / static_cast<float>(badge->LevelData().GetProgress(AccountLevelStateOf().curLevel));
}

const core::AccountLevelData& AccountLevel::LevelData() const {
  return levelData_ ? *levelData_ : core::AccountLevelData::Get();
}

void AccountLevel::SetLevelText(engine::Text* text) { levelText_ = text; }

void AccountLevel::SetBar(engine::Image* bar) { bar_ = bar; }

void AccountLevel::Awake() {
  // The badge that woke last is the live one, which UpdateAccountLevel refreshes.
  AccountLevelStateOf().instance = engine::Ref<AccountLevel>(this);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &AccountLevel::OnPrefsReady);
  subs_.Add<OnChooseOldSaveEvent>(this, &AccountLevel::OnChooseOldSave);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &AccountLevel::OnLanguageChange);
}

void AccountLevel::OnDestroy() {
  // Another badge may have registered since; clearing the entry then would cut that one off from
  // updates.
  if (AccountLevelStateOf().instance.get() == this) AccountLevelStateOf().instance = {};
}

void AccountLevel::OnLanguageChange() {
  textSize_ = 27;
  // Level and progress have not changed, so drawing again without reading the store is enough.
  Render();
}

void AccountLevel::OnPrefsReady(const core::Untyped&) { UpdateLevel(); }

void AccountLevel::OnChooseOldSave(const core::Untyped&) {
  // Drops the cached level so that the next GetCurLevel reads the store again. The badge keeps its
  // old picture until a refresh.
  AccountLevelStateOf().isLoaded = false;
  AccountLevelStateOf().curLevel = 0;
  curProgress_ = 0;
}

void AccountLevel::UpdateLevel() {
  AccountLevelStateOf().curLevel = GetCurLevel();
  curProgress_ = GetCurProgress();
  AccountLevelStateOf().isLoaded = true;
  Render();
}

void AccountLevel::Render() {
  const core::AccountLevelData& data = LevelData();
  const int level = AccountLevelStateOf().curLevel;
  const bool pastLast = data.IsLastLevel(level);
  // The index counts from 0 and the badge from 1, so index 4 shows 5. Past the last level the
  // table's size is shown.
  const int shown = pastLast ? static_cast<int>(data.list.size()) : level + 1;
  if (engine::Text* text = levelText_.get()) {
    text->set_text(std::to_string(shown) + "<size=" + std::to_string(textSize_) + ">" +
                   engine::Localization::Translate("tkLvl") + "</size>");
  }
  if (engine::Image* image = bar_.get()) {
    // Past the last level the bar is full and no requirement is looked up.
    image->set_fillAmount(pastLast ? 1.0f : curProgress_ / static_cast<float>(data.GetProgress(level)));
  }
}

}  // namespace backend

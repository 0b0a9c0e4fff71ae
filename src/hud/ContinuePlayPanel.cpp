/*
 * Decides in the menu whether a saved run can be resumed and, if so, draws it from
 * LevelProgressSave. Start runs Check, which either reports the check done or fills and shows the
 * panel and leaves the answer to the buttons. Accepting sets the client-wide continue flag and
 * publishes the retry event; cancelling credits the run's tokens, resets the save and reports the
 * check done. That report goes through one coroutine, which also hides the panel if it is up.
 */
#include "src/hud/ContinuePlayPanel.h"

#include <algorithm>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLevel.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/data/GameEffect.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/heroes/HeroProgressPanel.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/hud/ContinuePlayMaps.h"
#include "src/hud/PerkSlot.h"
#include "src/net/connection/GameTimeTracker.h"
#include "src/perks/LevelUpTables.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/Tokens.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace hud {

namespace {
using run::GameModeType;
using run::LevelProgressSave;

// Returns the first match in table order, or null; entries without stats are passed over. The
// result points into the table, so it lasts only as long as the table does.
const core::LevelUpEffect* FirstWithEffect(const std::vector<core::LevelUpEffect>& table, const std::string& name) {
  const auto found = std::find_if(table.begin(), table.end(), [&](const core::LevelUpEffect& entry) {
    return entry.stats && entry.stats->effectName == name;
  });
  return found == table.end() ? nullptr : &*found;
}

// Reads a leading number with a decimal point whatever the locale, and ignores what follows it.
// "0.45" gives 0.45, "1.7" is clamped to 1, and text that does not start with a number gives 0.
float ParseFill(const std::string& text) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

std::string LevelText(int level) { return engine::Localization::Translate("tkLvl") + " " + std::to_string(level); }
}  // namespace

void ContinuePlayPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ContinuePlayPanel::canvasGroup_);
  t.Widget("Frame/levelName", &ContinuePlayPanel::levelName_);
  t.Widget("Frame/map/mapImage", &ContinuePlayPanel::mapImage_);
  t.Widget("Frame/map/fog", &ContinuePlayPanel::fog_);
  t.Widget("Frame/map/markPanel", &ContinuePlayPanel::markPanel_);
  t.Widget("Frame/map/markPanel/mark", &ContinuePlayPanel::mark_);
  t.Widget("Frame/hero/hpBar/fill", &ContinuePlayPanel::hpBar_);
  t.Widget("Frame/hero/hpBar/hp", &ContinuePlayPanel::hp_);
  t.Widget("Frame/hero/expBar/fill", &ContinuePlayPanel::expBar_);
  t.Widget("Frame/hero/level", &ContinuePlayPanel::level_);
  t.Widget("Frame/hero/perksContent", &ContinuePlayPanel::perksContent_);
  t.Click("Frame/applyButton", &ContinuePlayPanel::OnApplyClick);
  t.Click("Frame/cancelButton", &ContinuePlayPanel::OnCancelClick);
}

engine::Picture ContinuePlayPanel::FrameFog(const engine::Picture& fog) {
  engine::Picture framed = engine::Picture::Blank(fog.width + 4, fog.height + 4);
  for (int y = 0; y < fog.height; ++y) {
    // The picture moves one pixel in: with a width of 100 the result is 104 wide, and source
    // columns 0 to 99 land on 1 to 100.
    for (int x = 0; x < fog.width; ++x) std::copy_n(fog.At(x, y), 4, framed.At(x + 1, y + 1));
  }
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      // Runs after the copy because it also clears copied pixels. At width 100 it blanks columns 0
      // to 2 and 101 to 103, three on each side, so source columns 0 and 1 are lost and 2 to 99
      // remain; rows go the same way.
      if (x < kFogFrame || y < kFogFrame || x > fog.width || y > fog.height) std::fill_n(framed.At(x, y), 4, 0);
    }
  }
  return framed;
}

std::optional<engine::Picture> ContinuePlayPanel::GetFogTexture(const std::string& name) {
  std::optional<engine::Picture> fog = engine::Picture::ReadPng(effects::FogOfWar::GetPath(name));
  if (!fog) return std::nullopt;
  return FrameFog(*fog);
}

// Example: a level needs 300 and holds 285, and 40 tokens come in. Steps of 10 give 295, then 305:
// the level rises, 5 carries over and 20 tokens are left. If the next level needs 600, its step is
// 20, so progress ends at 25 with nothing left.
void ContinuePlayPanel::CreditAccountExperience(int tokens, const core::AccountLevelData& levels) {
  int level = backend::AccountLevel::GetCurLevel();
  float progress = backend::AccountLevel::GetCurProgress();
  float left = static_cast<float>(tokens);
  // At the last level the loop stops and the tokens still left are not credited. A count of zero
  // or less skips the loop altogether.
  while (left > 0.0f && !levels.IsLastLevel(level)) {
    const float required = static_cast<float>(levels.GetProgress(level));
    // The last step adds only what is left, so the credit is the run's tokens exactly.
    const float step = std::min(required / kAccountStepsPerLevel, left);
    progress += step;
    left -= step;
    if (progress < required) continue;
    // Stores the old level as exactly full before the level number rises; the carried-over part
    // stays in the local progress and is stored after the loop.
    backend::AccountLevel::SetCurProgress(required);
    ++level;
    backend::AccountLevel::SetCurLevel(level);
    // The level is already raised here, so this is the reward of the level just reached.
    backend::AccountLevel::GrantLevelReward(levels.Item(level).reward);
    progress -= required;
  }
  backend::AccountLevel::SetCurProgress(progress);
  backend::AccountLevel::UpdateAccountLevel();
}

void ContinuePlayPanel::Awake() {
  canvasGroup_->SetShown(false);
  if (heroes::HeroesController* heroes = heroes::HeroesController::Get()) {
    if (heroes::HeroesController::IsTrainingGame()) {
      // A training game's save is reset here so that Check does not offer it.
      heroes->DeleteTrainingHeroData();
      LevelProgressSave::ResetSaves();
    } else {
      heroes->DeleteFakeHero();
    }
  }
  // The flag belongs to the client, not to this panel, so a resume chosen earlier would otherwise
  // still count.
  SetContinueClick(false);
}

// No new-season panel of the battle pass comes before it in this menu: the check runs at once.
void ContinuePlayPanel::Start() { Check(); }

// The live texture is registered under a fixed name outside the panel, so it has to be removed
// explicitly.
void ContinuePlayPanel::OnDestroy() { engine::LiveTextures::Remove(kFogLiveName); }

bool ContinuePlayPanel::isShown() const { return canvasGroup_->shown(); }

void ContinuePlayPanel::Show() {
  canvasGroup_->SetShown(true);
  core::GlobalEventManager::Get().GetEvent<OnContinuePlayPanelOpenEvent>().Publish();
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void ContinuePlayPanel::Hide() {
  canvasGroup_->SetShown(false);
  core::GlobalEventManager::Get().GetEvent<OnContinuePlayPanelCloseEvent>().Publish();
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

void ContinuePlayPanel::Check() {
  // Runs of these modes are not offered for resuming; whatever save exists is dropped.
  switch (run::GameModeController::gameMode()) {
    case GameModeType::expedition:
    case GameModeType::time:
    case GameModeType::survival:
    case GameModeType::trials:
      LevelProgressSave::ResetSaves();
      SendCheckedEvent();
      return;
    default:
      break;
  }
  LevelProgressSave::CheckAndRewriteNetworkToLocalPrefs();
  if (!LevelProgressSave::IsSaveExists()) {
    engine::Log::Info("No progress saves");
    SendCheckedEvent();
    return;
  }
  // A save marked dead is dropped if its revive state is 0. Otherwise its marks are rewritten at
  // once, before the player has answered the offer.
  if (LevelProgressSave::GetDeadState() == 1) {
    if (LevelProgressSave::GetReviveState() == 0) {
      LevelProgressSave::ResetSaves();
      SendCheckedEvent();
      return;
    }
    // Resumed alive, with the run's revive spent.
    LevelProgressSave::SetIsRevived(true);
    LevelProgressSave::SaveDeadState(false);
  }
  // An unknown perk gives the run up exactly as the cancel button does, tokens credited included,
  // before the panel has been shown. perksBuilt_ keeps the slots from being added twice.
  if (!perksBuilt_ && !BuildPerks()) {
    OnCancelClick();
    return;
  }
  ShowMap();
  ShowHealth();
  Show();
  ShowExperience();
}

bool ContinuePlayPanel::BuildPerks() {
  perksBuilt_ = true;
  const perks::LevelUpTables& tables = perks::LevelUpTables::Get();
  for (const std::string& name : LevelProgressSave::LoadHeroPerks()) {
    // The full level-up table goes first, and blessings are searched only when it has no such
    // name. An unknown name fails the whole build, while a slot that cannot be made is merely left
    // out.
    const core::LevelUpEffect* entry = FirstWithEffect(tables.full.levlUpEffects, name);
    if (!entry) entry = tables.FindBlessing(name);
    if (!entry) {
      engine::Log::Error("The saved run holds the unknown perk " + name + "; it is given up");
      return false;
    }
    engine::GameObject* made = engine::Layouts::Instantiate("PerkSlot", perksContent_.get());
    PerkSlot* slot = made ? made->GetComponent<PerkSlot>() : nullptr;
    if (!slot) continue;
    slot->SetImage(entry->icon);
    perks_.emplace_back(slot);
  }
  return true;
}

// The map is drawn turned: world z runs along the picture's x axis, world x against its y axis.
void ContinuePlayPanel::ShowMap() {
  const int world = core::WorldsData::GetCurrentWorldNumber();
  const core::WorldsData& worlds = core::WorldsData::Get();
  // A negative world turns into a huge index here, so the bounds tests below give it no name and
  // no fog, although Map clamps it to the first map.
  const std::size_t index = static_cast<std::size_t>(world);
  levelName_->set_text(index < worlds.worlds.size() ? engine::Localization::Translate(worlds.worlds[index].worldName)
                                                    : std::string());
  const ContinuePlayMaps& maps = ContinuePlayMaps::Get();
  const ContinuePlayMaps::ContinuePlayPanelMap* map = maps.Map(world);
  if (!map) {
    engine::Log::Error("ContinuePlayPanel: no map to draw world " + std::to_string(world) + " with");
    return;
  }
  mapImage_->set_sprite(map->sprite);
  mapImage_->rectTransform().set_sizeDelta(map->size);
  // Width and height are swapped to suit the turned axes: a 300 by 200 map gets a 200 by 300
  // marker panel.
  markPanel_->set_sizeDelta(engine::Vector2(map->size.y, map->size.x));
  markPanel_->set_anchoredPosition(engine::Vector2(0.0f, 0.0f));
  // The file the level map keeps for the world's fog.
  fogPicture_ = index < worlds.worlds.size() ? GetFogTexture(worlds.worlds[index].mapData.fogTexture) : std::nullopt;
  const bool hasFog = fogPicture_.has_value();
  fog_->gameObject().SetActive(hasFog);
  if (hasFog) {
    engine::LiveTextures::Set(kFogLiveName, *fogPicture_);
    fog_->set_sprite(kFogLiveName);
    fog_->rectTransform().set_sizeDelta(engine::Vector2(map->size.x + 12.0f, map->size.y + 12.0f));
  } else {
    engine::LiveTextures::Remove(kFogLiveName);
  }
  // The default has to be in place before the load, which is passed the variable to overwrite.
  engine::Vector3 position = maps.testPos;
  LevelProgressSave::LoadHeroPosition(position);
  // With scale 2, offset (10, 20, 0) and the hero at x 5, z 30, the mark stands at x = 30 * 2 + 10
  // = 70 and y = 20 - 5 * 2 = 10.
  mark_->set_localPosition(engine::Vector3(position.z * map->scale + map->offset.x,
                                           map->offset.y - position.x * map->scale, map->offset.z));
}

// A health never stored (or 0) shows the full saved maximum.
void ContinuePlayPanel::ShowHealth() {
  const int maxHealth = LevelProgressSave::LoadMaxHealth();
  int health = LevelProgressSave::LoadHealth();
  if (health < 1) health = maxHealth;
  hp_->set_text(engine::Localization::Translate("HP ") + std::to_string(health));
  // A health of 60 out of 80 fills 0.75 of the bar; a maximum of 0 gives an empty bar instead of a
  // division by zero.
  hpBar_->set_fillAmount(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f);
}

void ContinuePlayPanel::ShowExperience() {
  expBar_->set_fillAmount(ParseFill(LevelProgressSave::LoadExpProgress()));
  level_->set_text(LevelText(LevelProgressSave::LoadHeroLevel()));
}

void ContinuePlayPanel::OnApplyClick() {
  // Set before the event goes out, so a listener that asks IsContinueGame while handling it gets
  // true.
  SetContinueClick(true);
  core::GlobalEventManager::Get().GetEvent<OnRetryStartGameClickedEvent>().Publish();
}

// The tokens stay stored for the battle pass to bank.
void ContinuePlayPanel::CreditRunTokens() {
  // The count is not split: the account and the hero's power are each credited with all of it.
  const int tokens = shop::Tokens::GetSimpleTokensGetted();
  CreditAccountExperience(tokens, core::AccountLevelData::Get());
  heroes::HeroProgressPanel::CreditHeroPower(tokens);
}

// Unlike OnCancelClick, it neither resets the save nor reports the check done.
void ContinuePlayPanel::UpdateAccountProgress() {
  CreditRunTokens();
  backend::AccountLevel::UpdateAccountLevel();
}

// Also called by Check for a save with an unknown perk. The play time and the tokens are dealt
// with first, while the save still stands, and the reset follows.
void ContinuePlayPanel::OnCancelClick() {
  const GameModeType mode = run::GameModeController::gameMode();
  if (mode == GameModeType::adventure || mode == GameModeType::hard) {
    if (auto* tracker = engine::FindObjectOfType<net::GameTimeTracker>()) tracker->SaveStartLevelTime();
  }
  SetContinueClick(false);
  engine::Log::Info("cancel load progress save");
  CreditRunTokens();
  engine::Log::Info("ResetSaves: OnCancelClick");
  LevelProgressSave::ResetSaves();
  SendCheckedEvent();
}

void ContinuePlayPanel::SendCheckedEvent() {
  // A repeated call replaces the one still waiting, so the event goes out once, two frames after
  // the latest call.
  if (checked_) StopCoroutine(checked_);
  checked_ = StartCoroutine(CheckedLater());
}

engine::Routine ContinuePlayPanel::CheckedLater() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Cleared before publishing, so a listener that calls SendCheckedEvent starts a new wait instead
  // of stopping this running coroutine.
  checked_ = {};
  core::GlobalEventManager::Get().GetEvent<OnContinuePlayPanelCheckedEvent>().Publish();
  // Check often ends without showing the panel, and an unconditional Hide would then publish a
  // close event with no open before it.
  if (isShown()) Hide();
}

}  // namespace hud

/*
 * Tracks the player's way through the server's expeditions and answers what the current one looks
 * like and how strong its mobs are. Progress lives in NetworkPrefs behind static accessors, while
 * the parsed document belongs to the live controller. When the store is ready the document is
 * parsed first, and then a finished player is moved on if expeditions have been added. Most
 * lookups go through GetCurrentExpeditionData, which fits the stored number to the document, and
 * have a fallback for when there is none.
 */
#include "src/modes/expedition/ExpeditionController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/SpriteStyles.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"
#include "src/core/data/stored/MobConfig.h"
#include "src/core/data/stored/MobsConfigsList.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/dungeon/build/DungeonGeneratorData.h"
#include "src/dungeon/build/ExpeditionMobData.h"
#include "src/modes/expedition/ExpeditionEvents.h"
#include "src/progression/LevelRewardsController.h"
#include "src/run/GameModeEvents.h"

namespace modes {

using backend::NetworkPrefs;

ExpeditionController* ExpeditionController::Get() { return engine::Singleton<ExpeditionController>::Get(); }

// A key that was never written reads as 0, so a new player starts locked.
bool ExpeditionController::isUnlock() { return NetworkPrefs::GetInt(unlockKey, 0) == 1; }

void ExpeditionController::UnlockMode() { NetworkPrefs::SetInt(unlockKey, 1); }

bool ExpeditionController::IsExpeditonEnd() { return NetworkPrefs::GetInt(endKey, 0) == 1; }

void ExpeditionController::SetEndExpedition(bool ended) { NetworkPrefs::SetInt(endKey, ended ? 1 : 0); }

// Read from the store each time, so another account's save is seen at once.
int ExpeditionController::GetExpeditionNumber() { return NetworkPrefs::GetInt(expeditionNumberKey, 0); }

int ExpeditionController::GetDungeonNumber() { return NetworkPrefs::GetInt(dungeonNumberKey, 0); }

int ExpeditionController::GetRewardNumber() { return NetworkPrefs::GetInt(rewardNumberKey, 0); }

void ExpeditionController::SetExpeditionNumber(int number) {
  // Without this return, setting the current number again would wipe the stages cleared and
  // rewards claimed in it.
  if (number == GetExpeditionNumber()) return;
  // The number is stored without a range check; GetCurrentExpeditionData clamps it when it is
  // read.
  NetworkPrefs::SetInt(expeditionNumberKey, number);
  SetDungeonNumber(0);
  SetRewardNumber(0);
}

void ExpeditionController::SetDungeonNumber(int number) { NetworkPrefs::SetInt(dungeonNumberKey, number); }

void ExpeditionController::SetRewardNumber(int number) { NetworkPrefs::SetInt(rewardNumberKey, number); }

const std::string& ExpeditionController::GetModeIcon() { return core::GameModeLooks::Get().expedition.icon; }

std::string ExpeditionController::GetModeName() {
  return engine::Localization::Translate(core::GameModeLooks::Get().expedition.name);
}

// The result points into document_, so it must not be kept across a call that replaces the
// document.
const ExpeditionData* ExpeditionController::GetCurrentExpeditionData() const {
  if (!document_ || document_->expeditions.empty()) return nullptr;
  const int last = static_cast<int>(document_->expeditions.size()) - 1;
  // The stored number can exceed a shorter document: 7 with five expeditions gives index 4, and a
  // negative number gives index 0.
  return &document_->expeditions[static_cast<std::size_t>(std::clamp(GetExpeditionNumber(), 0, last))];
}

const dungeon::DungeonGeneratorData* ExpeditionController::GetCurrentDungeonData() {
  const ExpeditionController* controller = Get();
  const ExpeditionData* expedition = controller ? controller->GetCurrentExpeditionData() : nullptr;
  // Covers a missing controller as well as a missing or empty document. The message shows the
  // stored number, before clamping.
  if (!expedition) {
    engine::Log::Error("Expedition: no expedition " + std::to_string(GetExpeditionNumber()) + " is configured");
    return nullptr;
  }
  // The expedition exists but its dungeon name led to no config; the null is still returned below,
  // so callers must check it.
  if (!expedition->dungeonConfig) {
    engine::Log::Error("Expedition: the dungeon \"" + expedition->dungeonConfigName + "\" is not authored");
  }
  return expedition->dungeonConfig;
}

const dungeon::DungeonChunks* ExpeditionController::GetDungeonChunks() {
  const dungeon::DungeonGeneratorData* data = GetCurrentDungeonData();
  const dungeon::ChunksData* set = data ? dungeon::ChunksData::Load(data->dungeonType) : nullptr;
  return set ? &set->chunks : nullptr;
}

std::optional<core::MobSpawnConfig> ExpeditionController::GetEliteConfig(const std::string& eliteTemplate) {
  const dungeon::DungeonGeneratorData* data = GetCurrentDungeonData();
  if (!data || !data->eliteMobs || !data->eliteMobs->elites) return std::nullopt;
  for (const core::MobConfig& entry : data->eliteMobs->elites->configs) {
    if (entry.mob != eliteTemplate) continue;
    // An entry that converts to nothing does not end the search, so a later entry for the same
    // template can still supply the stats.
    if (std::optional<core::MobSpawnConfig> config = entry.config.ConvertToMobSpawnConfig()) return config;
  }
  return std::nullopt;
}

bool ExpeditionController::CanUseEliteOnBoss(const std::string& mobTemplate) {
  const ExpeditionsData* data = ExpeditionsData::Get();
  // Without the asset there is no list of ignored elites, so every template is allowed.
  return !data || std::find(data->bossIgnoreElites.begin(), data->bossIgnoreElites.end(), mobTemplate) ==
                      data->bossIgnoreElites.end();
}

void ExpeditionController::Awake() {
  // A later copy stops here without subscribing, so each event is handled by one controller.
  if (!engine::Singleton<ExpeditionController>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ExpeditionController::OnPrefsReady);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &ExpeditionController::OnGameModeUnlock);
}

void ExpeditionController::OnDestroy() { subs_.Clear(); }

void ExpeditionController::GetExpeditionData() {
  // An empty document does not count as parsed, so the next call tries again. The same holds after
  // each failure below, as document_ is assigned only on success.
  if (document_ && !document_->expeditions.empty()) return;
  const std::optional<std::string> text = backend::GameConfigManager::GetExpeditionsJson();
  if (!text) {
    engine::Log::Error("Expedition: the server sent no expeditions document");
    return;
  }
  // With the last argument false, malformed text comes back as a discarded value instead of an
  // exception, which the next check catches.
  const engine::Json document = engine::Json::parse(*text, nullptr, false);
  if (document.is_discarded()) {
    engine::Log::Error("Expedition: the expeditions document is no JSON");
    return;
  }
  const ExpeditionsData* asset = ExpeditionsData::Get();
  if (!asset) return;
  if (std::optional<ExpeditionsDocument> parsed = ExpeditionsDocument::Parse(document, *asset)) {
    document_ = std::move(parsed);
  }
}

void ExpeditionController::OnPrefsReady() {
  // Must come first: without a document the count is 0, and the comparison below (number < -1)
  // could not hold for any number from 0 up.
  GetExpeditionData();
  // Expeditions were added since the player finished the last one.
  if (IsExpeditonEnd() && GetExpeditionNumber() < ExpeditionsCount() - 1) {
    // AddExpeditionNumber does not clear the flag itself. A player who finished number 4 of five
    // and now finds seven passes the check (4 < 6), loses the flag and moves to 5.
    SetEndExpedition(false);
    AddExpeditionNumber();
  }
}

void ExpeditionController::OnGameModeUnlock(const run::GameModeType& mode) {
  // The isUnlock test makes the unlock event go out only on the change from locked to unlocked.
  if (mode != run::GameModeType::expedition || isUnlock()) return;
  UnlockMode();
  core::GlobalEventManager::Get().GetEvent<OnExpeditionModeUnlockEvent>().Publish();
}

void ExpeditionController::AddExpeditionNumber() {
  const int next = GetExpeditionNumber() + 1;
  // After the last expedition the number stays where it is and only the flag is set; OnPrefsReady
  // later compares that number with a longer document.
  if (next >= ExpeditionsCount()) {
    SetEndExpedition(true);
    return;
  }
  // The number is stored, and the stage and reward numbers reset, before the event goes out, so
  // listeners read the new state.
  SetExpeditionNumber(next);
  core::GlobalEventManager::Get().GetEvent<OnNewExpeditionEvent>().Publish();
}

void ExpeditionController::AddDungeonNumber() {
  const ExpeditionData* expedition = GetCurrentExpeditionData();
  const int next = GetDungeonNumber() + 1;
  // The number counts cleared stages, so it may equal the stage count: with three stages it goes
  // from 0 to 3, and a further call leaves it at 3.
  if (expedition && next <= expedition->StageCount()) SetDungeonNumber(next);
}

int ExpeditionController::GetRank() const {
  const ExpeditionsData* data = ExpeditionsData::Get();
  int rank = 1;
  if (data) {
    for (const ExpeditionRanks& entry : data->ranks) {
      // The last match wins, not the highest rank, so the ranks must be authored by rising level.
      // With levels 0, 3 and 6 for ranks 1, 2 and 3, expedition 4 ends at rank 2 and the method
      // returns 1.
      if (entry.level <= GetExpeditionNumber()) rank = entry.rank;
    }
  }
  return rank - 1;
}

// The member pointer picks which of the theme's two names is used, so both pictures share one
// lookup.
std::string ExpeditionController::ThemePicture(std::string DungeonThemeData::*name) const {
  const ExpeditionData* expedition = GetCurrentExpeditionData();
  const ExpeditionsData* data = ExpeditionsData::Get();
  if (!expedition || !expedition->dungeonConfig || !data) return {};
  for (const DungeonThemeData& theme : data->themesData) {
    if (theme.dungeonType != expedition->dungeonConfig->dungeonType) continue;
    std::string picture = "Expedition/LoadingTheme/" + theme.*name;
    // The first theme of the dungeon's type decides: if its picture is missing, the result is
    // empty and later themes are not tried.
    if (engine::SpriteStyles::Shipped().Find(picture)) return picture;
    engine::Log::Error("Expedition: \"" + picture + "\" is no picture");
    return {};
  }
  return {};
}

std::string ExpeditionController::GetThemeBG() const { return ThemePicture(&DungeonThemeData::themeSpriteName); }

std::string ExpeditionController::GetLoadingBG() const { return ThemePicture(&DungeonThemeData::loadingBgName); }

std::string ExpeditionController::GetOpenModeCondition() {
  const progression::LevelRewardsController* rewards = progression::LevelRewardsController::Get();
  // The pair comes as world, then bosses, while the text takes bosses for [N] and world for [M].
  // Without a rewards controller both show 0.
  const auto [world, bosses] =
      rewards ? rewards->GetMapAnsBossNumberForGameMod(run::GameModeType::expedition) : std::pair{0, 0};
  std::string text = engine::Localization::Translate("tkTooltipUnlockMode");
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(bosses));
  engine::Localization::ReplaceAll(text, "[M]", std::to_string(world));
  return text;
}

// The fallback of 1 is neutral, as GetBossDamageCoef multiplies this value by the document's own
// coefficient.
float ExpeditionController::GetMobsDamageCoef() const {
  const ExpeditionData* expedition = GetCurrentExpeditionData();
  return expedition ? expedition->mobsDamageCoef : 1.0f;
}

float ExpeditionController::GetMobsHpCoef() const {
  const ExpeditionData* expedition = GetCurrentExpeditionData();
  return expedition ? expedition->mobsHealthCoef : 1.0f;
}

}  // namespace modes

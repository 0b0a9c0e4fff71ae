#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/core/events/Subscriptions.h"
#include "src/modes/expedition/ExpeditionsData.h"
#include "src/run/GameModeType.h"

namespace dungeon {
struct DungeonChunks;
struct DungeonGeneratorData;
}

namespace modes {

// The expedition campaign: the expeditions of the server's document, the player's place in them
// (kept in the server-synced store) and the numbers its mobs and bosses are scaled with.
class ExpeditionController final : public engine::Component {
 public:
  static constexpr const char* unlockKey = "IsExpeditionUnlock";
  static constexpr const char* endKey = "IsExpeditionEnd";
  static constexpr const char* expeditionNumberKey = "ExpeditionNumber";
  static constexpr const char* dungeonNumberKey = "ExpeditionDungeonNumber";
  static constexpr const char* rewardNumberKey = "ExpeditionDungeonRewardNumber";

  // The live controller, or none.
  static ExpeditionController* Get();

  // The progress store's record of the unlock and of the end of every expedition.
  static bool isUnlock();
  static void UnlockMode();
  static bool IsExpeditonEnd();
  static void SetEndExpedition(bool ended);
  // The current expedition, the stages cleared in it and the stage rewards claimed in it, from 0.
  static int GetExpeditionNumber();
  static int GetDungeonNumber();
  static int GetRewardNumber();
  // A new number puts stage and reward numbers back to 0; the current one changes nothing.
  static void SetExpeditionNumber(int number);
  static void SetDungeonNumber(int number);
  static void SetRewardNumber(int number);
  // The mode's picture and name where a reward unlocks it; authored data, so no controller is needed.
  static const std::string& GetModeIcon();
  static std::string GetModeName();
  // The current expedition's dungeon; none, logged, without a playable expedition.
  static const dungeon::DungeonGeneratorData* GetCurrentDungeonData();
  // The chunk set of that dungeon's type ("Expedition/" + type); none, logged, when it is missing.
  static const dungeon::DungeonChunks* GetDungeonChunks();
  // Whether an elite of that template may join a boss fight: not one of the ignored.
  static bool CanUseEliteOnBoss(const std::string& mobTemplate);
  // The stats of the current dungeon's first elite configuration for that template whose four
  // values are not all 0; none without one.
  static std::optional<core::MobSpawnConfig> GetEliteConfig(const std::string& eliteTemplate);

  // The parsed document; a later bad document keeps it.
  int ExpeditionsCount() const { return document_ ? static_cast<int>(document_->expeditions.size()) : 0; }
  void SetDocument(ExpeditionsDocument document) { document_ = std::move(document); }
  // Parses the server's document unless one is parsed already; a bad one is logged and dropped.
  void GetExpeditionData();
  // The expedition at min(number, count - 1); none while there are none.
  const ExpeditionData* GetCurrentExpeditionData() const;

  // The next expedition, or the end flag after the last one.
  void AddExpeditionNumber();
  // A cleared stage, up to the expedition's stage count.
  void AddDungeonNumber();

  // The player's rank index: the last authored rank whose level the expedition number reached, less 1.
  int GetRank() const;
  // The current dungeon type's pictures under "Expedition/LoadingTheme/"; empty without one.
  std::string GetThemeBG() const;
  std::string GetLoadingBG() const;
  // The unlock hint with the progress pass's world and boss count.
  static std::string GetOpenModeCondition();

  // The base damage and health numbers of the document.
  int mobDamage() const { return document_ ? document_->mobDamage : 0; }
  int bossDamage() const { return document_ ? document_->bossDamage : 0; }
  int mobHealth() const { return document_ ? document_->mobHealth : 0; }
  int mobAddHealth() const { return document_ ? document_->mobAddHealth : 0; }
  int mobAddDamage() const { return document_ ? document_->mobAddDamage : 0; }
  int bossHealth() const { return document_ ? document_->bossHealth : 0; }
  // The current expedition's coefficients (1 without one), the bosses' times the document's.
  float GetMobsDamageCoef() const;
  float GetMobsHpCoef() const;
  float GetBossDamageCoef() const { return GetMobsDamageCoef() * GetDamageDifficultCoef(); }
  float GetBossHpCoef() const { return GetMobsHpCoef() * GetBossHpDifficultCoef(); }
  float GetDamageDifficultCoef() const { return document_ ? document_->damageDifficultCoef : 1.0f; }
  float GetBossHpDifficultCoef() const { return document_ ? document_->bossHpDifficultCoef : 1.0f; }

  // The first controller stays across scene loads; later copies go.
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPrefsReady();
  void OnGameModeUnlock(const run::GameModeType& mode);
  std::string ThemePicture(std::string DungeonThemeData::*name) const;

  std::optional<ExpeditionsDocument> document_;
  core::Subscriptions subs_;
};

}  // namespace modes

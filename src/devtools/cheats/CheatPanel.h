#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/settings/GameQualitySettings.h"

namespace core {
class AccountLevelData;
struct ProgressReward;
}  // namespace core
namespace engine {
class GameObject;
class InputField;
class Text;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The developer panel of test actions: kept across scenes while the developer setting is on, its
// open button over every scene. Each action takes effect at once on this client.
class CheatPanel : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The remembered panel, else the one in the current scene, else nullptr.
  static CheatPanel* Get();
  // The server-synced "CheatDays" (0 when absent); 0 while the developer setting is off. Logs
  // "prefs isn't ready" before the store loads.
  static int GetDays();
  // The server-synced store installs its reader of "CheatDays" here once it has loaded; the clock
  // reads the day offset through it from then on.
  static void SetDaysReader(std::function<int()> reader);
  // On, a mob's damage text reads the hit and, in brackets, what it counted for after the
  // attacker's difficulty; off (the default), the hit alone.
  static bool showCountedDamage();
  static void SetShowCountedDamage(bool on);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Open();
  void Close();

  // Currencies and tokens.
  void AddGold100000();
  void AddCrystals100000();
  void Add200Tokens();
  void Add200TokensInStage();
  // Grants count of the item; an unknown id grants nothing.
  void GetItem(int ID, int count);
  // The item page's fields; a non-integer id or count grants nothing.
  void GetItemFromFields();

  // The testing day offset.
  void AddDay(int days);
  void AddDayPlusOne() { AddDay(1); }
  void AddDayMinusOne() { AddDay(-1); }
  void ResetDays();

  // Once the tutorial is passed: nothing. Else marks it passed with the first chest a cheat chest
  // and five run tokens, leaves the room and starts over from the loading scene.
  void PassTutor();

  // The own hero in a run; nothing without one.
  void ImmortalOn();
  void ImmortalOff();
  void ShowTestDamage() { SetShowCountedDamage(true); }
  void HideTestDamage() { SetShowCountedDamage(false); }

  // Offers.
  void RegenerateSkinsOffers();
  void RefreshDailyDeals();

  // Quality and energy.
  void LowQuality();
  void HighQuality();
  void FullEnergy();
  void ShadowsOn() { SwitchEffect(&settings::GameQualitySettings::isShadowsOn, true); }
  void ShadowsOff() { SwitchEffect(&settings::GameQualitySettings::isShadowsOn, false); }
  void CastFxOn() { SwitchEffect(&settings::GameQualitySettings::isCastFxsOn, true); }
  void CastFxOff() { SwitchEffect(&settings::GameQualitySettings::isCastFxsOn, false); }
  void SpawnFxOn() { SwitchEffect(&settings::GameQualitySettings::isSpawnFxsOn, true); }
  void SpawnFxOff() { SwitchEffect(&settings::GameQualitySettings::isSpawnFxsOn, false); }
  void DeathFxOn() { SwitchEffect(&settings::GameQualitySettings::isDeathFxsOn, true); }
  void DeathFxOff() { SwitchEffect(&settings::GameQualitySettings::isDeathFxsOn, false); }
  void FootDustOn() { SwitchEffect(&settings::GameQualitySettings::isFootDustOn, true); }
  void FootDustOff() { SwitchEffect(&settings::GameQualitySettings::isFootDustOn, false); }

  // Display.
  void HideCanvases();
  void ShowCanvases();
  void ResetCanvases();
  void ResetSafeZone();
  void ShowFPS();
  void HideFPS();
  // One frame of the frame-rate counter; Update feeds it while the line shows.
  void CountFrame(float frameTime, float timeScale);

  // Leaves five seconds on every last-stand clock of the room.
  void StopLastStandTimer();

  // Account experience spent in steps of a thirtieth of the level's requirement; each reached
  // level grants its reward. Announces the account level even when nothing was added.
  void AddAccountExp(float experience);
  // A reached level's gold to the level gold, its crystals to the earned ones.
  static void GetLevelReward(const core::ProgressReward& reward);
  void AddItemResource(int amount);
  void FullExpeditionEnergy();

  // The hero roster.
  void OpenAllHeroes();
  void UnlockHero(const std::string& name);
  void UnlockSkin();
  void UnlockAllSkins();
  void AddHeroPower(int power);
  void AddHeroPoints(int points);
  const std::string& heroName() const { return heroName_; }
  const std::string& skinName() const { return skinName_; }
  void SetSkinToUnlock(std::string hero, std::string skin) {
    heroName_ = std::move(hero);
    skinName_ = std::move(skin);
  }

  // The own hero in a run; nothing without one.
  void CritChance(float value);
  void Damage(int value);
  void OneMillionHp();
  void SetShieldHp(int value);
  void GetDamage(int value);
  void HeroLevelUp();
  // Into the boss room of that number (the expedition's last room in expedition mode).
  void GoToBoss(int number);

  // Level and run flow.
  void FinishLevel();
  void WinSurvival();
  void NextLevel();
  // Shows the mobs-on-spawners view, and hides it on the next press.
  void ShowMobsOnSpawners();

  // Passes and quests.
  void ActivateBattlePass();
  void StopBattlePass();
  void AddSeasonQuests();
  void RegenenerateDailyQuests();

  // The current heroic challenge; each still announces its pass data without one.
  void HeroicChallengeAddPoints(int points);
  void HeroicChallengeAddNewPoints(int points);
  void ActivateheroicPass();

  // Expedition.
  void NextExpeditionLevel();
  void SkipExpedition();
  // Back to the first expedition, then the application quits.
  void ResetExpedition();

  // Party and friends; the party rows name the player typed in the id field.
  void InviteToGroup();
  void ExcludeFromGroup();
  void LeaveFromGroup();
  void DisbandGroup();
  void ShowGroupStats();
  void HideGroupStats();
  void DeleteFriends();

  // Network and master client.
  void SetEu();
  void SetRu();
  void SetTcp();
  void SetUdp();
  void SetUseBestRegionOff();
  void GetMaster();
  void CahangeMaster();
  void Ping();
  void TogglePhotonStat();
  void ShowMasterStar();
  void ShowConnectionGradeTable();
  void ResetGrade();
  void SlaveOn();
  void SlaveOff();
  void ManualReauth();
  void SetHearthBeatActive(bool active);

  // A/B variants.
  void ChestATest() { SetChestVariant(0); }
  void ChestBTest() { SetChestVariant(1); }
  void ATest() { SetMobsVariant(0); }
  void BTest() { SetMobsVariant(1); }
  void CTest() { SetMobsVariant(2); }

  // Quality; a value outside its list is logged and changes nothing.
  void SetQuality(int level);
  void FxQuality(int quality);
  void ProjectilesExplosionsQuality(int quality);
  void SetProjectileQuality(int quality);
  // 60, not 1000: the frame rate never goes past 60.
  void SetFps1000();
  void SetFps30();

  // Diagnostics.
  void LogsShow();
  void ShowADS();
  void CrashLyticsTest();
  // Deletes every device-local setting, then the application quits.
  void ResetPrefs();

  // A button's bound argument: t.Click(path, &CheatPanel::With<&CheatPanel::Damage, 100000>).
  template <auto Action, auto Value>
  void With() {
    (this->*Action)(Value);
  }

  void set_accountLevelData(const core::AccountLevelData* data) { accountLevelData_ = data; }
  // The two views the panel builds from their layouts when it wakes, or others in their place.
  void SetViews(engine::GameObject* groupStats, engine::GameObject* mobsOnSpawners) {
    groupStats_ = groupStats;
    mobsOnSpawners_ = mobsOnSpawners;
  }
  engine::GameObject* groupStats() const { return groupStats_.get(); }
  engine::GameObject* mobsOnSpawners() const { return mobsOnSpawners_.get(); }
  engine::InputField* inputFieldID() const { return inputFieldID_.get(); }

  bool isOpen() const;
  engine::Text* fpsText() const { return m_fpsText.get(); }
  engine::GameObject* pages() const { return pages_.get(); }

  static constexpr float UpdateInterval = 0.5f;

 private:
  struct State;
  // Sets one effect group of the current quality settings, which publishes the change.
  static void SwitchEffect(bool settings::GameQualitySettings::*flag, bool on);
  static void SetChestVariant(int variant);
  static void SetMobsVariant(int variant);
  std::string PlayerId() const;
  engine::Routine EnablePlayerCollisions(engine::Ref<engine::Component> collisions);
  engine::Routine ShowVideoWhenReady();
  void UnlockNinja() { UnlockHero("tkNinja"); }

  engine::Ref<engine::GameObject> panel_;
  // Where the other developer pages (playground, events) put their page objects.
  engine::Ref<engine::GameObject> pages_;
  engine::Ref<engine::Text> m_fpsText;
  engine::Ref<engine::InputField> itemIdField_;
  engine::Ref<engine::InputField> itemCountField_;
  engine::Ref<engine::InputField> inputFieldID_;
  engine::Ref<engine::GameObject> groupStats_;
  engine::Ref<engine::GameObject> mobsOnSpawners_;
  const core::AccountLevelData* accountLevelData_ = nullptr;
  std::string heroName_ = "tkMage";
  std::string skinName_ = "tkMageWinterSkin";
  bool mobsOnSpawnersState_ = true;
  float m_accum = 0;
  int m_frames = 0;
  float m_timeleft = 0;
  float m_fps = 0;
};

}  // namespace devtools

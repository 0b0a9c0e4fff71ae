#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/settings/GameQualitySettings.h"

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

  bool isOpen() const;
  engine::Text* fpsText() const { return m_fpsText.get(); }
  engine::GameObject* pages() const { return pages_.get(); }

  static constexpr float UpdateInterval = 0.5f;

 private:
  struct State;
  // Sets one effect group of the current quality settings, which publishes the change.
  static void SwitchEffect(bool settings::GameQualitySettings::*flag, bool on);

  engine::Ref<engine::GameObject> panel_;
  // Where the other developer pages (playground, events) put their page objects.
  engine::Ref<engine::GameObject> pages_;
  engine::Ref<engine::Text> m_fpsText;
  engine::Ref<engine::InputField> itemIdField_;
  engine::Ref<engine::InputField> itemCountField_;
  float m_accum = 0;
  int m_frames = 0;
  float m_timeleft = 0;
  float m_fps = 0;
};

}  // namespace devtools

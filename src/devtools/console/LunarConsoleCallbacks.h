#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace devtools {

// The operations the debug console lists as actions while the developer setting is on.
class LunarConsoleCallbacks final : public engine::Component {
 public:
  // Seconds between two master changes of the master-change test.
  static constexpr float kMasterChangeInterval = 20.0f;

  // The scene's component, found once and cached; nullptr in a scene without one.
  static LunarConsoleCallbacks* Get();

  void Awake() override;
  void OnDestroy() override;

  // The world number, kept within 0 to 7.
  void NextLevel();
  void PrevLevel();

  // Every 20 s while this client stays in a room, the player after the master becomes master. On
  // restarts the test, so one runs at most.
  void TestChangeMasterOn();
  void TestChangeMasterOff();
  bool isTestingMasterChange() const { return static_cast<bool>(changeMasterCoroutine_); }
  // Nothing when this client already is the master.
  void GetMaster();

  // Nothing without the game's hero.
  void SetDamage(int value);
  void ImmortalOn();
  void ImmortalOff();
  // Every hero's bar shows the master marker from then on.
  void ShowMasterStar();

  // The realtime service: regular or test servers for later connections, rooms online or offline.
  void ConnectToBestCloud();
  void ConnectToEurope();
  void SetOnline();
  void SetOffline();
  void Ping();
  void ToggleFPSAndPing();

  // Currencies, tokens and experience.
  void AddSimpleTokens(int count);
  void AddGoldTokens(int count);
  // Nothing in a scene without the energy widget.
  void AddEnergy(int value);
  void AddCrytals(int count);
  void GetGold(int count);
  // The hero's run experience; nothing without the hero.
  void GetAccountExperience(int value);
  void AddAccountExp(float value);
  void AddKey();

  // Nothing without the room's mob registry.
  void ShowMobsInRoom();
  void SetCommonModel();
  void SetDefaultModel();
  void SetRareModel();

  // Deletes every device-local setting, then quits.
  void ResetPlayerPrefs();
  // The developer panel's tutorial skip.
  void PassTutor();

 private:
  engine::Routine ChangeMaster();

  engine::Coroutine changeMasterCoroutine_;
};

}  // namespace devtools

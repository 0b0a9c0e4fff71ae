#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Value.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct ConsolStatusChangedArgs;
struct PlayerCreateEventArgs;
}  // namespace core

namespace engine {
class GameObject;
class InputField;
class MethodTable;
class Slider;
class Text;
class WidgetTable;
struct RaycastHit;
}  // namespace engine

namespace player {
class PlayerColisions;
}  // namespace player

namespace realtime {
class NetworkView;
}

namespace devtools {

// The run HUD's developer text console: one command line, the output, and the history of typed
// lines kept in device settings from one launch to the next. Room-wide commands travel as remote
// calls through the console's scene view, mostly to the master.
class ConsolePanelController final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 960;
  static constexpr int kLogMax = 20;
  static constexpr int kGodmodeHp = 100000;
  static constexpr int kGodmodeSp = 100000;
  // The output keeps its last lines only: a console left open for a whole session stays small.
  static constexpr int kOutputLines = 100;
  // The aim cursor's ray: the floors' aim layer only, this far.
  static constexpr int kCursorLayer = 28;
  static constexpr float kCursorRayLength = 1000.0f;
  // The follow routine stops this close to its target.
  static constexpr float kFollowDistance = 2.0f;

  static void BindWidgets(engine::WidgetTable& t);
  static void BindMethods(engine::MethodTable& t);
  // The scene's console; nullptr in a scene without one.
  static ConsolePanelController* Get();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool isConsolActive() const { return isConsolActive_; }

  // The output grows by text as given (no line break added) and the command line empties.
  void OutputTheText(const std::string& text);
  // Runs the command line.
  void FindTheCommand();
  // Deletes the saved history keys "0" to "49" and "logCount".
  static void ClearLogs();

  const std::string& consolInput() const { return consolInput_; }
  void set_consolInput(std::string line);
  const std::string& output() const { return prevText_; }
  const std::vector<std::string>& logList() const { return logList_; }

  // Remote calls; each acts only where this device's developer setting is on.
  void OpenFinalPortalRPC();
  void FinishRoomRPC();
  void SpawnRandomPackRPC();
  void GetLastRoomPointRPC(std::int32_t viewId);
  void MoveToBossRoomRPC(float x, float y, float z, std::int32_t viewId);
  void InstPrefab(std::string name, float x, float y, float z);

  // The final portal "openfinalportal" activates; set up with the scene.
  void set_finalPortal(engine::GameObject* portal);
  bool followEnable() const { return followEnable_; }

 private:
  using Words = std::vector<std::string>;
  struct CommandRow {
    const char* word;
    std::size_t minWords;
    std::size_t maxWords;
    void (ConsolePanelController::*run)(const Words& words);
  };
  static const std::vector<CommandRow>& Commands();

  void OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args);
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void LoadHistory();
  void SaveHistory() const;
  void RunCommand(const Words& words);
  engine::GameObject* Hero() const;
  // The word lower-cased, then " " and the argument when there is one, then a line break.
  void Echo(const Words& words, const std::string& argument = {});
  // Echoes the parsed number; a number that does not parse writes the parse error and is false.
  bool ReadDecimal(const Words& words, float& value);
  bool ReadInteger(const Words& words, int& value);
  // Where the ray through the aim cursor meets the aim layer; false when it meets nothing.
  static bool CursorPoint(engine::RaycastHit& hit);
  // A mob's tree is woken for a fight at that level.
  static void WakeMob(engine::GameObject& mob, int level);
  // Switches the own hero's collision handler off now and on again one frame later.
  void PauseCollisions();
  engine::Routine ReenableCollisions(engine::Ref<player::PlayerColisions> collisions);
  static engine::Routine FollowRoutine(engine::Ref<engine::GameObject> hero, engine::Ref<engine::GameObject> target);

  void SetMaxHp(float value);
  void Heal(float value);
  void SetSp(float value);

  // The commands, one per row of Commands().
  void SpawnRoom(const Words& words);
  void InviteFriend(const Words& words);
  void Godmode(const Words& words);
  void PhotonViewList(const Words& words);
  void PhotonViewPrefabs(const Words& words);
  void EchoOnly(const Words& words);
  void FinishRoom(const Words& words);
  void LeavePhotonRoom(const Words& words);
  void GetMana(const Words& words);
  void GetDungeonUid(const Words& words);
  void OpenFinalPortal(const Words& words);
  void GetRoomInfo(const Words& words);
  void SpawnMob(const Words& words);
  void OpenPortal(const Words& words);
  void GetScroll(const Words& words);
  void GetRandomScroll(const Words& words);
  void SetGuildExp(const Words& words);
  void GetResource(const Words& words);
  void SetAr(const Words& words);
  void SetGold(const Words& words);
  void SetShield(const Words& words);
  void SetSpCommand(const Words& words);
  void GetXp(const Words& words);
  void Follow(const Words& words);
  void SpawnRandomPack(const Words& words);
  void SetMaxMana(const Words& words);
  void LearnAllStartPerks(const Words& words);
  void GetHeal(const Words& words);
  void SetRotationSpeed(const Words& words);
  void SetWrongUrl(const Words& words);
  void DeleteCurPlayer(const Words& words);
  void LearnAllSkills(const Words& words);
  void GetDamage(const Words& words);
  void SetSpeed(const Words& words);
  void SetRightUrl(const Words& words);
  void GetPrefab(const Words& words);
  void GotoCage(const Words& words);
  void GotoBoss(const Words& words);
  void Win(const Words& words);
  void SetMaxHpCommand(const Words& words);

  // Sends through the scene view when developer tools are on here; false when it was not sent.
  bool SendToMaster(const std::string& method, const std::vector<engine::Value>& args = {});
  void Render();

  bool isConsolActive_ = false;
  std::string consolInput_;
  std::string prevText_;
  std::vector<std::string> logList_;
  int logCount_ = -1;
  int lastCommandNumber_ = -1;
  engine::Ref<engine::GameObject> currentPlayer_;
  engine::Ref<engine::GameObject> finalPortal_;
  engine::Ref<realtime::NetworkView> photonView_;
  engine::Coroutine followCoroutine_;
  bool followEnable_ = false;
  engine::Ref<engine::Text> outputText_;
  engine::Ref<engine::InputField> inputField_;
  engine::Ref<engine::Slider> scrollBar_;
  core::Subscriptions subs_;
};

}  // namespace devtools

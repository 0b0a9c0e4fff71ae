#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct ConsolStatusChangedArgs;
struct PlayerCreateEventArgs;
}  // namespace core

namespace engine {
class GameObject;
class MethodTable;
class Text;
class WidgetTable;
}  // namespace engine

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
  void set_consolInput(std::string line) { consolInput_ = std::move(line); }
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

 private:
  void OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args);
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void LoadHistory();
  void SaveHistory() const;
  void RunCommand(const std::vector<std::string>& words);
  engine::GameObject* Hero() const;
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
  engine::Ref<engine::Text> outputText_;
  engine::Ref<engine::Text> inputText_;
  core::Subscriptions subs_;
};

}  // namespace devtools

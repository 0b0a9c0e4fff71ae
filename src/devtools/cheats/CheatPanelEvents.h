#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class InputField;
class Text;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The cheat panel's events page: each button sends one timed-event request of the game server for
// the logged-in account and prints the answer; AddFakePlayers fills an event's rating table with
// throw-away accounts, one after the other.
class CheatPanelEvents final : public engine::Component {
 public:
  static constexpr const char* kFakePrefix = "FakePlayer_";
  static constexpr const char* kErrorColor = "<color=#E72424FF>";
  static constexpr const char* kOkColor = "<color=#12D611FF>";

  static constexpr const char* kFakePlayerFile = "devtools/FakePlayer.json";

  static void BindWidgets(engine::WidgetTable& t);

  // Reads fakePlayerJson from its data file; a file that does not read keeps the built-in profile.
  void Awake() override;

  void GetEventEnergy();
  void StartPlayEvent();
  void FinishPlayEvent();
  void BuyEnergy();
  void BuyEnergyAds();
  void GetEventBoughtEnergy();
  void StartPlayEventWithBoughtEnergy();
  void GetTimeToNextEventEnergy();
  void GetTimeToNextFreeAdsEnergy();
  void GetMyRating();
  void GetRatings();

  // Ignored while a chain runs, and anywhere but against a local or test game server: the fake
  // accounts would stay in a real rating table.
  void AddFakePlayers(int count);
  // The page's button: the count typed in its field.
  void AddFakePlayersFromField();

  // The "getRatings" list as printed: "<id>: <rating>;\n" per player.
  static std::string RatingsText(const engine::Json& data);
  // True for an address on this machine or the test address.
  static bool IsLocalOrTestServer(const std::string& url);

  void SetFakePlayerJson(std::string json) { fakePlayerJson_ = std::move(json); }
  void SetEvent(const std::string& name, const std::string& number, const std::string& result);
  const std::string& resultText() const;
  bool isAddPlayersInProgress() const { return isAddPlayersInProgress_; }
  int fakePlayersCount() const { return fakePlayersCount_; }

 private:
  struct Row {
    const char* method;
    const char* success;  // before the value, or the whole line when showsValue is false
    const char* unit;     // after the value
    bool showsValue;
    const char* codeLog;
    const char* error;
    bool errorMessage;
  };
  void Send(const Row& row, std::vector<engine::Json> params);
  std::vector<engine::Json> EventParams(const std::string& session) const;
  void SetResult(std::string text);

  // The fake-player chain.
  std::string GetRandomDeviceID() const;
  void StartFakePlayer();
  void AuthResponce(const engine::Json& reply);
  void OnSetPropsSuccess(const engine::Json& reply);
  void OnGetFakeEnergyOk(const engine::Json& reply);
  void StartFakePlayEventSuccess(const engine::Json& reply);
  engine::Routine WaitAndSenFinishPlay(std::vector<engine::Json> params);
  void FinishPlayFakeEventSuccess(const engine::Json& reply);
  // Sends one step; a reply with a code other than 0 or a failure ends the chain with logLine.
  void SendFakeStep(const std::string& method, std::vector<engine::Json> params, const char* okLog,
                    void (CheatPanelEvents::*next)(const engine::Json&), const char* errorLog);
  void StopChain(const std::string& logLine, int code);

  engine::Ref<engine::InputField> eventNameInputField_;
  engine::Ref<engine::InputField> eventNumberInputField_;
  engine::Ref<engine::InputField> eventResultInputField_;
  engine::Ref<engine::InputField> fakePlayersCountField_;
  engine::Ref<engine::Text> resultText_;
  std::string fakePlayerJson_ = R"({"PlayerName": "", "IconID": 1})";
  int fakePlayersCount_ = 0;
  std::string curFakeSession_;
  bool isAddPlayersInProgress_ = false;
};

}  // namespace devtools

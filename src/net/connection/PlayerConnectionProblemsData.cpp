/*
 * Keeps a connection grade for the current run and uses past grades to choose between shared rooms
 * and the player's local room. Problem and disconnect events lower the grade through Fine, and the
 * end of a recorded scene appends it to a short list written to the device settings.
 * CanConnectToCommonRoom reads that list together with a remembered flag. Awake must run first,
 * since it loads the stored values and makes the subscriptions that drive the rest.
 */
#include "src/net/connection/PlayerConnectionProblemsData.h"

#include <numeric>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "src/net/connection/ConnectionProblemEvents.h"
#include "src/run/GameManagerEvents.h"

namespace net {
namespace {

constexpr std::size_t kRecordedRuns = 3;

// Unloading and quitting both ask here, so the two ways a run can end record the same scenes.
bool IsRecordedRunScene(const std::string& name) { return name == "Generated" || name == "Tutorial"; }

}  // namespace

void PlayerConnectionProblemsData::Awake() {
  engine::Singleton<PlayerConnectionProblemsData>::Remembered() = this;
  LoadLastGrades();
  isPlayerInLocalRoom_ = engine::DeviceSettings::GetInt(PLAYER_IN_LOCAL_ROOM) == 1;
  subs_.Add<OnLocalPlayerConnectionProblem>(this, &PlayerConnectionProblemsData::OnConnectionProblem);
  subs_.Add<OnLocalPlayerDisconnectEvent>(this, &PlayerConnectionProblemsData::OnDisconnect);
  subs_.Add<core::PlayerCreateEvent>(this, &PlayerConnectionProblemsData::OnPlayerCreate);
  unloadConnection_ = engine::SceneManager::Get().sceneUnloaded.Subscribe([this](engine::Scene& s) { OnSceneUnloaded(s); });
  // Lets OnDestroy skip an instance whose Awake never ran and which therefore holds no connection
  // id.
  registered_ = true;
}

void PlayerConnectionProblemsData::OnDestroy() {
  if (!registered_) return;
  engine::SceneManager::Get().sceneUnloaded.Unsubscribe(unloadConnection_);
  registered_ = false;
}

void PlayerConnectionProblemsData::OnApplicationQuit() {
  if (IsRecordedRunScene(engine::SceneManager::Get().GetActiveScene().name)) AddDataToTable();
}

void PlayerConnectionProblemsData::OnSceneUnloaded(engine::Scene& scene) {
  if (IsRecordedRunScene(scene.name)) AddDataToTable();
}

void PlayerConnectionProblemsData::OnConnectionProblem(const std::any&) { Fine(badConnectionFine_); }
void PlayerConnectionProblemsData::OnDisconnect(const std::any&) { Fine(disconnectFine_); }
void PlayerConnectionProblemsData::OnPlayerCreate(core::PlayerCreateEventArgs* const&) { grade_ = startGrade_; }

// The floor stops a bad run from going negative: from 5, five disconnects at 1.0 reach 0 and a
// sixth changes nothing.
void PlayerConnectionProblemsData::Fine(float fine) {
  grade_ -= fine;
  if (grade_ <= 0.0f) grade_ = 0.0f;
  engine::Log::Info("<color=#FF0000>grade -" + engine::ToString(fine) + "= " + engine::ToString(grade_) + " </color>");
}

void PlayerConnectionProblemsData::LoadLastGrades() {
  grades_.clear();
  const std::string record = engine::DeviceSettings::GetString(PLAYER_CONNECTION_PROBLEM_DATA);
  if (record.empty()) return;
  std::size_t start = 0;
  while (true) {
    // Each pass takes the text up to the next bar, and the piece after the last bar ends the loop,
    // so "4|3.5" gives two grades.
    const std::size_t bar = record.find('|', start);
    float value = 0.0f;
    // a damaged piece reads as 0 (TryParseFloat leaves 0 on failure)
    engine::TryParseFloat(std::string_view(record).substr(start, bar == std::string::npos ? std::string::npos : bar - start), value);
    grades_.push_back(value);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

void PlayerConnectionProblemsData::AddDataToTable() {
  // Only the newest two stay before the new grade goes in: 5, 4, 3 followed by a run of 2 becomes
  // 4, 3, 2.
  if (grades_.size() >= kRecordedRuns) grades_.erase(grades_.begin(), grades_.end() - (kRecordedRuns - 1));
  grades_.push_back(grade_);
  std::string record;
  for (std::size_t i = 0; i < grades_.size(); ++i) {
    if (i > 0) record += "|";
    record += engine::ToString(grades_[i]);
  }
  engine::DeviceSettings::SetString(PLAYER_CONNECTION_PROBLEM_DATA, record);
}

float PlayerConnectionProblemsData::GetResultGrade() const {
  if (grades_.empty()) return 0.0f;
  return std::accumulate(grades_.begin(), grades_.end(), 0.0f) / static_cast<float>(grades_.size());
}

// A last grade below 2.5 sends the player to the local room whatever the mean is: 5, 5, 2 is
// refused. Once there, the mean must reach 3 to get out: 2, 2, 3.5 averages 2.5 and stays, while
// 5, 2, 3 averages about 3.33 and clears the flag. The flag goes to the device settings too, where
// Awake picks it up.
bool PlayerConnectionProblemsData::CanConnectToCommonRoom() {
  if (!grades_.empty() && grades_.back() < localRoomGrade_) {
    isPlayerInLocalRoom_ = true;
    engine::DeviceSettings::SetInt(PLAYER_IN_LOCAL_ROOM, 1);
    return false;
  }
  if (isPlayerInLocalRoom_ && GetResultGrade() < commonRoomGrade_) return false;
  isPlayerInLocalRoom_ = false;
  engine::DeviceSettings::SetInt(PLAYER_IN_LOCAL_ROOM, 0);
  return true;
}

void PlayerConnectionProblemsData::ShowTable() const {
  const float average = GetResultGrade();
  for (std::size_t i = 0; i < grades_.size(); ++i) {
    const bool last = i + 1 == grades_.size();
    // An average of 0 tells ShowLog to leave it out, so the mean appears on the last row only.
    ShowLog(grades_[i], last ? average : 0.0f);
  }
}

void PlayerConnectionProblemsData::ShowLog(float shownGrade, float average) const {
  std::string line = "grade: " + engine::ToString(shownGrade);
  if (average != 0.0f) line += " resultGrade: " + engine::ToString(average);
  engine::Log::Info(line);
}

void PlayerConnectionProblemsData::ResetTo(float newGrade) {
  engine::DeviceSettings::SetString(PLAYER_CONNECTION_PROBLEM_DATA, "");
  engine::DeviceSettings::SetInt(PLAYER_IN_LOCAL_ROOM, 0);
  isPlayerInLocalRoom_ = engine::DeviceSettings::GetInt(PLAYER_IN_LOCAL_ROOM) == 1;
  grade_ = newGrade;
  // Reloading brings grades_ in line with the record written above.
  LoadLastGrades();
}

void PlayerConnectionProblemsData::ResetGrade() { ResetTo(startGrade_); }
void PlayerConnectionProblemsData::SetZeroGrade() { ResetTo(0.0f); }

}  // namespace net

/*
 * Declares the component that turns connection trouble into a grade and a room decision. Events
 * change grade_, finished runs copy it into grades_, and the room decision reads grades_ and the
 * local-room flag rather than the running grade.
 */
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
struct Scene;
}
namespace core {
struct PlayerCreateEventArgs;
}

namespace net {

// The connection grade of each run and the device's record of the last three, which decides
// whether the player may join shared rooms.
class PlayerConnectionProblemsData : public engine::Component {
 public:
  static constexpr const char* PLAYER_CONNECTION_PROBLEM_DATA = "PlayerConnectionProblemData";
  static constexpr const char* PLAYER_IN_LOCAL_ROOM = "PlayerInLocalRoom";

  // This run's grade; fines lower it, never below 0.
  float grade() const { return grade_; }
  void set_grade(float grade) { grade_ = grade; }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Not a plain query: it also updates the local-room flag and stores it on the device.
  bool CanConnectToCommonRoom();
  float GetResultGrade() const;
  void ShowTable() const;
  void ShowLog(float shownGrade, float average) const;
  void ResetGrade();
  void SetZeroGrade();
  void LoadLastGrades();
  void AddDataToTable();
  // Oldest run first, newest at the back.
  const std::vector<float>& recordedGrades() const { return grades_; }
  bool isPlayerInLocalRoom() const { return isPlayerInLocalRoom_; }

 private:
  void OnConnectionProblem(const std::any&);
  void OnDisconnect(const std::any&);
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void OnSceneUnloaded(engine::Scene& scene);
  void Fine(float fine);
  void ResetTo(float newGrade);

  float grade_ = 5.0f;
  bool isPlayerInLocalRoom_ = false;
  std::vector<float> grades_;
  // Meaningful only while registered_ is true.
  std::uint64_t unloadConnection_ = 0;
  bool registered_ = false;
  // Higher than localRoomGrade_, so returning to shared rooms takes a better record than staying
  // in them.
  float commonRoomGrade_ = 3.0f;
  float localRoomGrade_ = 2.5f;
  float badConnectionFine_ = 0.3f;
  float disconnectFine_ = 1.0f;
  float startGrade_ = 5.0f;
  core::Subscriptions subs_;
};

}  // namespace net

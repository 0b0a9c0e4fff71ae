#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/net/rooms/DifficultData.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace net {

// The room's chosen difficulty: an index into the difficulty table, remembered on the device, with
// the scaling rates of its row; the master's choice is sent to the room when a level is built.
class Difficult final : public engine::Component {
 public:
  static constexpr const char* difficultKey = "difficult_index";

  static void BindMethods(engine::MethodTable& t);

  // Authored.
  std::vector<DifficultData> difficultMap;
  std::int32_t sceneViewId = 902;  // the component's view, the same on every client

  int curDifficultInex = 0;

  void Awake() override;

  void SetDifficult(int index);
  // Sends the chosen index to the other players of the room.
  void SetDifficultOthers();
  static bool IsDifficultSaved();
  int GetDifficult() const { return curDifficultInex; }
  // Each rate is 1 (and an error in the log) when the index lies outside the table.
  float GetMobHpRate() const;
  float GetMobDamageRate() const;
  float GetBossHpRate() const;
  float GetBossDamageRate() const;
  float GetHealRuneRate() const;

 private:
  // The remote call: taken from the master only, for a row of the table.
  void SetDifficultRPC(std::int32_t index);
  float Rate(float DifficultData::*field) const;

  engine::Ref<realtime::NetworkView> photonView_;
};

}  // namespace net

#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/DifficultMap.h"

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

  // The shipped table (core::DifficultMap::Get) from Awake on, unless another one is set.
  void set_difficultMap(std::vector<core::DifficultData> rows) { difficultMap_ = core::DifficultMap(std::move(rows)); }
  int rowCount() const { return static_cast<int>(difficultMap_.difficultDatas().size()); }

  void Awake() override;

  void SetDifficult(int index);
  // Sends the chosen index to the other players of the room.
  void SetDifficultOthers();
  static bool IsDifficultSaved();
  int GetDifficult() const { return curDifficultInex_; }
  // Each rate is 1 (and an error in the log) when the index lies outside the table.
  float GetMobHpRate() const;
  float GetMobDamageRate() const;
  float GetBossHpRate() const;
  float GetBossDamageRate() const;
  float GetHealRuneRate() const;

 private:
  // The remote call: taken from the master only, for a row of the table.
  void SetDifficultRPC(std::int32_t index);
  float Rate(float core::DifficultData::*field) const;

  core::DifficultMap difficultMap_;
  std::int32_t sceneViewId_ = 902;  // the component's view, the same on every client
  int curDifficultInex_ = 0;
  engine::Ref<realtime::NetworkView> photonView_;
};

}  // namespace net

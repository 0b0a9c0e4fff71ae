#pragma once
#include <vector>

#include "engine/Component.h"
#include "src/net/rooms/DifficultData.h"

namespace net {

// The room's chosen difficulty and its scaling rates (a scene component).
class Difficult final : public engine::Component {
 public:
  // The cached instance, else the scene's; nullptr when the scene has none.
  static Difficult* Get();

  std::vector<DifficultData> difficultMap;
  int curDifficultInex = 0;

  // 1 (and an error in the log) when the chosen index lies outside the table.
  float GetMobHpRate() const;

  void OnDestroy() override;
};

}  // namespace net

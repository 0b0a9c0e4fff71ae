#pragma once
#include <vector>

#include "src/mobskills/MobBombData.h"
#include "src/mobskills/DangerRegistry.h"

namespace mobskills {

// The bombs, mines and shells about to go off.
class MobsBombs {
 public:
  static void AddBomb(MobBombData* record) { DangerRegistry<MobBombData>::Add(record); }
  static void RemoveBomb(const MobBombData* record) { DangerRegistry<MobBombData>::Remove(record); }
  static const std::vector<MobBombData*>& GetBombs() { return DangerRegistry<MobBombData>::Get(); }
};

}  // namespace mobskills

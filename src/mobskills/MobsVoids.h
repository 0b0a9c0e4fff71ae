#pragma once
#include <vector>

#include "src/mobskills/MobVoidData.h"
#include "src/mobskills/DangerRegistry.h"

namespace mobskills {

// The damaging zones; a bot's walk drops the empty entries it met with RemoveNulls.
class MobsVoids {
 public:
  static void AddVoid(MobVoidData* record) { DangerRegistry<MobVoidData>::Add(record); }
  static void RemoveVoid(const MobVoidData* record) { DangerRegistry<MobVoidData>::Remove(record); }
  static const std::vector<MobVoidData*>& GetVoids() { return DangerRegistry<MobVoidData>::Get(); }
  static void RemoveNulls() { DangerRegistry<MobVoidData>::RemoveNulls(); }
};

}  // namespace mobskills

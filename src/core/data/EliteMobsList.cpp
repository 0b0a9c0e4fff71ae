/*
 * Loads the elite mob settings and refuses a file with a reversed count range.
 */
#include "src/core/data/EliteMobsList.h"

#include "engine/DataAssets.h"

namespace core {

const EliteMobsList& EliteMobsList::Get() { return engine::DataAssets::Load<EliteMobsList>("mobs/EliteMobsList.json"); }

void EliteMobsList::AfterRead(const engine::DataReader& reader) const {
  // Equal bounds pass: 3 and 3 is accepted, 4 and 3 is not.
  if (minCount > maxCount || hmMinCount > hmMaxCount) reader.Fail("minCount", "a minimum above its maximum");
}

}  // namespace core

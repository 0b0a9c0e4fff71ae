#include "src/core/data/EliteMobsList.h"

#include "engine/DataAssets.h"

namespace core {

const EliteMobsList& EliteMobsList::Get() { return engine::DataAssets::Load<EliteMobsList>("mobs/EliteMobsList.json"); }

EliteMobsList EliteMobsList::FromData(const engine::DataReader& reader) {
  EliteMobsList l;
  l.cd = reader.Optional("cd", l.cd);
  l.minCount = reader.Optional("minCount", l.minCount);
  l.maxCount = reader.Optional("maxCount", l.maxCount);
  l.hmMinCount = reader.Optional("hmMinCount", l.hmMinCount);
  l.hmMaxCount = reader.Optional("hmMaxCount", l.hmMaxCount);
  l.mobs = reader.List<std::string>("mobs");
  if (l.minCount > l.maxCount || l.hmMinCount > l.hmMaxCount) reader.Fail("minCount", "a minimum above its maximum");
  return l;
}

}  // namespace core

/*
 * Loads the cage settings as a data asset and checks the opening delay.
 */
#include "src/dungeon/hostages/HostageCageData.h"

#include "engine/DataAssets.h"

namespace dungeon {

const HostageCageData& HostageCageData::Get() { return engine::DataAssets::Load<HostageCageData>("dungeon/HostageCage.json"); }

void HostageCageData::AfterRead(const engine::DataReader& reader) const {
  // Zero passes; -0.5 is reported against the openCageDelay key.
  if (openCageDelay < 0) reader.Fail("openCageDelay", "a delay is not negative");
}

}  // namespace dungeon

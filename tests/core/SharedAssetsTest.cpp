/*
 * Loads the shared data files and checks that they parse and hold plausible values, then feeds
 * PhotonData small JSON texts to test its defaults and its range check. A failure in the first
 * test can come from an edited data file as well as from the code.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/DataAssets.h"
#include "src/core/data/ColorData.h"
#include "src/core/data/DataVersion.h"
#include "src/core/data/DialogueData.h"
#include "src/core/data/EmojiMap.h"
#include "src/core/data/PhotonData.h"
#include "src/core/data/StarsPerDamage.h"

namespace {

TEST(SharedAssets, AuthoredFilesLoad) {
  const core::PhotonData& photon = core::PhotonData::Get();
  EXPECT_GT(photon.maxPlayersInRoom, 0);
  EXPECT_EQ(photon.pingThresholdToChangeMaster, 25);
  EXPECT_FLOAT_EQ(photon.pingDifferencePercent, 0.1f);
  EXPECT_FALSE(core::DataVersion::Get().dataVersion.empty());
  EXPECT_FLOAT_EQ(core::ColorData::Load("core/ShieldColorData.json").color.a, 1.0f);
  EXPECT_FALSE(core::StarsPerDamage::Get().damage.empty());
  EXPECT_FALSE(core::EmojiMap::Get().emojis.empty());
  EXPECT_FALSE(core::DialogueData::Load("core/dialogues/PortalMaster.json").dialogues.at(0).sentencesTks.empty());
}

TEST(SharedAssets, PhotonDataDefaultsAndErrors) {
  // Only one field is given, so the other values checked below must come from the defaults of the
  // type.
  const engine::Json minimal = engine::Json::parse(R"({"maxPlayersInRoom": 4})");
  const core::PhotonData d = engine::DataReader(minimal, "PhotonData.json").As<core::PhotonData>();
  EXPECT_EQ(d.maxPlayersInRoom, 4);
  EXPECT_FLOAT_EQ(d.minTimeMasterChange, 20.0f);
  EXPECT_EQ(d.maxfailCheckingCount, 3);
  // The value parses as a number but is out of range, and the reader has to throw instead of
  // clamping it.
  const engine::Json bad = engine::Json::parse(R"({"maxPlayersInRoom": 400})");
  EXPECT_THROW(engine::DataReader(bad, "PhotonData.json").As<core::PhotonData>(), engine::DataError);
}

}  // namespace

/*
 * Checks the room map's shipped looks and its colour parser. Colour faults are found by counting
 * errors in the log, while marks and sprites are looked up directly: sprite names from the map and
 * its marks are gathered in one list and then searched in the shared styles.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/ui/SpriteStyles.h"
#include "src/hud/roommap/RoomMapData.h"

namespace {

// The room map's looks: its thirteen mark templates in their order, each sprite styled, each
// colour readable and each vendor or well id marked by one template only.
TEST(RoomMapDataTest, EveryMarkAndColourOfTheRoomMapIsAuthored) {
  int errors = 0;
  // Attached before the data is fetched, so errors logged while it loads count as well as those of
  // the colours.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) ++errors;
  });
  const hud::RoomMapData& data = hud::RoomMapData::Get();
  for (const std::string* colour : {&data.roomPortalColor, &data.floorColor, &data.wallColor, &data.currentRoomColor,
                                    &data.openDoorColor, &data.blockDoorColor, &data.closeDoorColor, &data.curPlayerColor,
                                    &data.otherPlayerColor}) {
    // The result is dropped: a bad colour comes back white, which may also be authored, so the log
    // has to tell them apart.
    hud::RoomMapData::ParseColor(*colour);
  }
  // The listener refers to the local errors, so it must be gone before the test returns.
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(errors, 0);

  ASSERT_EQ(data.marks.size(), static_cast<std::size_t>(hud::RoomMapData::kMarkCount));
  EXPECT_EQ(data.MarkOf(hud::RoomMapData::chest)->name, "ChestMark");
  EXPECT_EQ(data.MarkOf(hud::RoomMapData::hostage)->name, "HostageMark");
  EXPECT_EQ(data.MarkForId("HealWell"), hud::RoomMapData::healthWell);
  EXPECT_EQ(data.MarkForId("vendor"), hud::RoomMapData::vendor);
  EXPECT_FALSE(data.MarkForId("WanderingHealer")) << "an unnamed vendor is a random vendor";

  const engine::SpriteStyles& styles = engine::DataAssets::Load<engine::SpriteStyles>("ui/Sprites.json");
  std::vector<std::string> sprites = {data.roomSprite,     data.corridorSprite, data.hoverSprite,
                                      data.doorSprite,     data.doorMarkSprite, data.bossMarkSprite,
                                      data.playerMarkSprite, data.playerBorderSprite};
  // Shared by all marks, so an id used by two templates is caught as well as one repeated within a
  // template.
  std::set<std::string> names, ids;
  for (const hud::RoomMapData::MarkTemplate& mark : data.marks) {
    EXPECT_TRUE(names.insert(mark.name).second) << mark.name;
    for (const std::string& id : mark.ids) EXPECT_TRUE(ids.insert(id).second) << id;
    for (const std::string* sprite : {&mark.sprite, &mark.blockSprite, &mark.openSprite}) {
      // A mark may leave a sprite empty; those it names must have a style.
      if (!sprite->empty()) sprites.push_back(*sprite);
    }
  }
  for (const std::string& sprite : sprites) EXPECT_TRUE(styles.Find(sprite)) << sprite;
}

TEST(RoomMapDataTest, AColourThatIsNotRGBAHexReadsWhite) {
  // The last pair is the alpha: hex 80 is 128.
  EXPECT_EQ(hud::RoomMapData::ParseColor("#FF000080"), engine::Color::FromBytes(255, 0, 0, 128));
  // In turn: no hash sign, no alpha pair, digits that aren't hex, and no text at all.
  for (const char* bad : {"FF000080", "#FF0000", "#GG000080", ""}) {
    EXPECT_EQ(hud::RoomMapData::ParseColor(bad), engine::Color::white) << bad;
  }
}

}  // namespace

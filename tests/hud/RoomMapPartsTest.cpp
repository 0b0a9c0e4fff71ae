/*
 * Room map drawing is checked on one client, from the arithmetic that turns grid cells into plan
 * coordinates up to doors, marks and teleports. The fixture registers a three-cell model and its
 * doors, makes the map window and publishes the dungeon-created event, on which the map draws its
 * layers. Tests then call the layers directly and read back sizes, alphas and states. A second
 * fixture adds a hero and a portal mark, and counts teleports through the event that announces
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/MapEvents.h"
#include "src/hud/map/MapController.h"
#include "src/hud/roommap/MapPortalController.h"
#include "src/hud/roommap/MarksLayerController.h"
#include "src/hud/roommap/RoomMapGeometry.h"
#include "src/hud/roommap/RoomsLayerController.h"
#include "src/hud/roommap/TrackingLayerController.h"
#include "src/run/GameManager.h"
#include "src/run/PlayerTeleportController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::grid::Cell;
using engine::grid::CellDoor;
using engine::grid::CellType;
using engine::grid::IntVector;
using engine::grid::Rectangle;
using hud::MapController;
using hud::RoomMapGeometry;

Cell MakeCell(std::int32_t id, CellType type, IntVector at, IntVector size) { return Cell{id, Rectangle{at, size}, type, {}}; }

TEST(RoomMapGeometry, FitsTheCellsAlongTheirLongerSideAndCentresThem) {
  // 40 grid units across, 20 deep, on a 4096 plan.
  const std::vector<Cell> cells = {MakeCell(0, CellType::Room, {10, 0, 5}, {10, 1, 20}),
                                   MakeCell(1, CellType::Corridor, {20, 0, 5}, {30, 1, 1}),
                                   MakeCell(2, CellType::Unknown, {-100, 0, -100}, {1, 1, 1})};
  // The bounds run over x 10 to 50 and z 5 to 25. The Unknown cell at -100 has to stay out of
  // them, or the tile would come out far smaller.
  const RoomMapGeometry g = RoomMapGeometry::Calculate(cells, 4096, 4096, 0.2f, 0.2f, 1.0f);
  EXPECT_EQ(g.doorWidth, 20);  // t = 4096 / 40 = 102
  EXPECT_EQ(g.wallWidth, 20);
  EXPECT_EQ(g.playerSize, 102);
  EXPECT_EQ(g.tileMapSize, 101);
  // Each offset takes back half the sum of the two bounds: -101 * 60 / 2 = -3030 and -101 * 30 / 2
  // = -1515. GridToPlan(30, 15) then gives 30 * 101 - 3030 = 0 and 15 * 101 - 1515 = 0.
  EXPECT_EQ(g.offsetX, -101 * (10 + 50) / 2);
  EXPECT_EQ(g.offsetY, -101 * (5 + 25) / 2);
  // The middle of the bounds sits at the plan's centre.
  EXPECT_NEAR(g.GridToPlan(30, 15).x, 0.0f, 1.0f);
  EXPECT_NEAR(g.GridToPlan(30, 15).y, 0.0f, 1.0f);
}

TEST(RoomMapGeometry, PutsADoorBetweenItsTwoTiles) {
  RoomMapGeometry g;
  g.tileMapSize = 100;
  g.offsetX = -1000;
  g.offsetY = -500;
  struct Case {
    IntVector t0, t1;
    engine::Vector2 at;
    bool turned;
  };
  // A door sits on the edge its tiles share. For x 3 and 4 that is 4 * 100 - 1000 = -600, with z
  // at the tile's middle, 5.5 * 100 - 500 = 50. Tiles that differ in z turn the door, at 4.5 * 100
  // - 1000 = -550 and 6 * 100 - 500 = 100. The pair -1 and 0 checks the edge at 0, where rounding
  // of negative numbers could shift it.
  for (const Case& c : {Case{{3, 0, 5}, {4, 0, 5}, {-600, 50}, false}, Case{{4, 0, 5}, {4, 0, 6}, {-550, 100}, true},
                        Case{{-1, 0, 5}, {0, 0, 5}, {-1000, 50}, false}}) {
    bool turned = false;
    const engine::Vector2 at = g.DoorPosition(CellDoor{{c.t0, c.t1}, {0, 1}}, turned);
    EXPECT_EQ(at, c.at) << c.t0.x << "," << c.t0.z;
    EXPECT_EQ(turned, c.turned);
  }
}

// A start room, a corridor and a second room, joined by two doors.
std::shared_ptr<engine::grid::GridDungeonModel> SmallModel() {
  // Along x the cells take 0 to 2, 3 to 6 and 7 to 9, so the doors join tiles 2 and 3, then 6 and
  // 7. Each cell's id equals its index, and the tests use the two interchangeably.
  std::vector<Cell> cells = {MakeCell(0, CellType::Room, {0, 0, 0}, {3, 1, 2}), MakeCell(1, CellType::Corridor, {3, 0, 0}, {4, 1, 1}),
                             MakeCell(2, CellType::Room, {7, 0, 0}, {3, 1, 3})};
  std::vector<CellDoor> doors = {CellDoor{{IntVector(2, 0, 0), IntVector(3, 0, 0)}, {0, 1}},
                                 CellDoor{{IntVector(6, 0, 0), IntVector(7, 0, 0)}, {1, 2}}};
  return std::make_shared<engine::grid::GridDungeonModel>(std::move(cells), std::move(doors));
}

// One client's run scene: the director, the teleports, the room registry with its doors and the
// room map, built for the small model.
class RoomMapParts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
    teleports = &testing_support::InstantiatePanel<run::PlayerTeleportController>("MapBlackScreen");
    registry = &engine::GameObject::Create("Rooms").AddComponent<dungeon::RoomsController>();
    model = SmallModel();
    registry->SetAllCells(model->cells());
    for (const CellDoor& door : model->doors()) {
      auto& runtime = engine::GameObject::Create("Door").AddComponent<dungeon::RoomDoor>();
      runtime.SetCellDoor(door, false);
      registry->AddDoor(door, &runtime);
      // Kept in the model's order, so doors[0] is the runtime side of model->doors()[0].
      doors.push_back(&runtime);
    }
    map = &testing_support::InstantiatePanel<MapController>("RoomMapWindow");
    world.Step();
    Build();
  }
  // Keys and the block are static settings of RoomDoor, not of one door, so a test's values could
  // otherwise reach the next test.
  void TearDown() override {
    dungeon::RoomDoor::SetDoorKeysCount(1);
    dungeon::RoomDoor::SetDoorsBlocked(false);
  }
  void Build() {
    dungeon::DungeonCreateEventArgs args{model};
    core::GlobalEventManager::Get().GetEvent<dungeon::DungeonCreateEvent>().Publish(&args);
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  run::PlayerTeleportController* teleports = nullptr;
  dungeon::RoomsController* registry = nullptr;
  std::shared_ptr<engine::grid::GridDungeonModel> model;
  std::vector<dungeon::RoomDoor*> doors;
  MapController* map = nullptr;
};

TEST_F(RoomMapParts, ALockedDoorShowsClosedWithAKeyHeldElseBlocked) {
  struct Case {
    int keys;
    bool blocked, locked;
    hud::MapDoorStates state;
  };
  // Rows give keys, block, own lock and the expected state. A key held outweighs the block, as 2
  // keys with the block on give open, but it turns an own lock merely from blocked to closed.
  for (const Case& c : {Case{1, false, true, hud::MapDoorStates::close}, Case{0, false, true, hud::MapDoorStates::blocked},
                        Case{2, true, false, hud::MapDoorStates::open}, Case{0, true, false, hud::MapDoorStates::blocked},
                        Case{0, false, false, hud::MapDoorStates::open}}) {
    dungeon::RoomDoor::SetDoorKeysCount(c.keys);
    dungeon::RoomDoor::SetDoorsBlocked(c.blocked);
    // The lock state is brought up to date after the two settings change, and the door's own lock
    // is set last so that this update cannot undo it.
    doors[0]->UpdateLockState();
    if (c.locked) doors[0]->set_isLocked(true);
    EXPECT_EQ(hud::MarksLayerController::GetDoorState(model->doors()[0]), c.state) << c.keys << c.blocked << c.locked;
  }
}

TEST_F(RoomMapParts, RoomsAndCorridorsAreSizedFromTheirCells) {
  const hud::RoomMapGeometry& g = map->geometry();
  const float t = static_cast<float>(g.tileMapSize);
  const float h = static_cast<float>(g.wallWidth / 2);
  // Corridors are drawn first, then the rooms, in cell order.
  engine::Transform& layer = map->roomsLayer()->transform();
  ASSERT_EQ(layer.childCount(), 3);
  const auto size = [](engine::Transform& at) { return at.gameObject().GetComponent<engine::RectTransform>()->sizeDelta(); };
  EXPECT_EQ(size(layer.GetChild(0)), engine::Vector2(4 * t, t)) << "the 4 x 1 corridor";
  engine::Transform& room = layer.GetChild(1);
  // Floor loses h and Wall gains h in both directions, so the wall is 2h larger than the floor it
  // frames.
  EXPECT_EQ(size(*room.Find("Floor")), engine::Vector2(3 * t - h, 2 * t - h)) << "the 3 x 2 room";
  EXPECT_EQ(size(*room.Find("Wall")), engine::Vector2(3 * t + h, 2 * t + h));
  EXPECT_EQ(room.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition(), g.CellCenter(model->cells()[0]));
}

// A show-map effect's temporary mark is the dungeon's own: a new dungeon starts without it, and
// showing its room takes it away.
TEST_F(RoomMapParts, TemporaryMarksGoWithTheirRoomAndWithTheDungeon) {
  hud::MarksLayerController& marks = *map->marksLayer();
  marks.SetMarkToRoom(model->cells()[2], 1, 2.0f, "ChestMark");
  marks.SetMarkToRoom(model->cells()[0], 7, 2.0f, "");  // no template: no mark
  EXPECT_TRUE(marks.HasTemporaryMark(2));
  EXPECT_FALSE(marks.HasTemporaryMark(0));
  map->roomsLayer()->ShowRoomRPC(2);
  EXPECT_FALSE(marks.HasTemporaryMark(2));
  // The mark is set again because showing the room has removed it; without this the check after
  // Build would pass with nothing to clear.
  marks.SetMarkToRoom(model->cells()[2], 1, 2.0f, "ChestMark");
  Build();
  EXPECT_FALSE(marks.HasTemporaryMark(2));
}

// Door arrays that do not match are dropped whole.
TEST_F(RoomMapParts, DoorArraysOfDifferingLengthsAreDropped) {
  hud::MarksLayerController& marks = *map->marksLayer();
  // Entry i of the three arrays describes one door. With one array short, even door 0, which has
  // an entry in all three, stays hidden.
  marks.ShowDoorsRPC({0, 1}, {0}, {0, 0});
  EXPECT_EQ(marks.FindDoor(model->doors()[0])->doorCanvasGroup->alpha(), 0.0f);
  marks.ShowDoorsRPC({0, 7}, {1, 0}, {1, 0});  // an unknown door is skipped
  const hud::MapDoorController* shown = marks.FindDoor(model->doors()[0]);
  EXPECT_EQ(shown->doorCanvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(shown->bossMark->gameObject().activeSelf()) << "a closed boss door shows the boss mark";
  EXPECT_FALSE(shown->doorMark->gameObject().activeSelf());
}

class RoomMapTeleports : public RoomMapParts {
 protected:
  void SetUp() override {
    RoomMapParts::SetUp();
    hero = &engine::GameObject::Create("Hero");
    hero->transform().set_position(engine::Vector3(2, 0, 2));
    run::GameManager::Get().SetPlayer(*hero);
    core::GlobalEventManager::Get().GetEvent<core::PlayerMapTelportEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(&teleportsStarted, [this] { ++teleportsStarted; }));
    map->marksLayer()->SetRoomPortalMarkRPC("RoomPortalMark", portalAt, 1.0f);
    world.Step();
  }
  // Null when the layer is missing or empty, so callers assert before use. SetUp places one portal
  // mark, and the first child is taken to be that mark.
  hud::MapPortalController* PortalMark() {
    engine::Transform* layer = map->marksLayer()->portalLayer();
    return layer && layer->childCount() > 0 ? layer->GetChild(0).gameObject().GetComponent<hud::MapPortalController>() : nullptr;
  }

  engine::GameObject* hero = nullptr;
  engine::Vector3 portalAt{20, 0, 4};
  int teleportsStarted = 0;
};

TEST_F(RoomMapTeleports, APortalMarkClickOutsideAFightTeleportsAndClosesTheMap) {
  hud::MapPortalController* portal = PortalMark();
  ASSERT_NE(portal, nullptr);
  EXPECT_EQ(portal->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f) << "hidden while the map is closed";
  portal->TryTeleport();
  EXPECT_EQ(teleportsStarted, 0) << "nothing while the map is closed";

  map->OpenMap();
  EXPECT_EQ(portal->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  portal->TryTeleport();
  EXPECT_EQ(teleportsStarted, 1);
  EXPECT_TRUE(teleports->IsTeleporting());
  EXPECT_FALSE(map->IsMapOpen());
}

TEST_F(RoomMapTeleports, InAFightOrOnTheOwnMarkNothingHappens) {
  hud::MapPortalController* portal = PortalMark();
  ASSERT_NE(portal, nullptr);
  map->OpenMap();
  map->SetMapInFightRPC(true);
  portal->TryTeleport();
  EXPECT_TRUE(map->IsMapOpen());
  // The fight is lifted first, so that the refusal below is due to the mark being the hero's own.
  map->SetMapInFightRPC(false);
  hud::MapPortalController* own = map->trackingLayer()->MarkOf(*hero);
  ASSERT_NE(own, nullptr);
  own->TryTeleport();
  EXPECT_EQ(teleportsStarted, 0);
  EXPECT_FALSE(teleports->IsTeleporting());
  EXPECT_TRUE(map->IsMapOpen());
}

// The small map hides while a fight runs; the open window shows through it.
TEST_F(RoomMapTeleports, TheSmallMapHidesDuringAFight) {
  // Alpha follows both states: 1 closed in peace, 0 closed in a fight, 1 open in the same fight, 0
  // once closed again.
  auto* group = map->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->alpha(), 1.0f);
  map->SetMapInFightRPC(true);
  EXPECT_EQ(group->alpha(), 0.0f);
  map->OpenMap();
  EXPECT_EQ(group->alpha(), 1.0f);
  map->CloseMap();
  EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace

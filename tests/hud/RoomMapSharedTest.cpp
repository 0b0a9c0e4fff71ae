/*
 * Three connected clients hold the same seeded dungeon, and what the master finds has to show
 * alike on the others. A client's plan is made when a test calls Build for it, so it can come
 * early, late or after calls have arrived. Finds are set off by a room event or an unlocked door
 * in the master's own context, and the test runs the world until they have crossed the network.
 * PlanView snapshots are compared between clients, and MapCallLog tells which calls reached whom
 * and in what order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/RectTransform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/map/MapController.h"
#include "src/hud/roommap/MarksLayerController.h"
#include "src/hud/roommap/RoomsLayerController.h"
#include "src/run/GameManagerEvents.h"
#include "tests/grid/DungeonRig.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using hud::MapController;

// Hears the room map's calls beside the layers, in arrival order.
class MapCallLog final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t) {
    t.Rpc("ShowStartRoomsRPC", &MapCallLog::StartRooms, engine::Sender::Master());
    t.Rpc("ShowCoridorsRPC", &MapCallLog::Coridors, engine::Sender::Master());
    t.Rpc("ShowDoorsRPC", &MapCallLog::Doors, engine::Sender::Master());
    t.Rpc("SetRoomsMarksInfoToPlayer", &MapCallLog::Marks, engine::Sender::Master());
  }
  void StartRooms(const std::vector<std::int32_t>&) { sink->push_back("rooms"); }
  void Coridors(const std::vector<std::int32_t>&) { sink->push_back("corridors"); }
  void Doors(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) {
    sink->push_back("doors");
  }
  void Marks(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&, const engine::ValueArray&) {
    sink->push_back("marks");
  }
  // Not owned: it points at the fixture's calls entry for this client and is used unchecked, so it
  // has to be set before the first call can arrive.
  std::vector<std::string>* sink = nullptr;
};

// What one client's plan shows: every drawn cell and door with its place, size and visibility.
struct PlanView {
  std::vector<std::string> drawn;
  std::vector<std::int32_t> rooms, corridors;
  std::vector<std::string> doors;  // shown doors with their bar colour
  // Order counts in this comparison, so two views are equal only if their objects are also listed
  // in the same order.
  bool operator==(const PlanView&) const = default;
};
// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// PlanView's namespace. The drawn strings are many and are given as a count.
void PrintTo(const PlanView& v, std::ostream* os) {
  *os << v.drawn.size() << " drawn; rooms";
  for (std::int32_t id : v.rooms) *os << " " << id;
  *os << "; corridors";
  for (std::int32_t id : v.corridors) *os << " " << id;
  *os << "; doors";
  for (const std::string& d : v.doors) *os << " " << d;
}

// Three clients of one run (client 0 the master), each with the room map, the room registry and
// the doors of the same seeded layout.
class RoomMapShared : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(3);
    for (int i = 0; i < 3; ++i) {
      f.In(i, [this, i] {
        map[i] = &testing_support::InstantiatePanel<MapController>("RoomMapWindow");
        auto& registryObject = engine::GameObject::Create("Rooms");
        registry[i] = &registryObject.AddComponent<dungeon::RoomsController>();
        // The same arguments go in on each client. The layouts are computed apart and must come
        // out equal, as the calls name rooms and doors by id.
        grid_testing::DungeonRig rig = grid_testing::DungeonRig::Make(12345, 14);
        model[i] = std::make_shared<engine::grid::GridDungeonModel>(rig.builder->BuildLayout(*rig.config, *rig.dungeon));
        registry[i]->SetAllCells(model[i]->cells());
        for (const engine::grid::CellDoor& door : model[i]->doors()) {
          auto& runtime = engine::GameObject::Create("Door").AddComponent<dungeon::RoomDoor>();
          runtime.SetCellDoor(door, false);
          registry[i]->AddDoor(door, &runtime);
        }
        for (const engine::grid::Cell& cell : model[i]->cells()) {
          // The first cell of type Room is announced as the start room, and being first in equal
          // layouts it is the same one on each client. EnterStartRoom and OpenStartDoor rely on
          // it.
          if (cell.cellType != engine::grid::CellType::Room) continue;
          dungeon::RoomChangedEventArgs start{cell};
          core::GlobalEventManager::Get().GetEvent<dungeon::StartRoomChangedEvent>().Publish(&start);
          break;
        }
      });
    }
    f.world.Step();
    for (int i = 0; i < 3; ++i) {
      f.In(i, [this, i] {
        // Calls arrive at three objects, the map and its two layers, so each gets a log. All three
        // write to one list, which keeps the order across objects.
        for (engine::Component* layer : std::initializer_list<engine::Component*>{map[i], map[i]->roomsLayer(), map[i]->marksLayer()}) {
          layer->gameObject().AddComponent<MapCallLog>().sink = &calls[i];
        }
      });
    }
  }

  void Build(int i) {
    f.In(i, [&] {
      dungeon::DungeonCreateEventArgs args{model[i]};
      core::GlobalEventManager::Get().GetEvent<dungeon::DungeonCreateEvent>().Publish(&args);
    });
  }

  PlanView View(int i) {
    return f.In(i, [&] {
      PlanView view;
      std::vector<engine::RectTransform*> rects, marks;
      // Passing true takes in inactive objects, so the hidden plan is compared too, not just what
      // a player sees.
      map[i]->roomsLayer()->gameObject().GetComponentsInChildren(rects, true);
      map[i]->marksLayer()->gameObject().GetComponentsInChildren(marks, true);
      rects.insert(rects.end(), marks.begin(), marks.end());
      for (const engine::RectTransform* r : rects) {
        view.drawn.push_back(r->gameObject().name() + " " + std::to_string(r->anchoredPosition().x) + "," +
                             std::to_string(r->anchoredPosition().y) + " " + std::to_string(r->sizeDelta().x) + "x" +
                             std::to_string(r->sizeDelta().y));
      }
      for (const engine::grid::Cell& cell : model[i]->cells()) {
        if (map[i]->roomsLayer()->IsRoomShown(cell.id)) view.rooms.push_back(cell.id);
        if (map[i]->roomsLayer()->IsCoridorShown(cell.id)) view.corridors.push_back(cell.id);
      }
      for (const engine::grid::CellDoor& door : model[i]->doors()) {
        const hud::MapDoorController* mark = map[i]->marksLayer()->FindDoor(door);
        // A mark at less than full alpha counts as hidden. The bar colour goes into the string
        // below, so a door shown on both clients but coloured differently makes the views differ.
        if (!mark || mark->doorCanvasGroup->alpha() < 1.0f) continue;
        const engine::Color c = mark->doorImage->color();
        view.doors.push_back(std::to_string(mark->doorId) + ":" + std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
      }
      return view;
    });
  }

  // The master's hero enters the start room.
  void EnterStartRoom() {
    // Needs the start room announced in SetUp, since the pointer is followed unchecked. The event
    // is raised on the master alone; the others learn of it through the network.
    f.In(0, [&] {
      dungeon::RoomEnterdEventArgs args{*registry[0]->startRoom()};
      core::GlobalEventManager::Get().GetEvent<dungeon::RoomEnterdEvent>().Publish(&args);
    });
  }

  // The master opens the first door of the start room as a hero walking in does.
  void OpenStartDoor() {
    f.In(0, [&] {
      const std::int32_t start = registry[0]->startRoom()->id;
      for (const auto& [door, runtime] : registry[0]->roomDoors()) {
        // A door belongs to the start room if either side of it does. The first such door is
        // opened and the rest are left as they are.
        if (door.adjacentCells[0] != start && door.adjacentCells[1] != start) continue;
        runtime->UpdateLockStateForOthers();
        runtime->set_isLocked(false);
        return;
      }
    });
  }

  // The master opens a found door that leads into a room not yet shown; that room's id, or -1.
  std::int32_t OpenFoundDoor() {
    return f.In(0, [&]() -> std::int32_t {
      // Walks from the found doors to the cells beside them, keeps a Room cell not yet shown, then
      // looks up the runtime of that door and unlocks it if it is locked. Corridors are passed
      // over, and a door already unlocked does not count.
      for (const engine::grid::CellDoor& found : map[0]->findedDoors()) {
        for (const std::int32_t id : found.adjacentCells) {
          const engine::grid::Cell* cell = model[0]->GetCell(id);
          if (!cell || cell->cellType != engine::grid::CellType::Room || map[0]->roomsLayer()->IsRoomShown(id)) continue;
          for (const auto& [door, runtime] : registry[0]->roomDoors()) {
            if (door != found || !runtime->isLocked()) continue;
            runtime->UpdateLockStateForOthers();
            runtime->set_isLocked(false);
            return id;
          }
        }
      }
      return -1;
    });
  }

  void CreateHero(int i) {
    f.In(i, [] {
      engine::GameObject& hero = engine::GameObject::Create("Hero");
      core::PlayerCreateEventArgs args(&hero, true);
      core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&args);
    });
  }

  testing_support::NetFixture f;
  MapController* map[3] = {};
  dungeon::RoomsController* registry[3] = {};
  std::shared_ptr<const engine::grid::GridDungeonModel> model[3];
  std::vector<std::string> calls[3];
};

// The plan is far larger than the small frame, which clips it: what lies outside the frame takes no
// tap, so the HUD's buttons around it (the fire button among them) keep theirs. While a fight hides
// the small map, the frame takes none either.
TEST_F(RoomMapShared, OnlyTheShownSmallFrameTakesTaps) {
  f.In(0, [&] {
    engine::Screen::SetSize(1280, 720);
    // In the run HUD's safe area, as the level scene lays it.
    engine::GameObject* hud = engine::Layouts::Instantiate("HudScreen", nullptr);
    ASSERT_TRUE(hud);
    map[0]->transform().SetParent(hud->transform().Find("SafeArea"), false);
  });
  Build(0);
  CreateHero(0);
  EnterStartRoom();
  OpenStartDoor();
  f.world.Step();
  f.In(0, [&] {
    // World rectangles are right only once the layout has run, so it is forced before they are
    // read.
    engine::Canvas::ForceUpdateCanvases();
    const auto* frame = dynamic_cast<engine::RectTransform*>(map[0]->transform().Find("Frame"));
    ASSERT_TRUE(frame);
    const engine::Rect clip = frame->worldRect();
    const auto ofTheMap = [&](engine::Vector2 at) {
      const engine::GameObject* hit = engine::EventSystem::current().Raycast(at);
      return hit && hit->transform().IsChildOf(map[0]->transform());
    };
    // A point of a drawn room or corridor beyond the frame.
    std::vector<engine::Image*> tiles;
    map[0]->roomsLayer()->gameObject().GetComponentsInChildren(tiles);
    std::optional<engine::Vector2> outside;
    for (const engine::Image* tile : tiles) {
      const engine::Rect r = tile->rectTransform().worldRect();
      // One unit in from the corner, which lies inside the tile because tiles of 2 units or less
      // are skipped. A tile that takes no taps is skipped as well, since it could not show that
      // the clip is what stops them.
      const engine::Vector2 corner(r.x + 1, r.y + 1);
      if (tile->raycastTarget() && !clip.Contains(corner) && r.width > 2 && r.height > 2) outside = corner;
    }
    ASSERT_TRUE(outside) << "the plan reaches past the frame";
    EXPECT_FALSE(ofTheMap(*outside)) << outside->x << "," << outside->y;
    EXPECT_TRUE(ofTheMap(clip.center())) << "a tap on the small map opens it";
    map[0]->SetMapInFightRPC(true);
    EXPECT_FALSE(ofTheMap(clip.center())) << "the hidden small map takes no tap";
  });
}

TEST_F(RoomMapShared, EveryClientBuildsTheSameHiddenPlanAndTheMastersFindsRevealTheSameOnBoth) {
  Build(0);
  Build(1);
  f.world.Step();
  const PlanView hidden = View(0);
  EXPECT_EQ(hidden, View(1));
  EXPECT_GT(hidden.drawn.size(), model[0]->cells().size()) << "every room, corridor and door drawn";
  EXPECT_TRUE(hidden.rooms.empty() && hidden.corridors.empty() && hidden.doors.empty()) << "nothing found yet";
  EXPECT_TRUE(f.In(1, [&] { return map[1]->IsMapGenerated(); }));

  EnterStartRoom();
  ASSERT_TRUE(f.RunUntil([&] { return !View(1).doors.empty(); }));
  PlanView started = View(0);
  EXPECT_EQ(started, View(1));
  EXPECT_EQ(started.rooms, std::vector<std::int32_t>{registry[0]->startRoom()->id});
  EXPECT_TRUE(started.corridors.empty());

  OpenStartDoor();
  // The views were equal before the door opened as well, so equality alone shows little; the
  // checks after it ask for a walked corridor and more doors than before.
  ASSERT_TRUE(f.RunUntil([&] { return View(1).corridors.size() == View(0).corridors.size() && View(1) == View(0); }));
  const PlanView walked = View(0);
  EXPECT_FALSE(walked.corridors.empty()) << "the corridor behind the door is walked";
  EXPECT_EQ(walked.rooms, started.rooms) << "the walk finds doors, not rooms";
  EXPECT_GT(walked.doors.size(), started.doors.size());

  // A door the walk found opens: the room behind it shows, highlighted, on both.
  const std::int32_t behind = OpenFoundDoor();
  ASSERT_GE(behind, 0);
  // Growth is part of this condition, so the old, equal views cannot end the wait early.
  ASSERT_TRUE(f.RunUntil([&] { return View(1) == View(0) && View(1).rooms.size() > walked.rooms.size(); }));
  EXPECT_TRUE(f.In(1, [&] { return map[1]->roomsLayer()->IsRoomShown(behind) && map[1]->roomsLayer()->IsHowered(behind); }));
  // A door between the open start room and the walked corridor unlocks once both are known.
  int unlocked = 0;
  for (const auto& [door, runtime] : registry[0]->roomDoors()) unlocked += runtime->isLocked() ? 0 : 1;
  EXPECT_GE(unlocked, 1);
}

TEST_F(RoomMapShared, ALateJoinerGetsStartRoomsCorridorsAndDoorsInThatOrderOnlyToItself) {
  Build(0);
  Build(1);
  EnterStartRoom();
  OpenStartDoor();
  // Calls for the first finds have to land before the logs are cleared, or they would be taken for
  // the answer to the late client.
  f.world.RunFor(0.5);
  for (auto& log : calls) log.clear();

  // Client 2 has been connected since SetUp; what comes late is its plan and its hero.
  Build(2);
  CreateHero(2);
  ASSERT_TRUE(f.RunUntil([&] { return calls[2].size() >= 3; }));
  // The wait above ends at the third call, so a little more time lets a fourth one, or a stray one
  // to client 1, show up.
  f.world.RunFor(0.3);
  EXPECT_EQ(calls[2], (std::vector<std::string>{"rooms", "corridors", "doors"}));
  EXPECT_TRUE(calls[1].empty()) << "the answer goes to the asker alone";
  EXPECT_EQ(View(2), View(0));
}

// The show-map effect's question names its asker; one naming another player is refused by the
// master, so neither player hears an answer.
TEST_F(RoomMapShared, AMarksQuestionNamingAnotherActorGetsNothing) {
  Build(0);
  Build(1);
  Build(2);
  f.world.Step();
  const std::int32_t other = f.client(2).localActorNumber();
  f.In(1, [&] {
    auto* view = map[1]->GetComponent<realtime::NetworkView>();
    // Client 1 sends client 2's actor number. The call is made by name, as GetMapView, used below,
    // asks for the sender itself.
    const engine::Value asker(other);
    view->RPC("GetMarksFromMasterRPC", realtime::RpcTarget::MasterClient, std::span<const engine::Value>(&asker, 1));
  });
  // That no answer comes can be shown only by waiting. The proper question below then proves that
  // the way to the master works, so the silence was a refusal.
  f.world.RunFor(0.5);
  EXPECT_TRUE(calls[1].empty());
  EXPECT_TRUE(calls[2].empty());

  f.In(1, [&] { map[1]->GetMapView(); });
  ASSERT_TRUE(f.RunUntil([&] { return !calls[1].empty(); }));
  EXPECT_EQ(calls[1], std::vector<std::string>{"marks"});
  EXPECT_TRUE(calls[2].empty());
}

// Calls that reach a client before its plan is built are kept for it.
TEST_F(RoomMapShared, FindsThatArriveBeforeTheBuildShowOnceItIsBuilt) {
  Build(0);
  EnterStartRoom();
  OpenStartDoor();
  f.world.RunFor(0.5);
  Build(1);
  // One step is enough, because the finds were kept while client 1 had no plan and need no new
  // trip to the master.
  f.world.Step();
  EXPECT_EQ(View(1).corridors, View(0).corridors);
  EXPECT_EQ(View(1).doors, View(0).doors);
  EXPECT_FALSE(View(1).corridors.empty());
}

// A new master takes over what its plan shows and goes on unlocking doors.
TEST_F(RoomMapShared, ANewMasterRebuildsTheListsFromItsPlan) {
  Build(0);
  Build(1);
  EnterStartRoom();
  OpenStartDoor();
  // The next master has to know the finds before the handover, since its lists come from its own
  // plan.
  ASSERT_TRUE(f.RunUntil([&] { return View(1) == View(0) && !View(1).corridors.empty(); }));
  const std::vector<std::int32_t> rooms = f.In(0, [&] { return map[0]->openRoomCells(); });
  f.In(0, [&] { f.client(0).SetMasterClient(f.client(1).localActorNumber()); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }));
  f.world.RunFor(0.2);
  std::vector<std::int32_t> taken = f.In(1, [&] { return map[1]->openRoomCells(); });
  // Rebuilt lists need not follow the order in which the rooms were opened, so both sides are
  // sorted before they are compared.
  std::sort(taken.begin(), taken.end());
  std::vector<std::int32_t> expected = rooms;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(taken, expected);
  EXPECT_FALSE(f.In(1, [&] { return map[1]->findedDoors().empty(); }));
}

}  // namespace

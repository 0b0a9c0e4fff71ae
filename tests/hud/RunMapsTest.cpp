#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/backend/account/AccountLevel.h"
#include "src/core/data/AccountLevelData.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialEvents.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/dungeon/DoorEvents.h"
#include "src/dungeon/npcs/AngelEvents.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/hud/ContinuePlayPanel.h"
#include "src/hud/HUDManager.h"
#include "src/hud/MapEvents.h"
#include "src/hud/OpenEndPanelEvent.h"
#include "src/hud/map/JinnForTutorIcon.h"
#include "src/hud/map/JinnMapIcon.h"
#include "src/hud/map/Map.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/hud/map/MapController.h"
#include "src/mobskills/BossEvents.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/NetFixture.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The run level's HUD with its picture map, the own hero standing in it.
struct RunMaps : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    map = hud::Map::Get();
    hud = hud::HUDManager::Get();
    ASSERT_TRUE(map && hud);
    subs.Add<hud::OnMapOpenEvent>(this, &RunMaps::OnOpen);
    subs.Add<hud::OnMapCloseEvent>(this, &RunMaps::OnClose);
  }
  void OnOpen() { ++opens; }
  void OnClose() { ++closes; }
  void OnEndWindow() { ++endWindows; }
  engine::Vector3 HeroAt() const { return run::GameManager::Get().GetCurrentPlayer()->transform().position(); }
  // A living mob known to the room's mobs at the point.
  static player::MobHealth& Mob(const char* name, engine::Vector3 at) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
    go.transform().set_position(at);
    auto& health = go.AddComponent<player::MobHealth>();
    mobs::RoomMobsManager::Get().AddMob(health, false);
    return health;
  }
  engine::Transform& MapPart(const std::string& path) const { return *map->transform().Find(path); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  hud::Map* map = nullptr;
  hud::HUDManager* hud = nullptr;
  core::Subscriptions subs;
  int opens = 0;
  int closes = 0;
  int endWindows = 0;
};

// Only a mob strictly within the show radius (3D distance) has its icon drawn, where the mob is.
TEST_F(RunMaps, AMobIconShowsOnlyWithinTwentyUnitsOfTheOwnHero) {
  struct Case {
    const char* name;
    engine::Vector3 offset;
    bool shown;
  };
  const Case cases[] = {{"at 20 along x", {20.0f, 0, 0}, false},
                        {"at 19.9 along x", {19.9f, 0, 0}, true},
                        {"at 20 straight up", {0, 20.0f, 0}, false},
                        {"at 19.9 along z", {0, 0, 19.9f}, true}};
  std::vector<player::MobHealth*> made;
  for (const Case& c : cases) made.push_back(&Mob(c.name, HeroAt() + c.offset));
  world.Step();
  for (std::size_t i = 0; i < made.size(); ++i) {
    engine::Image* icon = map->MobIcon(made[i]);
    ASSERT_NE(icon, nullptr) << cases[i].name;
    EXPECT_EQ(icon->enabled(), cases[i].shown) << cases[i].name;
    if (!cases[i].shown) continue;
    const engine::Vector3 expected = map->TransformPositionToMapCoord(made[i]->transform().position());
    EXPECT_NEAR(icon->transform().localPosition().x, expected.x, 1e-3f) << cases[i].name;
    EXPECT_NEAR(icon->transform().localPosition().y, expected.y, 1e-3f) << cases[i].name;
  }
}

// The map's own list can drift from the room's (a removal heard for a mob still standing); a new
// master rebuilds every mob icon from the living mobs.
TEST_F(RunMaps, AMasterChangeRebuildsTheMobIconsFromTheLivingMobs) {
  player::MobHealth& kept = Mob("Kept", HeroAt() + engine::Vector3(3, 0, 0));
  player::MobHealth& dropped = Mob("Dropped", HeroAt() + engine::Vector3(0, 0, 3));
  world.Step();
  ASSERT_NE(map->MobIcon(&dropped), nullptr);
  player::MobHealth* heard = &dropped;
  core::GlobalEventManager::Get().GetEvent<mobs::MobRemovedEvent>().Publish(heard);
  EXPECT_EQ(map->MobIcon(&dropped), nullptr);
  const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer();
  ASSERT_NE(local, nullptr);
  core::GlobalEventManager::Get().GetEvent<net::MasterChangedEvent>().Publish(*local);
  ASSERT_NE(map->MobIcon(&dropped), nullptr) << "the standing mob has its icon again";
  ASSERT_NE(map->MobIcon(&kept), nullptr);
  EXPECT_NE(map->MobIcon(&dropped), map->MobIcon(&kept));
  world.Step();
  EXPECT_TRUE(map->MobIcon(&dropped)->enabled());
  EXPECT_TRUE(map->MobIcon(&dropped)->gameObject().activeSelf());
}

// The mini-map opens to the full map over a dark backdrop and back, each way announced; the hero's
// own HUD makes way while the full map is up.
TEST_F(RunMaps, TheFullMapOpensAndClosesBackToTheCornerAtItsScale) {
  engine::Transform& button = MapPart("MapButton");
  const engine::Transform& point = MapPart("MinimapPoint");
  EXPECT_FALSE(map->isFullMap());
  EXPECT_FLOAT_EQ(button.localScale().x, hud::Map::kMiniMapScale);
  map->ShowMap();
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(map->isFullMap());
  EXPECT_TRUE(MapPart("BlackBg").gameObject().activeSelf());
  EXPECT_TRUE(MapPart("CloseButton").gameObject().activeSelf());
  EXPECT_EQ(button.localPosition(), engine::Vector3(0.0f));
  const auto* heroUi = hud->transform().Find("SafeArea/HeroUI")->gameObject().GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(heroUi->alpha(), 0.0f);
  map->ShowMiniMap();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(map->isFullMap());
  EXPECT_FALSE(MapPart("BlackBg").gameObject().activeSelf());
  EXPECT_FLOAT_EQ(button.localScale().x, hud::Map::kMiniMapScale);
  EXPECT_NEAR(button.position().x, point.position().x, 1e-3f);
  EXPECT_NEAR(button.position().y, point.position().y, 1e-3f);
  EXPECT_EQ(heroUi->alpha(), 1.0f);
}

// The HUD's corner holds one small map: the room map's while its plan shows, the picture map's while
// a fight hides it. The picture map hidden takes no tap, and its full map gives way to the room map.
TEST_F(RunMaps, TheCornerHoldsTheRoomMapWhileItShowsElseThePictureMap) {
  hud::MapController* room = hud::MapController::Get();
  ASSERT_TRUE(room);
  ASSERT_TRUE(world.RunUntil([&] { return room->IsMapGenerated(); }, 5.0)) << "the level's plan was built";
  const auto* group = map->gameObject().GetComponent<engine::CanvasGroup>();
  world.Step();
  EXPECT_TRUE(room->IsShown());
  EXPECT_FALSE(map->isShown());
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->blocksRaycasts());
  room->SetMapInFightRPC(true);
  world.Step();
  EXPECT_FALSE(room->IsShown());
  EXPECT_TRUE(map->isShown());
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->blocksRaycasts());
  map->ShowMap();
  const int closed = closes;
  room->SetMapInFightRPC(false);
  world.Step();
  EXPECT_FALSE(map->isShown());
  EXPECT_FALSE(map->isFullMap()) << "the full map went back to the corner";
  EXPECT_EQ(closes, closed + 1);
}

// A boss place is named with the term, and its number when above 0.
TEST_F(RunMaps, ABossPlaceIsNamedWithItsNumberAboveZero) {
  for (const auto& [number, name] : {std::pair{0, "Boss"}, std::pair{3, "Boss 3"}}) {
    mobskills::OnBossPlaceAppearEventArgs place{HeroAt(), number, nullptr};
    core::GlobalEventManager::Get().GetEvent<mobskills::OnBossPlaceAppearEvent>().Publish(&place);
    engine::GameObject* icon = map->BossIcon(number);
    ASSERT_NE(icon, nullptr) << number;
    EXPECT_EQ(icon->transform().Find("Name")->gameObject().GetComponent<engine::Text>()->text(), name);
  }
  map->SetBossAsPassed(3);
  EXPECT_TRUE(map->BossIcon(3)->transform().Find("Passed")->gameObject().activeSelf());
  EXPECT_FALSE(map->BossIcon(0)->transform().Find("Passed")->gameObject().activeSelf());
}

// Chunk pictures on the 610 grid are centred on their extent and fitted into the map picture.
// A jinn's sign: red until it is blessed once, green while its extra blessing is on offer, gone
// when the jinn is spent; placed where the jinn stands.
TEST_F(RunMaps, AJinnsSignShowsItsStateAndGoesWhenTheJinnLeaves) {
  engine::GameObject& jinn = engine::GameObject::Create("Jinn");
  jinn.transform().set_position(HeroAt() + engine::Vector3(4, 0, 6));
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<dungeon::AngelAppearEvent>().Publish({&jinn, 0});
  hud::JinnMapIcon* icon = map->JinnIcon(&jinn);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->gameObject().name(), "MapJinnIcon");
  EXPECT_TRUE(icon->gameObject().activeInHierarchy());
  EXPECT_FALSE(icon->isGreen());
  const engine::Vector3 at = map->TransformPositionToMapCoord(jinn.transform().position());
  EXPECT_NEAR(icon->transform().localPosition().x, at.x, 1e-3f);
  EXPECT_NEAR(icon->transform().localPosition().y, at.y, 1e-3f);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, hud::Map::kJinnIconScale);
  const auto* sign = icon->transform().Find("Content/Sign")->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(sign->color(), hud::JinnMapIcon::kRed);

  bus.GetEvent<dungeon::OnJinnStateUpdateEvent>().Publish({&jinn, 1});
  EXPECT_TRUE(icon->isGreen());
  EXPECT_EQ(sign->color(), hud::JinnMapIcon::kGreen);
  bus.GetEvent<dungeon::OnJinnStateUpdateEvent>().Publish({&jinn, 3});
  EXPECT_FALSE(icon->gameObject().activeSelf());

  // Appearing blessed once, its sign starts green; another jinn's update leaves it alone.
  engine::GameObject& second = engine::GameObject::Create("Jinn2");
  bus.GetEvent<dungeon::AngelAppearEvent>().Publish({&second, 1});
  ASSERT_NE(map->JinnIcon(&second), nullptr);
  EXPECT_TRUE(map->JinnIcon(&second)->isGreen());
  bus.GetEvent<dungeon::OnJinnStateUpdateEvent>().Publish({&jinn, 3});
  EXPECT_TRUE(map->JinnIcon(&second)->gameObject().activeSelf());
}

// Before the tutorial is passed the sign carries a tip, shown at the first opening of the map only
// and gone at the tutorial's next map tip.
TEST_F(RunMaps, ANewcomersJinnSignShowsItsTipAtTheFirstMapOpeningOnly) {
  backend::NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 0);
  ASSERT_FALSE(backend::TutorialManager::IsPassed());
  engine::GameObject& jinn = engine::GameObject::Create("Jinn");
  core::GlobalEventManager::Get().GetEvent<dungeon::AngelAppearEvent>().Publish({&jinn, 0});
  hud::JinnMapIcon* icon = map->JinnIcon(&jinn);
  ASSERT_NE(icon, nullptr);
  auto* tutor = icon->transform().Find("Tutor")->gameObject().GetComponent<hud::JinnForTutorIcon>();
  ASSERT_NE(tutor, nullptr);
  EXPECT_FALSE(tutor->isTipShown());
  map->ShowMap();
  EXPECT_TRUE(tutor->isTipShown());
  core::GlobalEventManager::Get().GetEvent<backend::OnNextMapTipClickEvent>().Publish();
  EXPECT_FALSE(tutor->isTipShown());
  map->ShowMiniMap();
  map->ShowMap();
  EXPECT_FALSE(tutor->isTipShown()) << "once";
}

// In the time mode a sign stays hidden until the own hero's mark comes within 130 map units.
TEST_F(RunMaps, InTheTimeModeAJinnsSignWaitsForTheHerosMarkToComeNear) {
  run::GameModeController::set_gameMode(run::GameModeType::time);
  engine::GameObject& jinn = engine::GameObject::Create("Jinn");
  jinn.transform().set_position(HeroAt() + engine::Vector3(3000, 0, 3000));
  core::GlobalEventManager::Get().GetEvent<dungeon::AngelAppearEvent>().Publish({&jinn, 0});
  hud::JinnMapIcon* icon = map->JinnIcon(&jinn);
  ASSERT_NE(icon, nullptr);
  engine::Transform& mark = MapPart("MapButton/Mask/Content/ObjectsRoot/LocalPlayer");
  const engine::Transform* content = icon->transform().Find("Content");
  const engine::Vector3 sign = icon->transform().localPosition();
  // The map moves the hero's mark each frame; the sign reads where it stands after that.
  const auto markAt = [&](float distance) {
    mark.set_localPosition(sign + engine::Vector3(distance, 0, 0));
    icon->Update();
  };
  world.Step();
  ASSERT_TRUE(icon->isHidden());
  markAt(131.0f);
  EXPECT_TRUE(icon->isHidden());
  EXPECT_FALSE(content->gameObject().activeSelf());
  markAt(129.0f);
  EXPECT_FALSE(icon->isHidden());
  EXPECT_TRUE(content->gameObject().activeSelf());
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
}

TEST_F(RunMaps, AChunkListIsDrawnRecentredOnItsExtent) {
  struct Chunk {
    float x, y;
    const char* sprite;
    engine::Vector2 drawn;
  };
  // Left of the entry the x extent is the longer side (moved right), above it y is (moved down).
  const Chunk chunks[] = {{-610, 0, "ChunkB", {0, -305}},
                          {-1220, 610, "ChunkA", {-610, 305}},
                          {0, 610, "ChunkC", {610, 305}},
                          {0, 0, "ChunkA", {610, -305}}};
  for (const Chunk& c : chunks) map->AddDungeonChunk(c.x, c.y, c.sprite, std::string(c.sprite) + "Fog", engine::Quaternion());
  map->SetStartTileWorldPosition(engine::Vector3(0, 0, 0));
  map->SetMapCentralPositionAndSetScale();
  ASSERT_EQ(map->mapChunks().size(), std::size(chunks));
  for (std::size_t i = 0; i < std::size(chunks); ++i) {
    EXPECT_EQ(map->mapChunks()[i]->anchoredPosition(), chunks[i].drawn) << i;
  }
  // 1024-unit picture over 3 x 2 chunks: the wider side decides.
  const float k = 1024.0f / (1220.0f + hud::Map::kChunkSize);
  EXPECT_FLOAT_EQ(MapPart("MapButton/Mask/Content/DungeonMapContent").localScale().x, k);
  EXPECT_FLOAT_EQ(map->scale(), k * 3.1f);
  EXPECT_EQ(map->mapFogChunks().size(), 3u) << "one fog picture per chunk picture";
  EXPECT_EQ(map->mapFogChunks().at("ChunkA"), "ChunkAFog");
}

// The end window comes a second after the win, not before.
TEST_F(RunMaps, TheEndWindowShowsOneSecondAfterTheWin) {
  subs.Add<hud::OpenEndPanelEvent>(this, &RunMaps::OnEndWindow);
  run::GameManager::Get().Win();
  world.RunFor(hud::HUDManager::kEndWindowSeconds - 0.1);
  // The statistics window's own hand-over may come at once; the HUD's comes at the second.
  const int before = endWindows;
  world.RunFor(0.2);
  EXPECT_EQ(endWindows, before + 1);
}

TEST_F(RunMaps, TheRunsGoldShowsAsItsNumber) {
  hud->SetGold(250);
  world.Step();
  EXPECT_EQ(hud->transform().Find("SafeArea/RunCurrencies/Gold/goldText")->gameObject().GetComponent<engine::Text>()->text(),
            "250");
}

// A finished room is told with the level's number until the party enters a door.
TEST_F(RunMaps, AFinishedRoomShowsTheLevelsNumberUntilADoorIsEntered) {
  const engine::Transform* label = hud->transform().Find("SafeArea/RoomText");
  ASSERT_NE(label, nullptr);
  const auto* group = label->gameObject().GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->alpha(), 0.0f);
  core::GlobalEventManager::Get().GetEvent<core::FinishRoomEvent>().Publish();
  EXPECT_EQ(group->alpha(), 1.0f);
  for (const char* path : {"text", "textShadow"}) {
    EXPECT_EQ(label->Find(path)->gameObject().GetComponent<engine::Text>()->text(), "Room 1") << path;
  }
  core::GlobalEventManager::Get().GetEvent<dungeon::OnDoorEnterEvent>().Publish();
  EXPECT_EQ(group->alpha(), 0.0f);
}

// Two players in one run room: the other one's hero has its icon and name until that player leaves.
TEST(RunMapsTwoPlayers, ALeavingPlayersIconGoesTheNextFrame) {
  testing_support::NetFixture f;
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] { engine::TemplateRegistry::Get().Register("MapTestHero", [](engine::GameObject&) {}); });
  }
  f.GatherInRun(2);
  hud::Map* map = f.In(0, [] {
    testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    return hud::Map::Get();
  });
  ASSERT_NE(map, nullptr);
  f.world.Step();
  f.In(0, [] {
    engine::GameObject& own = engine::GameObject::Create("OwnHero");
    core::PlayerCreateEventArgs created(&own, true);
    core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&created);
  });
  const std::int32_t other = f.client(1).localActorNumber();
  f.In(1, [] { realtime::RealtimeClient::Get().Instantiate("MapTestHero", engine::Vector3(4, 0, 2), engine::Quaternion()); });
  realtime::NetworkView* view = nullptr;
  ASSERT_TRUE(f.RunUntil([&] {
    return f.In(0, [&] {
      for (realtime::NetworkView* v : engine::FindObjectsOfType<realtime::NetworkView>()) {
        if (v->ownerActorNr() == other) view = v;
      }
      return view != nullptr;
    });
  }));
  f.In(0, [&] {
    core::NetworkPlayerCreateEventArgs created(&view->gameObject(), view);
    core::GlobalEventManager::Get().GetEvent<core::NetworkPlayerCreateEvent>().Publish(&created);
  });
  f.world.Step();
  engine::GameObject* icon = f.In(0, [&] { return map->PlayerIcon(view); });
  ASSERT_NE(icon, nullptr);
  f.In(0, [&] {
    EXPECT_EQ(icon->transform().localPosition(), map->TransformPositionToMapCoord(view->transform().position()));
  });
  engine::Ref<engine::GameObject> kept = icon;
  f.In(0, [&] {
    const realtime::RoomPlayer* player = realtime::RealtimeClient::Get().FindPlayer(other);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(icon->transform().Find("Name")->gameObject().GetComponent<engine::Text>()->text(), player->nickName);
  });
  f.In(1, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return realtime::RealtimeClient::Get().FindPlayer(other) == nullptr; }); }));
  f.world.Step();
  EXPECT_FALSE(kept) << "the icon went with its player";
}

// Resuming nothing, the save's tokens are credited as a give-up credits them.
TEST(RunMapsAccount, UpdateAccountProgressCreditsTheRunTokensAsGivingUpDoes) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a", {{"AccountLevel", 0}, {"AccountProgressValue", "30.00"}});
  engine::DeviceSettings::SetInt("SimpleTokensGetted", 20);
  const core::AccountLevelData& levels = core::AccountLevelData::Get();
  hud::ContinuePlayPanel::UpdateAccountProgress();
  const int level = backend::AccountLevel::GetCurLevel();
  const float progress = backend::AccountLevel::GetCurProgress();
  testing_support::LoadStore("a", {{"AccountLevel", 0}, {"AccountProgressValue", "30.00"}});
  hud::ContinuePlayPanel::CreditAccountExperience(20, levels);
  EXPECT_EQ(level, backend::AccountLevel::GetCurLevel());
  EXPECT_FLOAT_EQ(progress, backend::AccountLevel::GetCurProgress());
  EXPECT_GT(progress, 30.0f);
  EXPECT_EQ(engine::DeviceSettings::GetInt("SimpleTokensGetted"), 20) << "kept for the battle pass";
}

}  // namespace

/*
 * Covers HUD and hub widgets in three settings: an offline run level for the off-screen indicators
 * and the debug panel, a two-client room for handing over the master role, and a fixture with its
 * own card databases for the grid of mob and boss cards. The indicator tests place objects through
 * the camera's view and compare the drawn rectangle with computed screen positions. The card tests
 * set card states in the atlas first, then build a grid and publish the card-load event that fills
 * it outside the hub.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/MobCard.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/atlas/CardObjectController.h"
#include "src/hud/CameraController.h"
#include "src/hud/DebugPanel.h"
#include "src/hud/EnemyIndicator.h"
#include "src/hud/MobsCardsPanelController.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/progression/endofrun/StarsPanelController.h"
#include "src/run/GameManager.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RoomFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using heroes::AtlasController;
using heroes::CardObjectController;
using hud::EnemyIndicator;
using hud::MobsCardsPanelController;

// The run level's HUD, whose indicator layer marks chosen objects out of the camera's sight.
struct Indicators : ::testing::Test {
  // The setup is done here and not in a constructor because ASSERT macros return from the
  // function, which a constructor does not allow. A failed step ends the setup before a null
  // pointer is used.
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    indicator = EnemyIndicator::Get();
    ASSERT_NE(indicator, nullptr);
    camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Held still, so a target placed by the camera's view stays where it was put.
    camera->GetComponent<hud::CameraController>()->set_enabled(false);
  }
  // An object on the camera's line through a viewport point, 20 units out.
  engine::GameObject& At(float vx, float vy) {
    // Viewport coordinates run from 0 to 1 from the bottom left, so a y of 1.05 lies just above
    // the screen and an x of 1.2 past its right edge.
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(vx, vy, 0));
    engine::GameObject& go = engine::GameObject::Create("Target");
    go.transform().set_position(ray.origin + ray.direction * 20.0f);
    return go;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  EnemyIndicator* indicator = nullptr;
  engine::Camera* camera = nullptr;
};

// Rectangles in screen pixels from the top left, on the 1280 x 720 screen, offset and size 20.
TEST_F(Indicators, AnOffScreenObjectIsMarkedAtTheNearestEdgeAndAnOnScreenOneNot) {
  const float w = 1280, h = 720, off = indicator->offset(), size = indicator->size();
  // With offset and size 20, the first case gives left 640 + 20 = 660 and top 20. The second gives
  // left 1280 - 20 - 20 = 1240 and top 720 - (360 - 20) = 380. The third gives left 320 + 20 = 340
  // and top 720 - 20 - 20 = 680.
  const struct Case {
    const char* what;
    float vx, vy;
    bool drawn;
    float left, top;
  } cases[] = {
      {"just above the top", 0.5f, 1.05f, true, 0.5f * w + off, off},
      {"past the right edge", 1.2f, 0.5f, true, w - size - off, h - (0.5f * h - off)},
      {"under the bottom", 0.25f, -0.3f, true, 0.25f * w + off, h - size - off},
      {"on screen", 0.5f, 0.5f, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& target = At(c.vx, c.vy);
    const int id = indicator->AddCustomIndicator(&target, "MapBossIcon", "MapBorder");
    // The id is for removing the entry, the slot for finding its image. A new entry is added at
    // the end, so its slot is the last index.
    const std::size_t slot = indicator->customIndicators().size() - 1;
    // Indicators are drawn as the world steps, so a step is needed after adding an entry and again
    // after removing it.
    world.Step();
    engine::Image* icon = indicator->iconImage(slot);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject().activeSelf(), c.drawn);
    if (c.drawn) {
      EXPECT_NEAR(indicator->rect().x, c.left, 1.0f);
      EXPECT_NEAR(indicator->rect().y, c.top, 1.0f);
      EXPECT_EQ(indicator->rect().width, size);
      // On the HUD, in its units: the same place measured from its top left corner.
      const float units = indicator->GetComponent<engine::RectTransform>()->width() / w;
      EXPECT_NEAR(icon->rectTransform().anchoredPosition().x, c.left * units, 1.0f);
      EXPECT_NEAR(icon->rectTransform().anchoredPosition().y, -c.top * units, 1.0f);
      EXPECT_EQ(icon->sprite(), "MapBossIcon");
    }
    indicator->RemoveCustorIndicator(id);
    world.Step();
    // The image outlives its entry and is only switched off, which is why the pointer taken above
    // can still be read.
    EXPECT_FALSE(icon->gameObject().activeSelf()) << "a removed entry draws nothing";
  }
}

TEST_F(Indicators, AnEntryWithoutAnIconOrTargetDrawsNothingAndAnUnknownIdRemovesNothing) {
  // Both targets lie above the screen, where a complete entry would be drawn, so a hidden image is
  // due to the missing icon or target.
  engine::GameObject& target = At(0.5f, 1.2f);
  indicator->AddCustomIndicator(&target, "", "MapBorder");
  engine::GameObject& gone = At(0.5f, 1.2f);
  indicator->AddCustomIndicator(&gone, "MapBossIcon", "MapBorder");
  // The object is destroyed after it was added, so the indicator has to cope with an entry whose
  // target is gone.
  engine::Destroy(gone);
  world.Step();
  world.Step();
  EXPECT_FALSE(indicator->iconImage(0)->gameObject().activeSelf());
  EXPECT_FALSE(indicator->iconImage(1)->gameObject().activeSelf());
  indicator->RemoveCustorIndicator(9999);
  // The entry of the destroyed target still counts: an entry leaves the list by its id and not by
  // losing its target.
  EXPECT_EQ(indicator->customIndicators().size(), 2u);
}

// The developers' panel: its gate, its window, and the immortal hero.
TEST_F(Indicators, TheDebugPanelOpensClosesAndMakesTheOwnHeroImmortal) {
  EXPECT_FALSE(hud::DebugPanel::IsAllowed()) << "the shipped settings list no account";
  EXPECT_EQ(engine::FindObjectOfType<hud::DebugPanel>(), nullptr) << "so the run's HUD has none";
  // Built directly from its layout, which does not go through the IsAllowed gate checked above.
  auto& panel = testing_support::InstantiatePanel<hud::DebugPanel>("DebugPanel");
  EXPECT_FALSE(panel.isOpen());
  panel.OnOpenClick();
  EXPECT_TRUE(panel.isOpen());
  auto* health = run::GameManager::Get().GetCurrentPlayer()->GetComponent<player::PlayerHealth>();
  // Turned off first, so that the flag seen after the click can only come from the click.
  health->set_isImmortal(false);  // past the spawn's immunity
  panel.OnImmortalClick();
  EXPECT_TRUE(health->isImmortal());
  panel.OnCloseClick();
  EXPECT_FALSE(panel.isOpen());
}

// The room keeps its rules for the developers too: a living master keeps the role; one that fell
// silent is replaced by the player who asks, whose second click changes nothing.
TEST(DebugPanel, GetMasterClaimsTheRoleFromASilentMaster) {
  testing_support::RoomFixture f(2);
  f.Gather("debug", {}, 2);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).isMasterClient(); }));
  // Each click builds a new panel inside client 1's context, so the request is made in the name of
  // that client and not of the master.
  const auto click = [&] {
    engine::ContextScope scope(f.ctx(1));
    testing_support::InstantiatePanel<hud::DebugPanel>("DebugPanel").OnGetmasterClick();
  };
  click();
  f.world.RunFor(0.5);
  EXPECT_TRUE(f.client(0).isMasterClient()) << "refused while the master answers";
  EXPECT_FALSE(f.client(1).isMasterClient());
  // Client 0 goes silent without the room being told. The 2.5 seconds that follow let the silence
  // grow long enough for the claim to be granted.
  f.network.DropUnnoticed(0);
  f.world.RunFor(2.5);
  click();
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }));
  // Client 1 is already master here, so this click must neither pass the role on nor drop it.
  click();
  f.world.RunFor(0.5);
  EXPECT_TRUE(f.client(1).isMasterClient());
}

// Derives the localization keys from the name: "Wolf" gets the card name "tkWolf" and the
// description "tkWolfDescription", the keys the tile tests expect.
template <class C>
std::shared_ptr<C> Card(const std::string& name, const std::string& icon = "") {
  auto card = std::make_shared<C>();
  card->name = name;
  card->icon = icon;
  card->cardName = "tk" + name;
  card->casrdDescription = "tk" + name + "Description";
  return card;
}

// The atlas with its own mob and boss cards, and the hub's grid of them.
struct MobCards : ::testing::Test {
  // Prepares the atlas in a fixed order: the store, the cards, then the states. Mobs go in the
  // first place of the list and bosses in the fifth, the rest being null. State keys join a prefix
  // and the card's name, as in "mob_card_Rat".
  MobCards() {
    testing_support::LoadStore("a", engine::Json::object());
    mobs.cards = {Card<core::MobCard>("Rat"), Card<core::MobCard>("Bat"), Card<core::MobCard>("Wolf", "MobIconWolf")};
    // Stray is a mob card placed among the bosses, so a boss grid has one card that cannot carry a
    // score.
    bosses.cards = {Card<core::BossCard>("Gruk", "BossIconGruk"), Card<core::MobCard>("Stray", "MobIconStray")};
    atlas = &engine::GameObject::Create("Atlas").AddComponent<AtlasController>();
    atlas->SetCards({&mobs, nullptr, nullptr, nullptr, &bosses, nullptr});
    const struct {
      const char* key;
      core::CardState state;
    } states[] = {{"mob_card_Rat", core::CardState::close}, {"mob_card_Bat", core::CardState::open},
                  {"mob_card_Wolf", core::CardState::known}, {"boss_card_Gruk", core::CardState::known},
                  {"boss_card_Stray", core::CardState::known}};
    for (const auto& s : states) atlas->SetCardState(s.key, static_cast<int>(s.state));
    // The best score is stored under the card's state key followed by " score".
    backend::NetworkPrefs::SetInt("boss_card_Gruk score", 2);
  }
  // Setup is called before the world steps, so the panel knows its cards, its key prefix and
  // whether to show scores by its first update.
  MobsCardsPanelController& Panel(const core::CardsDataBase& db, const char* prefix, bool scores) {
    auto& panel = testing_support::InstantiatePanel<MobsCardsPanelController>("MobsCardsPanel");
    panel.Setup(db, prefix, scores);
    return panel;
  }
  // The tests index this list by card, relying on the tiles having the order of the cards in the
  // database.
  static std::vector<CardObjectController*> Tiles(MobsCardsPanelController& panel) {
    std::vector<CardObjectController*> tiles;
    panel.content().GetComponentsInChildren<CardObjectController>(tiles, true);
    return tiles;
  }
  static void CardsLoaded() {
    core::CardsEndLoadEventArgs args;
    core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::CardsDataBase mobs, bosses;
  AtlasController* atlas = nullptr;
};

// Closed and open cards alike are unknown: the closed picture and "tkUnknownCard"; a known one its own.
TEST_F(MobCards, OnlyKnownCardsShowTheirPictureAndTexts) {
  MobsCardsPanelController& panel = Panel(mobs, AtlasController::mobsPrefix, false);
  world.Step();
  // The step gives the panel its chance to build, so an empty grid here means that it is waiting
  // for the event.
  EXPECT_TRUE(Tiles(panel).empty()) << "outside the hub it waits for the atlas";
  CardsLoaded();
  const std::vector<CardObjectController*> tiles = Tiles(panel);
  ASSERT_EQ(tiles.size(), 3u);
  // One row for each of Rat (closed), Bat (open) and Wolf (known), in database order.
  const struct {
    const char* header;
    const char* text;
    bool closed;
  } expected[] = {{"tkUnknownCard", "", true}, {"tkUnknownCard", "", true}, {"tkWolf", "tkWolfDescription", false}};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tiles[i]->tooltip().headerLocalizationKey(), expected[i].header);
    EXPECT_EQ(tiles[i]->tooltip().tooltipLocalizationKey(), expected[i].text);
    EXPECT_EQ(tiles[i]->isClosedShown(), expected[i].closed);
    EXPECT_EQ(tiles[i]->icon()->gameObject().activeSelf(), !expected[i].closed);
    EXPECT_FALSE(tiles[i]->isScoreShown());
  }
  EXPECT_EQ(tiles[2]->icon()->sprite(), "MobIconWolf");

  // A later load builds the grid anew rather than adding to it.
  atlas->SetCardState("mob_card_Rat", static_cast<int>(core::CardState::known));
  CardsLoaded();
  // The step comes before the grid is read again. A count of 3 and not 6 shows that the earlier
  // tiles are gone.
  world.Step();
  const std::vector<CardObjectController*> again = Tiles(panel);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[0]->tooltip().headerLocalizationKey(), "tkRat");
}

TEST_F(MobCards, InTheHubTheGridIsBuiltAtOnce) {
  // An empty scene is registered under the hub's name and loaded before the panel is built,
  // because the panel's behaviour depends on being in the hub. No card-load event is published in
  // this test.
  engine::SceneManager::Get().AddToBuild(net::RegionConnectionController::kCitadelScene, [](engine::Scene&) {});
  engine::SceneManager::Get().LoadScene(net::RegionConnectionController::kCitadelScene);
  world.Step();
  MobsCardsPanelController& panel = Panel(mobs, AtlasController::mobsPrefix, false);
  world.Step();
  EXPECT_EQ(Tiles(panel).size(), 3u);
}

// A boss grid lights the best score of each known boss card; a card of another kind has none to show.
TEST_F(MobCards, ABossGridShowsTheBestScoreOfKnownBossCards) {
  std::vector<std::string> errors;
  // Collects error messages from before the panel is built until the grid is filled. The lambda
  // refers to a local vector, so it must be removed before the test ends.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  MobsCardsPanelController& panel = Panel(bosses, AtlasController::bossesPrefix, true);
  world.Step();
  CardsLoaded();
  engine::Log::RemoveListener(listener);
  const std::vector<CardObjectController*> tiles = Tiles(panel);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_TRUE(tiles[0]->isScoreShown());
  // The 2 is the score the fixture stored for Gruk.
  EXPECT_EQ(tiles[0]->score()->litCount(), 2);
  EXPECT_FALSE(tiles[1]->isScoreShown());
  // Compares the whole list, so Stray has to be reported exactly once and no other error may
  // appear. Its tile is still built, only without a score.
  EXPECT_EQ(errors, std::vector<std::string>{"MobsCardsPanelController: Stray is no boss card and has no score"});
}

}  // namespace

/*
 * Checks the developer cheat pages by building their panels in a small world, pressing buttons
 * through FireClick and reading back what changed: events heard, items owned, effects applied,
 * texts shown. The CheatViews fixture keeps one client's context in scope for the whole test, and
 * PartyView extends it with the party panel. The first and last tests need no world, because they
 * run static functions over tables of cases. The button grids exist only after a world step, so
 * those tests call Step before they count children.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/BotsCheats.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/devtools/cheats/GetItemCheatButton.h"
#include "src/devtools/cheats/GroupStats.h"
#include "src/devtools/cheats/ItemCheat.h"
#include "src/devtools/cheats/ItemsCheatsPanel.h"
#include "src/devtools/cheats/MobsOnSpawners.h"
#include "src/devtools/cheats/PerkCheat.h"
#include "src/devtools/cheats/PerksCheatsPanel.h"
#include "src/devtools/cheats/PlayerGroupStats.h"
#include "src/hud/CameraController.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/perks/GameEffectsMap.h"
#include "src/perks/LevelupPanelController.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using devtools::GetItemCheatButton;

// One client with a loaded store and the developer setting on.
struct CheatViews : ::testing::Test {
  // The members below are initialised before this body runs, so these calls already act in client
  // 0's context.
  CheatViews() {
    core::GlobalEventManager::Get();
    devtools::DeveloperSetting::SetOn(true);
    testing_support::LoadStore("a", {{"TutorialPassed", 1}});
  }
  // Looks at direct children only and keeps their order, which the tests rely on when they match
  // buttons to table entries by index. Children without a P are skipped, and a null parent gives
  // an empty list.
  template <class P>
  std::vector<P*> Under(engine::Transform* parent) {
    std::vector<P*> found;
    for (int i = 0; parent && i < parent->childCount(); ++i) {
      if (auto* p = parent->GetChild(i).gameObject().template GetComponent<P>()) found.push_back(p);
    }
    return found;
  }

  // The order of these members matters: scope needs a built world, and destruction runs in
  // reverse, so subs goes while the context and the world still stand.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::Subscriptions subs;
};

TEST(CheatViewsFields, EmptyFieldsReadAsItemZeroAndOneCopyAndOnlyWholeNumbersGrant) {
  struct Case {
    const char* id;
    const char* count;
    // Item ID first, then count; nullopt means that the press must grant nothing.
    std::optional<std::pair<int, int>> read;
  };
  // The two fields have different defaults, so an empty id with "3" reads as (0, 3) and "12" with
  // an empty count as (12, 1). One bad field refuses the pair even if the other is fine, as "12x"
  // with "3" does. A count below one is refused as well, not raised to one.
  const Case cases[] = {
      {"", "", std::pair{0, 1}},     {"12", "", std::pair{12, 1}}, {"", "3", std::pair{0, 3}},
      {"12", "3", std::pair{12, 3}}, {"12x", "3", std::nullopt},   {"12", "1.5", std::nullopt},
      {"a", "", std::nullopt},       {"12", "0", std::nullopt},    {"12", "-2", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " / " + c.count);
    EXPECT_EQ(GetItemCheatButton::ReadFields(c.id, c.count), c.read);
  }
}

// Keeps the events in order of arrival, so a test can check both how many came and what each
// carried.
struct GotItems {
  void On(const shop::GotItem& g) { got.push_back(g); }
  std::vector<shop::GotItem> got;
};

TEST_F(CheatViews, TheItemPageGrantsTypedItemsAndHasAButtonPerCatalogueItemThatAddsOne) {
  testing_support::InstantiatePanel<devtools::CheatPanel>("CheatPanel");
  auto& page = testing_support::InstantiatePanel<devtools::ItemsCheatsPanel>("CheatItemsPage");
  engine::GameObject* root = &page.gameObject();
  GotItems heard;
  subs.Add<shop::OnGotItemEvent>(&heard, &GotItems::On);

  // The item is looked up by name, so the test does not depend on its numeric ID.
  const core::Item* blade = core::ItemsMap::Get().GetByName("tkTombBladeEpic");
  ASSERT_NE(blade, nullptr);
  auto* id = engine::Layouts::Find(root, "GetItemRow/itemID")->gameObject().GetComponent<engine::InputField>();
  auto* get = engine::Layouts::Find(root, "GetItemRow/getButton")->gameObject().GetComponent<ui::SButton>();
  ASSERT_TRUE(id && get);
  // Only the ID is typed. The count of 1 expected below agrees with how ReadFields treats an empty
  // count field.
  id->set_text(std::to_string(blade->ID));
  get->FireClick();
  ASSERT_EQ(heard.got.size(), 1u);
  EXPECT_EQ(heard.got[0].item, blade);
  EXPECT_EQ(heard.got[0].count, 1);
  // A name is not a whole number, so this press publishes nothing and the list keeps its single
  // entry.
  id->set_text("blade");
  get->FireClick();
  EXPECT_EQ(heard.got.size(), 1u);

  world.Step();  // the grid is made once the page has started
  const std::vector<devtools::ItemCheat*> buttons = Under<devtools::ItemCheat>(page.content());
  const std::vector<core::Item>& all = core::ItemsMap::Get().GetAllItems();
  // This has to stop the test on a mismatch, since the loop below indexes both lists together.
  // Buttons follow catalogue order.
  ASSERT_EQ(buttons.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(buttons[i]->itemID(), all[i].ID);
  const engine::Text* map = engine::Layouts::Find(&buttons.back()->gameObject(), "mapText")->gameObject().GetComponent<engine::Text>();
  // The label shows the level plus one, so an item of level 0 reads "1".
  EXPECT_EQ(map->text(), std::to_string(all.back().level + 1));
  // Building again must leave one button per item, not a second set beside the first.
  page.Build();
  EXPECT_EQ(Under<devtools::ItemCheat>(page.content()).size(), all.size());

  engine::GameObject::Create("Items").AddComponent<items::ItemsController>();
  // The count is taken just before the press, so whatever the loaded store already owns does not
  // matter.
  const std::size_t owned = items::Items::GetAllItems().size();
  buttons.front()->button()->FireClick();
  const auto nowOwned = items::Items::GetAllItems();
  ASSERT_EQ(nowOwned.size(), owned + 1);
  // The new item is appended at the end, and it is the catalogue's own entry, compared by address.
  EXPECT_EQ(std::get<0>(nowOwned.back()), &all.front());
}

// An effect that only notes whom it was applied to.
struct NotedEffect final : effects::GameEffect {
  // The overridden method is const, so the fields it writes are mutable.
  void Apply(engine::GameObject& affected, engine::GameObject* affecting, engine::GameObject* owner,
             const std::any&) const override {
    applied.push_back(&affected);
    // Once set, this stays set, so a single check at the end covers each earlier call.
    withOthers = withOthers || affecting || owner;
  }
  mutable std::vector<engine::GameObject*> applied;
  mutable bool withOthers = false;
};

TEST_F(CheatViews, EntriesSharingAnEffectGetOnePerkButtonWhosePressGivesTheHeroThePerk) {
  // Starts the saving of run progress first, since the test reads the perks back through
  // LoadHeroPerks.
  run::LevelProgressSave::StartSaving();
  NotedEffect swift;
  swift.effectName = "SwiftPerk";
  NotedEffect stone;
  stone.effectName = "StonePerk";
  core::GameEffectsMap table;
  // The first two entries differ in icon but point at the same effect, which is what makes them
  // duplicates here.
  const std::pair<const NotedEffect*, const char*> entries[] = {
      {&swift, "IconSwift"}, {&swift, "IconSwiftAgain"}, {&stone, "IconStone"}};
  for (const auto& [effect, icon] : entries) {
    core::LevelUpEffect entry;
    entry.stats = effect;
    entry.icon = icon;
    table.levlUpEffects.push_back(entry);
  }
  auto& page = testing_support::InstantiatePanel<devtools::PerksCheatsPanel>("CheatPerksPage");
  // The table is handed over before the step that makes the grid, so the buttons come from these
  // three entries.
  page.set_effects(&table);
  world.Step();
  const std::vector<devtools::PerkCheat*> buttons = Under<devtools::PerkCheat>(page.content());
  ASSERT_EQ(buttons.size(), 2u);
  // The first entry of an effect stands for it: index 0 for swift, index 1 is passed over, index 2
  // for stone.
  EXPECT_EQ(buttons[0]->buttonEffect(), &table.levlUpEffects[0]);
  EXPECT_EQ(buttons[1]->buttonEffect(), &table.levlUpEffects[2]);
  page.Build();
  EXPECT_EQ(Under<devtools::PerkCheat>(page.content()).size(), 2u);

  // No hero: nothing is applied or recorded.
  buttons[1]->button()->FireClick();
  EXPECT_TRUE(stone.applied.empty());
  EXPECT_TRUE(run::LevelProgressSave::LoadHeroPerks().empty());
  // Searches for an existing object instead of calling Get(), so the check itself does not ask for
  // a manager.
  EXPECT_EQ(engine::FindObjectOfType<run::GameManager>(), nullptr) << "a menu gets no stand-in director";

  engine::GameObject& hero = engine::GameObject::Create("Hero");
  run::GameManager::Get().SetPlayer(hero);
  buttons[1]->button()->FireClick();
  // Exactly one application: the press made without a hero was dropped, not kept for later.
  EXPECT_EQ(stone.applied, std::vector<engine::GameObject*>{&hero});
  EXPECT_FALSE(stone.withOthers);
  EXPECT_TRUE(swift.applied.empty());
  // The save records the effect's name, not the entry's icon.
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks(), std::vector<std::string>{"StonePerk"});
  const auto& taken = perks::LevelupPanelController::applyedEffects();
  ASSERT_FALSE(taken.empty());
  // Compared by address, so the button must pass on the table's own entry and not a copy.
  EXPECT_EQ(taken.back(), &table.levlUpEffects[2]);
}

// All four handlers write into one list, so the test can check the order across different events.
struct HeardBots {
  void Created() { heard.push_back("create"); }
  void Hero(const std::string& name) { heard.push_back("hero " + name); }
  void Look() { heard.push_back("look"); }
  void Destroyed() { heard.push_back("destroy"); }
  std::vector<std::string> heard;
};

TEST_F(CheatViews, BotButtonsPublishTheirCommandsAndTheCameraGoesBackToTheHero) {
  auto& bots = testing_support::InstantiatePanel<devtools::BotsCheats>("CheatBotsPage");
  HeardBots h;
  subs.Add<devtools::OnCreateBotCheatEvent>(&h, &HeardBots::Created);
  subs.Add<devtools::OnCreateHeroBotCheatEvent>(&h, &HeardBots::Hero);
  subs.Add<devtools::OnLookAfterBotCheatEvent>(&h, &HeardBots::Look);
  subs.Add<devtools::OnBossdestroyCheatEvent>(&h, &HeardBots::Destroyed);
  engine::GameObject* root = &bots.gameObject();
  // The path must exist under the page, because the result of Find is used unchecked.
  const auto press = [&](const char* path) {
    engine::Layouts::Find(root, path)->gameObject().GetComponent<ui::SButton>()->FireClick();
  };
  press("Grid/CreateBot");
  press("HeroRow/CreateHeroBot");  // no name typed
  engine::Layouts::Find(root, "HeroRow/heroName")->gameObject().GetComponent<engine::InputField>()->set_text("Knight");
  press("HeroRow/CreateHeroBot");
  press("Grid/LookAfterBot");
  press("Grid/DestroyBot");
  // Five presses leave four entries: the hero button pressed without a name published nothing.
  EXPECT_EQ(h.heard, (std::vector<std::string>{"create", "hero Knight", "look", "destroy"}));

  auto& camera = engine::GameObject::Create("RunCamera").AddComponent<hud::CameraController>();
  engine::GameObject& bot = engine::GameObject::Create("Bot");
  // The camera starts on the bot, so both staying there and moving to the hero can be seen.
  camera.SetPlayer(&bot);
  press("Grid/LookAfterPlayer");  // no hero yet
  EXPECT_EQ(camera.player(), &bot);
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  run::GameManager::Get().SetPlayer(hero);
  press("Grid/LookAfterPlayer");
  EXPECT_EQ(camera.player(), &hero);
}

struct PartyView : CheatViews {
  std::vector<std::vector<std::string>> Rows() const {
    std::vector<std::vector<std::string>> rows;
    for (const devtools::PlayerGroupStats* row : view->playersStats()) {
      // Lines without a member are hidden rather than removed, so they are filtered out here.
      if (!row->gameObject().activeInHierarchy()) continue;
      rows.push_back({row->playerName()->text(), row->isLeader()->text(), row->mapsData()->text(), row->heroStatsData()->text()});
    }
    return rows;
  }
  std::vector<std::string> Texts() const {
    return {view->mobsCoefs()->text(), view->heroCoefs()->text(), view->maxLevels()->text()};
  }
  // Hiding and showing makes the view read the group again, so tests call this after changing the
  // group.
  void Reshow() {
    view->gameObject().SetActive(false);
    view->gameObject().SetActive(true);
  }
  // Initialised after the CheatViews base, so the panel is built with the context and the store in
  // place.
  devtools::GroupStats* view = &testing_support::InstantiatePanel<devtools::GroupStats>("GroupStats");
};

TEST_F(PartyView, WithoutAPartyNoLineShowsAndTheTextsAreEmpty) {
  social::GroupController::SetGroup(false, {});
  Reshow();
  // The three lines exist even without a party; they are only inactive.
  ASSERT_EQ(view->playersStats().size(), 3u);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(PartyView, APartyOfTwoShowsTwoLinesAndTheCoefficientsAndRefreshesEveryTwoSeconds) {
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
  social::GroupController::SetGroup(true, {"a", "b"});
  // These figures give the coefficients below: 3000 / 1000 = 3.00 for hp, 50.5 / 40 = 1.2625,
  // shown as 1.26, for damage, and (1000 + 3000) / 2 = 2000.00 for the average hp.
  social::GroupController::AddPlayerStats("a", {1000, 40});
  social::GroupController::AddPlayerStats("b", {3000, 50.5f});
  // In both modes "a" has the lower figure, 3 against 5 and 1 against 2, and the lower ones are
  // what the maximum text shows.
  social::GroupController::UpdatePlayerMaps("a", 3, 1);
  social::GroupController::UpdatePlayerMaps("b", 5, 2);
  Reshow();
  EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{
                        {"ID: a", "Is leader: true", "normal: 3; hard: 1", "hp: 1000; DPS: 40"},
                        {"ID: b", "Is leader: false", "normal: 5; hard: 2", "hp: 3000; DPS: 50.5"},
                    }));
  // Two worlds apart: strongest over weakest, and the average hero.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Mobs hp coef: 3.00; dmg coef: 1.26", "Hero hp: 2000.00; dps: 45.00",
                                               "max normal: 3; max hard: 1"}));

  // Changed without a Reshow, so only the periodic refresh can bring it in: the old value still
  // stands after 1.9 seconds and is replaced by 2.1.
  social::GroupController::AddPlayerStats("b", {3000, 60});
  world.RunFor(1.9);
  EXPECT_EQ(Rows()[1][3], "hp: 3000; DPS: 50.5");
  world.RunFor(0.2);
  EXPECT_EQ(Rows()[1][3], "hp: 3000; DPS: 60");

  // More members than lines: the lines run out, the rest is not shown.
  social::GroupController::AddPlayerStats("c", {500, 10});
  // Stats for an ID outside the group add it as a member, so the party is now four against three
  // lines.
  social::GroupController::AddPlayerStats("d", {500, 10});
  Reshow();
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2][0], "ID: c");

  // Hidden, the view stops reading.
  view->gameObject().SetActive(false);
  EXPECT_FALSE(view->isActive());
  // Even a direct call must not fill the texts of a hidden view. Texts() reads the components
  // whether or not they are shown, so leftovers would be seen.
  view->UpdateStats();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
}

TEST(CheatViewsSpawners, AreasWithMobsListFullestFirstInRegistrationOrderOnTiesAndEmptyOnesNot) {
  struct Case {
    std::vector<std::pair<std::string, int>> areas;
    const char* listing;
  };
  // The second case tells a stable order from an alphabetical one: North and Lake tie at 2, and
  // North stays first because it was listed first.
  const Case cases[] = {
      {{{"North", 3}, {"Cave", 0}, {"Lake", 5}}, "Lake: 5\nNorth: 3\n"},
      {{{"North", 2}, {"Cave", 4}, {"Lake", 2}}, "Cave: 4\nNorth: 2\nLake: 2\n"},
      {{{"Cave", 0}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listing);
    // Every listed area ends with a newline, the last one too, and no listed area gives an empty
    // string.
    EXPECT_EQ(devtools::MobsOnSpawners::Listing(c.areas), c.listing);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountPanel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/RewardsWindow.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/LevelRewardChunk.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/progresspass/RewardSlot.h"
#include "src/progression/progresspass/RewardsWindowEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/Crystals.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace rewards_window {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using progression::RewardSlot;
using Type = core::ProgressRewardType;
using TaskType = core::Task::TaskType;

// The chunk template's geometry: its width, where its slots start and their pitch and width.
constexpr float kChunkWidth = 2660;
constexpr float kFirstSlot = 435;
constexpr float kSlotPitch = 180;
constexpr float kSlotHalf = 85;
constexpr float kHalfCanvas = 640;

core::ProgressReward Reward(int ID, Type type, int boss, int gold = 0, int crystals = 0) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.rewardType = type;
  reward.gold = gold;
  reward.crystals = crystals;
  reward.task.taskType = boss > 0 ? TaskType::killBoss : TaskType::empty;
  reward.task.bossNumber = boss;
  reward.task.condition = "tkObjectiveKillBoss";
  return reward;
}

core::WorldReward World(std::vector<core::ProgressReward> rewards) {
  std::vector<items::Reward> premium(rewards.size());
  return {std::move(rewards), std::move(premium)};
}

// World 0: 1 its map, 2 gold and crystals, 3 a chest, 4 an item, 5 crystals.
// World 1: 6 its map, 7 neither gold nor crystals, 8 gold. World 2: 9 its map, 10 gold.
core::RewardsTable LineTable() {
  core::WorldReward first = World({Reward(1, Type::newMap, 0), Reward(2, Type::resource, 1, 100, 10), Reward(3, Type::chest, 2),
                                   Reward(4, Type::items, 3), Reward(5, Type::resource, 4, 0, 20)});
  first.rewards[2].chest = "SilverChest";
  core::WorldReward second = World({Reward(6, Type::newMap, 5), Reward(7, Type::resource, 6), Reward(8, Type::resource, 7, 50)});
  second.rewards[0].worldNum = 1;
  core::WorldReward third = World({Reward(9, Type::newMap, 9), Reward(10, Type::resource, 10, 70)});
  third.rewards[0].worldNum = 2;
  return core::RewardsTable({first, second, third});
}

struct RewardsWindowFixture : ::testing::Test {
  RewardsWindowFixture() {
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    pass = &engine::GameObject::Create("Controllers").AddComponent<progression::LevelRewardsController>();
    pass->set_rewardsTable(&table);
    pass->Init();
    run::GameModeController::SetAdventureMode();
    subs.Add<progression::GetRewardEvent>(this, &RewardsWindowFixture::OnGetReward);
    subs.Add<progression::OnWorldChangedEvent>(this, &RewardsWindowFixture::OnWorldChanged);
    subs.Add<shop::OnGoldRewardEventGet>(this, &RewardsWindowFixture::OnGold);
    subs.Add<progression::NextRewardEvent>(this, &RewardsWindowFixture::OnNext);
    subs.Add<progression::AllRewrdsGettedEvent>(this, &RewardsWindowFixture::OnAllDone);
    logId = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
    });
  }
  ~RewardsWindowFixture() override { engine::Log::RemoveListener(logId); }

  void OnGetReward(const core::ProgressReward* const& reward) { got.push_back(reward->ID); }
  void OnWorldChanged(const int& world) { worldsChanged.push_back(world); }
  void OnGold(const shop::GoldRewardArgs& args) { gold += args.amount; }
  void OnNext(const progression::RewardPlaceArgs& args) { next.push_back(args.reward->ID); }
  void OnAllDone() { ++allDone; }

  // The track from these stored keys, then the account window over a 1280-wide canvas.
  progression::RewardsWindow& Open(engine::Json prefs) {
    if (canvas) {
      engine::Destroy(*canvas);
      world.Step();
    }
    GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
    testing_support::LoadStore("a", std::move(prefs));
    GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    canvas = &engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto& panel = testing_support::InstantiatePanel<backend::AccountPanel>("AccountWindow", &canvas->transform());
    window = panel.gameObject().GetComponentInChildren<progression::RewardsWindow>(true);
    // Shown as the top bar's button shows it, the line laid out two frames on.
    GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish();
    world.Step();
    world.Step();
    world.Step();
    return *window;
  }
  progression::LevelRewardChunk& Chunk(std::size_t i) const { return *window->chunks().at(i); }
  RewardSlot& Slot(std::size_t chunk, std::size_t j) const { return *Chunk(chunk).slots().at(j); }
  engine::RectTransform& Line() const {
    return *dynamic_cast<engine::RectTransform*>(window->transform().Find("viewport/rewardsLine"));
  }
  float GradientX() const { return static_cast<engine::RectTransform*>(Line().Find("progressGradient"))->anchoredPosition().x; }
  static void Press(RewardSlot& slot) { slot.getButton->gameObject().GetComponent<engine::Button>()->Press(); }
  void PressAndWait(RewardSlot& slot) {
    Press(slot);
    world.RunFor(testing_support::kButtonPress);
  }
  static int Key(int ID) { return NetworkPrefs::GetInt("CompleteRewardTask_" + std::to_string(ID), -1); }
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject().activeSelf(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::RewardsTable table = LineTable();
  progression::LevelRewardsController* pass = nullptr;
  progression::RewardsWindow* window = nullptr;
  engine::GameObject* canvas = nullptr;
  std::vector<int> got, worldsChanged, next;
  std::vector<std::string> errors;
  int gold = 0;
  int allDone = 0;
  std::uint64_t logId = 0;
  core::Subscriptions subs;
};

// Chunks overlap by 615, the line is as wide as the opened worlds, the first chunk has no divider
// and its own bar, the last the coming-soon slot and the closing bar; slots count along the line.
TEST_F(RewardsWindowFixture, TheLineHasAChunkPerWorldAndGrowsWithTheOpenedWorlds) {
  for (int opened : {0, 1, 2}) {
    SCOPED_TRACE(opened);
    Open({{"WorldNumber", opened}});
    ASSERT_EQ(window->chunks().size(), 3u);
    EXPECT_FLOAT_EQ(Line().width(), kChunkWidth * static_cast<float>(opened + 1) - 615.0f * static_cast<float>(opened));
    EXPECT_EQ(Line().anchoredPosition().x, 0);
  }
  Open(engine::Json::object());
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto& rect = static_cast<engine::RectTransform&>(Chunk(i).transform());
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x - kChunkWidth / 2, static_cast<float>(i) * (kChunkWidth - 615));
    EXPECT_EQ(Shown(Chunk(i).comingSoonSlot()), i == 2);
    EXPECT_EQ(Chunk(i).isLast(), i == 2);
    EXPECT_EQ(Shown(Chunk(i).firstDivider()), i != 0);
    const std::size_t bar = i == 0 ? 0 : i == 2 ? 2 : 1;
    EXPECT_EQ(Chunk(i).progressBar()->transform().parent()->name(), "bg" + std::to_string(bar));
    EXPECT_TRUE(Shown(Chunk(i).progressBar()));
  }
  const std::vector<std::vector<int>> numbers = {{0, 1, 2, 3, 4}, {5, 6, 7}, {8, 9}};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < Chunk(i).slots().size(); ++j) {
      SCOPED_TRACE(testing::Message() << i << "/" << j);
      const bool used = j < numbers[i].size();
      EXPECT_EQ(Shown(&Slot(i, j)), used);
      if (used) {
        EXPECT_EQ(Slot(i, j).GetNumber(), numbers[i][j]);
      }
    }
  }
  // A map's slot hides its objective only at number 0.
  EXPECT_FALSE(Shown(Slot(0, 0).objectivesText.get()));
  EXPECT_TRUE(Shown(Slot(1, 0).objectivesText.get()));
  EXPECT_EQ(Slot(1, 0).objectivesText->text(), engine::Localization::Translate("tkObjective") + " 5");
  EXPECT_FALSE(Shown(Slot(1, 0).getButton.get()));
}

// Each slot shows what it gives; gold with crystals shows both amounts; a kind the line does not
// grant shows only its texts and offers no button; an unknown kind is logged. Texts follow the language.
TEST_F(RewardsWindowFixture, SlotsShowWhatTheyGive) {
  core::ProgressReward unknown = Reward(99, static_cast<Type>(42), 1);
  table.worldsRewards[1].rewards[1] = unknown;
  Open(engine::Json::object());
  struct Case {
    std::size_t chunk, slot;
    bool chest, gold, crystals, button;
    const char* text;
    const char* crystalsText;
  };
  const std::string chestWord = engine::Localization::Translate("tkChest");
  const Case cases[] = {
      {0, 1, false, true, true, true, "x100", "x10"}, {0, 2, true, false, false, true, chestWord.c_str(), nullptr},
      {0, 3, false, false, false, false, "", nullptr},   {0, 4, false, false, true, true, "x20", nullptr},
      {1, 1, false, false, false, false, "", nullptr},   {1, 2, false, true, false, true, "x50", nullptr},
  };
  for (const Case& c : cases) {
    RewardSlot& slot = Slot(c.chunk, c.slot);
    SCOPED_TRACE(slot.GetReward()->ID);
    EXPECT_EQ(Shown(slot.chestIcon.get()), c.chest);
    EXPECT_EQ(Shown(slot.goldIcon.get()), c.gold);
    EXPECT_EQ(Shown(slot.crystalIcon.get()), c.crystals);
    EXPECT_EQ(Shown(slot.getButton.get()), c.button);
    EXPECT_EQ(slot.rewardText->text(), c.text);
    EXPECT_EQ(Shown(slot.crystalsText.get()), c.crystalsText != nullptr);
    if (c.crystalsText) {
      EXPECT_EQ(slot.crystalsText->text(), c.crystalsText);
    }
    EXPECT_EQ(slot.conditionText->text(), engine::Localization::Translate("tkObjectiveKillBoss"));
  }
  EXPECT_NE(Slot(0, 2).chestIcon->sprite(), "");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("unknown kind"), std::string::npos);

  // A change of language writes the texts again.
  for (auto* text : {Slot(0, 2).rewardText.get(), Slot(0, 2).conditionText.get(), Slot(0, 2).objectivesText.get()}) text->set_text("-");
  GlobalEventManager::Get().GetEvent<ui::OnLanguageChangeEvent>().Publish();
  EXPECT_EQ(Slot(0, 2).rewardText->text(), chestWord);
  EXPECT_EQ(Slot(0, 2).conditionText->text(), engine::Localization::Translate("tkObjectiveKillBoss"));
  EXPECT_EQ(Slot(0, 2).objectivesText->text(), engine::Localization::Translate("tkObjective") + " 2");
}

// The current reward's button grants gold and crystals once and the pass records it; the line
// refreshes 1 s after the pass changes: the slot is checked and the next one becomes current.
TEST_F(RewardsWindowFixture, CollectingGrantsOnceAndTheLineRefreshesASecondLater) {
  Open({{"CompleteRewardTask_2", 0}, {"CompleteRewardTask_3", 0}});
  RewardSlot& slot = Slot(0, 1);
  ASSERT_TRUE(slot.getButton->gameObject().GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(Shown(slot.canGetBg.get()));
  EXPECT_FALSE(Slot(0, 2).getButton->gameObject().GetComponent<engine::Button>()->interactable()) << "waits behind reward 2";
  const int crystals = shop::Crystals::GetEarnedCrystals();

  PressAndWait(slot);
  Press(slot);
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(got, std::vector<int>{2});
  EXPECT_EQ(gold, 100);
  EXPECT_EQ(shop::Crystals::GetEarnedCrystals(), crystals + 10);
  EXPECT_EQ(Key(2), 1);
  EXPECT_FALSE(Shown(slot.checkImage.get())) << "the refresh waits a second";

  world.RunFor(1.0);
  EXPECT_TRUE(Shown(slot.checkImage.get()));
  EXPECT_FALSE(Shown(slot.canGetBg.get()));
  EXPECT_FALSE(slot.getButton->gameObject().GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(Slot(0, 2).getButton->gameObject().GetComponent<engine::Button>()->interactable());
  EXPECT_FLOAT_EQ(Chunk(0).progressBar()->fillAmount(), Chunk(0).barPoints()[2]);
  EXPECT_GT(Chunk(0).barPoints()[2], Chunk(0).barPoints()[1]);
  EXPECT_TRUE(errors.empty());
}

// Rewards the pass no longer holds as collectable, and resources giving nothing, grant nothing and
// are not recorded.
TEST_F(RewardsWindowFixture, NothingIsGrantedForARewardNotReadyOrGivingNothing) {
  Open({{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_3", 1}, {"CompleteRewardTask_4", 1}, {"CompleteRewardTask_5", 1},
        {"CompleteRewardTask_6", 1}, {"CompleteRewardTask_7", 0}, {"WorldNumber", 1}});
  RewardSlot& empty = Slot(1, 1);
  PressAndWait(empty);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Key(7), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("neither gold nor crystals"), std::string::npos);

  // Collected meanwhile from another view: this slot's button, still on, grants nothing.
  errors.clear();
  const int crystals = shop::Crystals::GetEarnedCrystals();
  table.worldsRewards[1].rewards[1].gold = 5;
  GlobalEventManager::Get().GetEvent<progression::GetRewardEvent>().Publish(table.GetReward(7));
  got.clear();
  PressAndWait(empty);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(gold, 0);
  EXPECT_EQ(shop::Crystals::GetEarnedCrystals(), crystals);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not ready"), std::string::npos);
}

// Once the reward before it is collected, a world's map collects itself at the refresh: the world
// opens, its perks unlock, and the earlier chunk's bar fills.
TEST_F(RewardsWindowFixture, AWorldSlotCollectsItselfWhenItBecomesCurrent) {
  Open({{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_3", 1}, {"CompleteRewardTask_4", 1}, {"CompleteRewardTask_5", 0},
        {"CompleteRewardTask_6", 0}});
  EXPECT_FLOAT_EQ(Line().width(), kChunkWidth);
  PressAndWait(Slot(0, 4));
  EXPECT_EQ(got, std::vector<int>{5});
  world.RunFor(1.0);
  EXPECT_EQ(got, (std::vector<int>{5, 6}));
  EXPECT_EQ(worldsChanged, std::vector<int>{1});
  EXPECT_EQ(core::WorldsData::GetWorldNumber(), 1);
  EXPECT_EQ(Key(6), 1);
  EXPECT_TRUE(Slot(1, 0).isGetted());
  EXPECT_FLOAT_EQ(Chunk(0).progressBar()->fillAmount(), 1);
  EXPECT_FLOAT_EQ(Line().width(), 2 * kChunkWidth - 615);
  world.RunFor(1.5);
  EXPECT_EQ(got, (std::vector<int>{5, 6})) << "collected once";
}

// The line brings the current (else the next) reward to the canvas's middle, never past its start;
// the highlight sits 163 right of the current (else the last collected) reward, at a map's centre.
TEST_F(RewardsWindowFixture, TheLineScrollsToTheTargetAndTheHighlightFollows) {
  const float slot4 = kFirstSlot + 4 * kSlotPitch + kSlotHalf;
  const float slot1 = kFirstSlot + kSlotPitch + kSlotHalf;
  const float lastChunk = 2 * (kChunkWidth - 615) + kChunkWidth / 2;
  const float thirdChunkSlot1 = 2 * (kChunkWidth - 615) + slot1;
  struct Case {
    const char* name;
    engine::Json prefs;
    float lineX, gradientX;
    int pulsing;  // the reward whose slot pulses as the next one; 0 for none
  };
  engine::Json all = engine::Json::object();
  for (int id = 2; id <= 10; ++id) all["CompleteRewardTask_" + std::to_string(id)] = 1;
  all["WorldNumber"] = 2;
  const Case cases[] = {
      {"a current reward", {{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_3", 1}, {"CompleteRewardTask_4", 1}, {"CompleteRewardTask_5", 0}},
       -(slot4 - kHalfCanvas), slot4 + 163, 0},
      {"a next reward, after a map", engine::Json::object(), -(slot1 - kHalfCanvas), kFirstSlot + kSlotHalf, 2},
      {"every reward collected", all, -(lastChunk - kHalfCanvas), thirdChunkSlot1 + 163, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.prefs);
    Line().set_anchoredPosition({-50, 7});
    window->UpdateLine();
    EXPECT_FLOAT_EQ(GradientX(), c.gradientX);
    world.Step();
    EXPECT_EQ(Line().anchoredPosition().x, -50) << "waits 0.1 s";
    world.RunFor(0.6);
    EXPECT_FLOAT_EQ(Line().anchoredPosition().x, c.lineX);
    EXPECT_EQ(Line().anchoredPosition().y, 7);
    for (std::size_t i = 0; i < window->chunks().size(); ++i) {
      for (RewardSlot* slot : Chunk(i).slots()) {
        if (slot->GetReward()) {
          EXPECT_EQ(Shown(slot->nextReward.get()), slot->GetReward()->ID == c.pulsing) << slot->GetReward()->ID;
        }
      }
    }
  }
}

// Every change of the track starts its own refresh a second later, which says what comes next;
// a hidden window refreshes as it shows.
TEST_F(RewardsWindowFixture, EachChangeRefreshesOnceASecondLater) {
  Open(engine::Json::object());
  auto& changed = GlobalEventManager::Get().GetEvent<progression::OnLevelsRewardsChangeEvent>();
  changed.Publish(true);
  world.RunFor(0.5);
  changed.Publish(true);
  world.RunFor(0.45);
  EXPECT_TRUE(next.empty());
  world.RunFor(0.1);
  EXPECT_EQ(next, std::vector<int>{2});
  world.RunFor(0.5);
  EXPECT_EQ(next, (std::vector<int>{2, 2}));
  EXPECT_EQ(allDone, 0);

  // Hidden, the window catches up as it shows again, also on a refresh cut short by the hiding.
  for (bool cutShort : {false, true}) {
    SCOPED_TRACE(cutShort);
    next.clear();
    if (cutShort) changed.Publish(true);  // its refresh would come while hidden
    auto* account = window->gameObject().GetComponentInParent<backend::AccountPanel>();
    account->closeButton()->Press();
    world.RunFor(testing_support::kButtonPress + 0.5);
    ASSERT_FALSE(window->gameObject().activeInHierarchy());
    if (!cutShort) changed.Publish(true);
    world.RunFor(1.5);
    EXPECT_TRUE(next.empty());
    GlobalEventManager::Get().GetEvent<backend::OpenRewardWindowEvent>().Publish();
    world.Step();
    EXPECT_EQ(next, std::vector<int>{2});
    world.RunFor(0.5);
  }
}

}  // namespace rewards_window

#include "src/events/GameEventQuestsTracker.h"

#include <algorithm>
#include <utility>

#include "engine/Context.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/effects/fx/OnPowerupPickupEvent.h"
#include "src/effects/kinds/OnGetIngotsEffectApplyEvent.h"
#include "src/events/GameEventsManager.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/mobs/LootEvents.h"
#include "src/mobs/MobType.h"
#include "src/mobskills/BossEvents.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/player/health/MobHealth.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/LevelChestEvents.h"

namespace events {
namespace {

constexpr float kSaveDelaySeconds = 1.0f;

UpdatedEventQuests& Updated() { return engine::ClientStatic<UpdatedEventQuests>(); }

// Menu progress is saved but is no run's progress.
bool CountsInRunList(GameEventQuestType type) {
  return type != GameEventQuestType::upgardeItem && type != GameEventQuestType::collectBattlePassRewards;
}

}  // namespace

bool UpdatedEventQuests::Contains(int questNumber) const {
  return std::any_of(quests.begin(), quests.end(), [questNumber](const Entry& e) { return e.questNumber == questNumber; });
}

void GameEventQuestsTracker::Awake() {
  subs_.Add<mobs::OnMobLootedEvent>(this, &GameEventQuestsTracker::OnMobLooted);
  subs_.Add<mobskills::OnKillBossEvent>(this, &GameEventQuestsTracker::OnKillBoss);
  subs_.Add<perks::OnNewPerkApplyEvent>(this, &GameEventQuestsTracker::OnNewPerkApply);
  subs_.Add<shop::OnGetGoldEffectApplyEvent>(this, &GameEventQuestsTracker::OnGetGoldEffectApply);
  subs_.Add<effects::OnGetIngotsEffectApplyEvent>(this, &GameEventQuestsTracker::OnGetIngotsEffectApply);
  subs_.Add<effects::OnPowerupPickupEvent>(this, &GameEventQuestsTracker::OnPowerupPickup);
  subs_.Add<items::OnItemUpgradeEvent>(this, &GameEventQuestsTracker::OnItemUpgrade);
  subs_.Add<shop::OnLevelChestRewardGetEvent>(this, &GameEventQuestsTracker::OnLevelChestRewardGet);
  subs_.Add<progression::OnGetBattlePassRewarClick>(this, &GameEventQuestsTracker::OnGetBattlePassReward);
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &GameEventQuestsTracker::OnContinuePlayPanelChecked);
}

void GameEventQuestsTracker::OnDestroy() { subs_.Clear(); }

void GameEventQuestsTracker::SetQuestsData(std::shared_ptr<QuestsGameEventData> data) {
  questsGameEventData_ = std::move(data);
  // Given at each load, so another account's login asks again.
  unlocked_ = false;
  UpdatedEventQuests& updated = Updated();
  if (updated.data == questsGameEventData_) return;
  // Values recorded against another event's quests mean nothing for these.
  updated.quests.clear();
  updated.data = questsGameEventData_;
  // Room for every quest, so recording during a run allocates nothing.
  if (updated.data) updated.quests.reserve(updated.data->quests.size());
}

bool GameEventQuestsTracker::IsEventActive() {
  if (!questsGameEventData_ || questsGameEventData_->endDate < core::TimeManager::GetUtcNow()) return false;
  if (!unlocked_) unlocked_ = GameEventsManager::Get().IsUnlocked();
  return unlocked_;
}

void GameEventQuestsTracker::AddQuestValue(GameEventQuestType type, int amount) {
  if (!questsGameEventData_ || amount <= 0) return;
  UpdatedEventQuests& updated = Updated();
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bool counted = false;
  std::vector<QuestGameEventQuestData>& quests = questsGameEventData_->quests;
  for (std::size_t n = 0; n < quests.size(); ++n) {
    QuestGameEventQuestData& quest = quests[n];
    if (!quest.isActive || quest.isLockedByLastQuests || quest.isComplete || !quest.config ||
        quest.config->questType != type) {
      continue;
    }
    const int target = quest.ConfigValue();
    if (quest.value >= target) continue;
    const int old = quest.value;
    // Added as the room left, so a large amount cannot overflow past the target.
    quest.value = amount >= target - old ? target : old + amount;
    if (quest.value == target) bus.GetEvent<OnCanClaimQuestsExistsEvent>().Publish();
    const int number = static_cast<int>(n);
    if (CountsInRunList(type) && updated.data == questsGameEventData_ && !updated.Contains(number)) {
      updated.quests.push_back({number, old});
    }
    counted = true;
  }
  if (counted && !savingCoroutine_) savingCoroutine_ = StartCoroutine(WaitAndSave());
}

engine::Routine GameEventQuestsTracker::WaitAndSave() {
  co_await engine::WaitForSeconds{kSaveDelaySeconds};
  savingCoroutine_ = {};
  core::GlobalEventManager::Get().GetEvent<OnGameEventQuestProgressChangeEvent>().Publish();
}

const UpdatedEventQuests& GameEventQuestsTracker::GetUpdatedQuests() { return Updated(); }

void GameEventQuestsTracker::ResetUpdatedQuests() { Updated().quests.clear(); }

void GameEventQuestsTracker::AddKillValue(GameEventQuestType any, GameEventQuestType trials,
                                          GameEventQuestType expedition) {
  AddQuestValue(any, 1);
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode == run::GameModeType::trials) AddQuestValue(trials, 1);
  if (mode == run::GameModeType::expedition) AddQuestValue(expedition, 1);
}

void GameEventQuestsTracker::OnMobLooted(player::MobHealth* const& health) {
  if (!health || !IsEventActive()) return;
  if (health->GetMobType() == mobs::MobType::common) {
    AddKillValue(GameEventQuestType::killMobs, GameEventQuestType::killMobsTrials,
                 GameEventQuestType::killMobsExpedition);
  } else {
    AddKillValue(GameEventQuestType::killElites, GameEventQuestType::killElitesTrials,
                 GameEventQuestType::killElitesExpedition);
  }
}

void GameEventQuestsTracker::OnKillBoss(const int&) {
  if (!IsEventActive()) return;
  AddKillValue(GameEventQuestType::killBosses, GameEventQuestType::killBossesTrials,
               GameEventQuestType::killBossesExpedition);
}

void GameEventQuestsTracker::OnNewPerkApply() {
  if (IsEventActive()) AddQuestValue(GameEventQuestType::learnPerks, 1);
}

void GameEventQuestsTracker::OnGetGoldEffectApply(const int& gold) {
  if (IsEventActive()) AddQuestValue(GameEventQuestType::collectGold, gold);
}

void GameEventQuestsTracker::OnGetIngotsEffectApply(const int& ingots) {
  if (IsEventActive()) AddQuestValue(GameEventQuestType::collectIngots, ingots);
}

void GameEventQuestsTracker::OnPowerupPickup(effects::OnPowerupPickupEventArgs* const&) {
  if (IsEventActive()) AddQuestValue(GameEventQuestType::collectPowerups, 1);
}

void GameEventQuestsTracker::OnItemUpgrade() {
  if (IsEventActive()) AddQuestValue(GameEventQuestType::upgardeItem, 1);
}

void GameEventQuestsTracker::OnLevelChestRewardGet(const std::pair<int, int>& itemAndCount) {
  if (IsEventActive()) AddQuestValue(GameEventQuestType::collectItems, itemAndCount.second);
}

void GameEventQuestsTracker::OnGetBattlePassReward(const bool&) {
  if (IsEventActive()) AddQuestValue(GameEventQuestType::collectBattlePassRewards, 1);
}

void GameEventQuestsTracker::OnContinuePlayPanelChecked() { ResetUpdatedQuests(); }

}  // namespace events

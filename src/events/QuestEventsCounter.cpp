/*
 * Turns events from the global bus into quest progress, calling AddQuestValue with a quest type
 * and an amount. A derived class decides through IsCounting() whether progress counts now and
 * through AddQuestValue() where it goes. Kills pass through AddKillValue, which adds a kind for
 * the current game mode to the general one; the other counted events map to one kind each. The
 * subscriptions made in Awake live in subs_ until OnDestroy clears them.
 */
#include "src/events/QuestEventsCounter.h"

#include "src/effects/fx/OnPowerupPickupEvent.h"
#include "src/effects/kinds/OnGetIngotsEffectApplyEvent.h"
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

// A derived class that overrides Awake or OnDestroy has to call these too, or it hears no events
// or leaves its handlers bound.
void QuestEventsCounter::Awake() {
  subs_.Add<mobs::OnMobLootedEvent>(this, &QuestEventsCounter::OnMobLooted);
  subs_.Add<mobskills::OnKillBossEvent>(this, &QuestEventsCounter::OnKillBoss);
  subs_.Add<perks::OnNewPerkApplyEvent>(this, &QuestEventsCounter::OnNewPerkApply);
  subs_.Add<shop::OnGetGoldEffectApplyEvent>(this, &QuestEventsCounter::OnGetGoldEffectApply);
  subs_.Add<effects::OnGetIngotsEffectApplyEvent>(this, &QuestEventsCounter::OnGetIngotsEffectApply);
  subs_.Add<effects::OnPowerupPickupEvent>(this, &QuestEventsCounter::OnPowerupPickup);
  subs_.Add<items::OnItemUpgradeEvent>(this, &QuestEventsCounter::OnItemUpgrade);
  subs_.Add<shop::OnLevelChestRewardGetEvent>(this, &QuestEventsCounter::OnLevelChestRewardGet);
  subs_.Add<progression::OnGetBattlePassRewarClick>(this, &QuestEventsCounter::OnGetBattlePassReward);
  // The one handler that doesn't ask IsCounting(): the derived class gets its
  // OnContinuePlayPanelChecked call even while counting is off.
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &QuestEventsCounter::ContinuePlayPanelChecked);
}

// The handlers in subs_ point at this object, so they must go before it does.
void QuestEventsCounter::OnDestroy() { subs_.Clear(); }

// A common mob killed in trials adds 1 to killMobs and 1 to killMobsTrials, and with
// withBothModesKinds_ set also 1 to killMobsTrialsAndExpedition. In a mode that is neither trials
// nor expedition it adds to killMobs alone.
void QuestEventsCounter::AddKillValue(GameEventQuestType any, GameEventQuestType trials, GameEventQuestType expedition,
                                      GameEventQuestType bothModes) {
  AddQuestValue(any, 1);
  const run::GameModeType mode = run::GameModeController::gameMode();
  const bool inMode = mode == run::GameModeType::trials || mode == run::GameModeType::expedition;
  if (!inMode) return;
  // Reads "not trials" as expedition, which holds only because other modes have returned above. A
  // mode added to inMode needs its own case here.
  AddQuestValue(mode == run::GameModeType::trials ? trials : expedition, 1);
  if (withBothModesKinds_) AddQuestValue(bothModes, 1);
}

void QuestEventsCounter::OnMobLooted(player::MobHealth* const& health) {
  // A null health is dropped before IsCounting() is asked.
  if (!health || !IsCounting()) return;
  // Every type other than common counts as an elite, so a new MobType lands there unless it gets a
  // branch of its own.
  if (health->GetMobType() == mobs::MobType::common) {
    AddKillValue(GameEventQuestType::killMobs, GameEventQuestType::killMobsTrials,
                 GameEventQuestType::killMobsExpedition, GameEventQuestType::killMobsTrialsAndExpedition);
  } else {
    AddKillValue(GameEventQuestType::killElites, GameEventQuestType::killElitesTrials,
                 GameEventQuestType::killElitesExpedition, GameEventQuestType::killElitesTrialsAndExpedition);
  }
}

// The event's number is ignored: one event is one boss kill.
void QuestEventsCounter::OnKillBoss(const int&) {
  if (!IsCounting()) return;
  AddKillValue(GameEventQuestType::killBosses, GameEventQuestType::killBossesTrials,
               GameEventQuestType::killBossesExpedition, GameEventQuestType::killBossesTrialsAndExpedition);
}

void QuestEventsCounter::OnNewPerkApply() {
  if (IsCounting()) AddQuestValue(GameEventQuestType::learnPerks, 1);
}

// The amount itself is the progress: an event with 250 gold adds 250, not 1. Ingots work the same
// way.
void QuestEventsCounter::OnGetGoldEffectApply(const int& gold) {
  if (IsCounting()) AddQuestValue(GameEventQuestType::collectGold, gold);
}

void QuestEventsCounter::OnGetIngotsEffectApply(const int& ingots) {
  if (IsCounting()) AddQuestValue(GameEventQuestType::collectIngots, ingots);
}

void QuestEventsCounter::OnPowerupPickup(effects::OnPowerupPickupEventArgs* const&) {
  if (IsCounting()) AddQuestValue(GameEventQuestType::collectPowerups, 1);
}

void QuestEventsCounter::OnItemUpgrade() {
  if (IsCounting()) AddQuestValue(GameEventQuestType::upgardeItem, 1);
}

// Progress is the number of items, not of chests: the pair {7, 3} adds 3, and the first number
// plays no part.
void QuestEventsCounter::OnLevelChestRewardGet(const std::pair<int, int>& itemAndCount) {
  if (IsCounting()) AddQuestValue(GameEventQuestType::collectItems, itemAndCount.second);
}

// The flag is ignored, so a claim counts 1 whichever value it has.
void QuestEventsCounter::OnGetBattlePassReward(const bool&) {
  if (IsCounting()) AddQuestValue(GameEventQuestType::collectBattlePassRewards, 1);
}

}  // namespace events

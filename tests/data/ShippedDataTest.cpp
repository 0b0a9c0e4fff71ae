/*
 * Loads the shipped JSON files through the game's own tables and checks that the names in them
 * lead somewhere. A map from path to loader drives the first test, which compares it with the
 * folders on disk in both directions. The later tests take the loaded tables and follow references
 * between them: heroes to skills and projectiles, spawn lists to mobs, items to perks, worlds to
 * blessings. Many of these names are plain strings that the game looks up only when they are used,
 * so a wrong one would otherwise stay hidden until then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <stdexcept>
#include <string>

#include "engine/Context.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/DataAssets.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/animation/AnimatorController.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "src/items/Reward.h"
#include "src/modes/expedition/ExpeditionsData.h"
#include "src/modes/trials/TrialsMapsData.h"
#include "src/modes/survival/SurvivalModeData.h"
#include "src/modes/survival/SurvivalModeWaves.h"
#include "src/modes/timemode/TimeModeData.h"
#include "src/modes/trials/TrialsModeItemsScoreTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/data/BattlePassGoldItems.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/BossConfig.h"
#include "src/core/data/BossConfigs.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/DifficultData.h"
#include "src/core/data/DifficultMap.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/LevelBranches.h"
#include "src/core/data/LevelMapBase.h"
#include "src/core/data/EliteMobsList.h"
#include "src/core/data/FireFloorAnimationsMap.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/GameEffectsList.h"
#include "src/core/data/GuildLevelMap.h"
#include "src/core/data/HealSpawnData.h"
#include "src/core/data/HeroModels.h"
#include "src/core/data/HeroUnlockPoses.h"
#include "src/core/data/HeroTraits.h"
#include "src/core/data/HostagesMap.h"
#include "src/core/data/InventoryItems.h"
#include "src/core/data/ItemBreakDownData.h"
#include "src/core/data/ItemProgressLists.h"
#include "src/effects/fog/FogTextures.h"
#include "src/core/data/ItemSellData.h"
#include "src/core/data/ItemsBackGrounds.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/data/MinibossList.h"
#include "src/core/data/MobCard.h"
#include "src/core/data/LavaBotSettings.h"
#include "src/core/data/SpiderBotSettings.h"
#include "src/core/data/MechanicBotSettings.h"
#include "src/core/data/BombBotSettings.h"
#include "src/core/data/CannonBotSettings.h"
#include "src/core/data/MobKnockbackData.h"
#include "src/core/data/MobLevelBorders.h"
#include "src/core/data/MobSpawnConfigs.h"
#include "src/core/data/MutationsDataBase.h"
#include "src/core/data/ApplyMutationEffect.h"
#include "src/core/data/MutationDescriptions.h"
#include "src/core/data/AddDynamicItem.h"
#include "src/core/data/ItemDescriptions.h"
#include "src/core/data/PetFxMap.h"
#include "src/core/data/PetsMap.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/core/data/PetTemplates.h"
#include "src/core/data/PowerupTemplates.h"
#include "src/core/data/Potions.h"
#include "src/core/data/Scrolls.h"
#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/ShadowsMobsMap.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/data/SpellCard.h"
#include "src/core/data/StartPerkCard.h"
#include "src/core/data/StarterPacks.h"
#include "src/offers/DailyDealsData.h"
#include "src/offers/OfferPacks.h"
#include "src/offers/PigBankData.h"
#include "src/offers/SpecialOffersData.h"
#include "src/events/GameEventSpecialOffersController.h"
#include "src/core/data/Traders.h"
#include "src/core/data/stored/ABTestQuestsData.h"
#include "src/shop/HeroExpForAds.h"
#include "src/progression/battlepass/GetTokensButton.h"
#include "src/core/data/stored/FeaturesMap.h"
#include "src/core/data/stored/ProjectileOnHitFeatureData.h"
#include "src/core/data/stored/MobsConfigsList.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/core/data/stored/TournamentWavesLists.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/ShadowsBuff.h"
#include "src/heroes/HeroesMap.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/TalentsShopData.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobLoots.h"
#include "src/mobs/MobLooks.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobTemplates.h"
#include "src/perks/GameEffectsMap.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/perks/LevelUpTables.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/hero/HeroLevels.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/player/voice/HeroVoiceLines.h"
#include "src/progression/FreeTokens.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/run/ScoreData.h"
#include "src/skills/core/UISpellDatabase.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "src/shop/CurrencyShopSlotsData.h"
#include "src/core/data/Chest.h"
#include "src/shop/DailyRewardsData.h"
#include "src/shop/TokensChestSlot.h"
#include "src/shop/FreeRewardTable.h"
#include "src/settings/UiSounds.h"
#include "src/ui/menu/LoadingArt.h"
#include "src/ui/menu/MenuFrameData.h"
#include "src/ui/npc/IfritOffers.h"
#include "src/hud/ContinuePlayMaps.h"
#include "tests/support/TestWorld.h"

namespace {

// Every file of these folders is loaded through its table; a loader that throws names the file and field.
// Throws unless every authored pack and reward of the offer is kept.
void LoadPacksWhole(const char* path) {
  // The raw JSON is kept beside the parsed packs, because the reader logs a bad pack and drops it
  // instead of throwing. Comparing the two is what shows a loss.
  const engine::Json raw = engine::DataAssets::LoadJson(path);
  const offers::OfferPacksConfig config = offers::ReadOfferPacks(raw, path);
  // The counts are compared before the loop below, which pairs packs by index. With three authored
  // packs and two kept, the indexes would no longer match. A file without any pack is refused too.
  if (config.offers.empty() || config.offers.size() != raw["offers"].size()) {
    throw std::runtime_error(std::string(path) + ": a pack was left out");
  }
  for (std::size_t i = 0; i < config.offers.size(); ++i) {
    // A pack can survive and still lose a reward, so the rewards are counted pack by pack.
    if (config.offers[i].rewards.size() != raw["offers"][i]["rewards"].size()) {
      throw std::runtime_error(std::string(path) + ": a reward was left out");
    }
  }
}

// Keys are paths below the data root, written as the folder scan builds them. The loaders are
// stored, not run, when the map is made; a test has to call them. A new data file in a scanned
// folder needs an entry here, or the first test fails. When two entries share a key, the map keeps
// the first and ignores the other.
const std::map<std::string, std::function<void()>>& Loaders() {
  static const std::map<std::string, std::function<void()>> loaders{
      {"skills/SkillDescriptions.json", [] { skills::SkillDescriptions::Get(); }},
      {"skills/Projectiles.json", [] { skills::ProjectileTemplates::Get(); }},
      {"skills/SpellDatabase.json", [] { skills::UISpellDatabase::Get(); }},
      {"skills/IceWallAnimator.json", [] { engine::DataAssets::Load<engine::AnimatorController>("skills/IceWallAnimator.json"); }},
      {"effects/GameEffects.json", [] { effects::GameEffects::Get(); }},
      {"effects/Buffs.json", [] { effects::BuffAssets::Get(); }},
      {"items/ItemProgressLists.json", [] { core::ItemProgressLists::Get(); }},
      {"items/ItemsBackGrounds.json", [] { core::ItemsBackGrounds::Get(); }},
      {"items/ItemSellData.json", [] { core::ItemSellData::Get(); }},
      {"items/IfritOffers.json", [] { ui::IfritOfferRules::Get(); }},
      {"items/ItemBreakDownData.json", [] { core::ItemBreakDownData::Get(); }},
      {"items/ItemsMap.json", [] { core::ItemsMap::Get(); }},
      {"items/ItemDescriptions.json", [] { items::ItemDescriptions::Get(); }},
      {"heroes/HeroesMap.json", [] { core::HeroesMap::Get(); }},
      {"heroes/GameEffectsMap.json", [] { core::GameEffectsMap::Get(); }},
      {"rewards/RewardsTable.json", [] { core::RewardsTable::Get(); }},
      {"rewards/FreeRewardTable.json", [] { core::FreeRewardTable::Get(); }},
      {"rewards/DailyRewards.json", [] { shop::DailyRewardsData::Get(); }},
      {"rewards/TokenChests.json", [] {
         const shop::TokenChestNames& names = shop::TokenChestNames::Get();
         // Loading alone would only read three names, so each is also looked up as a chest.
         for (const std::string& name : {names.chest, names.firstChest, names.goldChest}) {
           // Thrown so that a missing chest counts as a failed load, like the errors of the other
           // loaders.
           if (!core::Chest::Get(name)) throw std::runtime_error("no chest " + name);
         }
       }},
      {"rewards/CurrencyShopSlots.json", [] { shop::CurrencyShopSlotsData::Get(); }},
      {"rewards/DailyDeals.json", [] { offers::DailyDealsData::Get(); }},
      {"rewards/PigBank.json", [] { engine::DataAssets::Load<offers::PigBankData>("rewards/PigBank.json"); }},
      {"heroes/HeroExpForAds.json", [] { engine::DataAssets::Load<shop::HeroExpForAdsConfig>("heroes/HeroExpForAds.json"); }},
      {"rewards/GetTokensButton.json",
       [] { engine::DataAssets::Load<progression::GetTokensButtonConfig>("rewards/GetTokensButton.json"); }},
      {"account/AccountLevelData.json", [] { core::AccountLevelData::Get(); }},
      {"bosses/BossConfigs.json", [] { core::BossConfigs::Get(); }},
      {"bosses/BossLists.json", [] { core::BossLists::Get(); }},
      {"atlas/BossCards.json", [] { core::CardsDataBase::Bosses(); }},
      {"atlas/MobCards.json", [] { core::CardsDataBase::Mobs(); }},
      {"atlas/StartPerkCards.json", [] { core::CardsDataBase::StartPerks(); }},
      {"atlas/ItemCards.json", [] { core::CardsDataBase::Items(); }},
      {"atlas/SpellCards.json", [] { core::CardsDataBase::Spells(); }},
      {"atlas/PassiveSpellCards.json", [] { core::CardsDataBase::PassiveSpells(); }},
      {"atlas/GuildLevelMap.json", [] { core::GuildLevelMap::Get(); }},
      {"heroes/HeroModels.json", [] { core::HeroModels::Get(); }},
      {"heroes/HeroUnlockPoses.json", [] { core::HeroUnlockPoses::Get(); }},
      {"heroes/HeroUnlockPoseAnimator.json",
       [] { engine::DataAssets::Load<engine::AnimatorController>("heroes/HeroUnlockPoseAnimator.json"); }},
      {"heroes/HeroesConfigs.json", [] { player::HeroesConfigs::Get(); }},
      {"heroes/HeroTraits.json", [] { core::HeroTraits::Get(); }},
      {"heroes/PetsMap.json", [] { core::PetsMap::Get(); }},
      {"heroes/PetFxMap.json", [] { core::PetFxMap::Get(); }},
      {"heroes/HeroAnimator.json", [] { engine::DataAssets::Load<engine::AnimatorController>("heroes/HeroAnimator.json"); }},
      {"heroes/HeroLevels.json", [] { engine::DataAssets::Load<player::HeroLevels>("heroes/HeroLevels.json"); }},
      {"heroes/HeroVoices.json", [] { engine::DataAssets::Load<player::HeroVoices>("heroes/HeroVoices.json"); }},
      {"heroes/GameEffectsList.json", [] { core::GameEffectsList::Get(); }},
      {"heroes/MutationsDataBase.json", [] { core::MutationsDataBase::Get(); }},
      {"heroes/Mutations.json", [] { player::MutationDescriptions::Get(); }},
      {"heroes/TalantMap.json", [] { core::TalantMap::Get(); }},
      {"heroes/GuildWindowAnimator.json", [] { engine::DataAssets::Load<engine::AnimatorController>("heroes/GuildWindowAnimator.json"); }},
      {"heroes/TalentsShop.json", [] { heroes::TalentsShopData::Get(); }},
      {"traders/Traders.json", [] { core::Traders::Get(); }},
      {"traders/Potions.json", [] { core::Potions::Get(); }},
      {"traders/Scrolls.json", [] { core::Scrolls::Get(); }},
      {"traders/InventoryItems.json", [] { core::InventoryItems::Get(); }},
      {"extras/FireFloorAnimationsMap.json", [] { core::FireFloorAnimationsMap::Get(); }},
      {"extras/HealSpawnData.json", [] { core::HealSpawnData::Get(); }},
      {"mobs/MobSpawnConfigs.json", [] { core::MobSpawnConfigs::Get(); }},
      {"mobs/EliteMobsList.json", [] { core::EliteMobsList::Get(); }},
      {"mobs/MinibossList.json", [] { core::MinibossList::Get(); }},
      {"mobs/MobKnockbackData.json", [] { core::MobKnockbackData::Get(); }},
      {"mobs/LavaBotSettings.json", [] { core::LavaBotSettings::Get(); }},
      {"mobs/SpiderBotSettings.json", [] { core::SpiderBotSettings::Get(); }},
      {"mobs/MechanicBotSettings.json", [] { core::MechanicBotSettings::Get(); }},
      {"mobs/BombBotSettings.json", [] { core::BombBotSettings::Get(); }},
      {"mobs/CannonBotSettings.json", [] { core::CannonBotSettings::Get(); }},
      {"mobs/MobLevelBorders.json", [] { core::MobLevelBorders::Get(); }},
      {"mobs/MobAnimator.json", [] { engine::DataAssets::Load<engine::AnimatorController>("mobs/MobAnimator.json"); }},
      {"mobs/ShadowsMobsMap.json", [] { core::ShadowsMobsMap::Get(); }},
      {"mobs/FeaturesMap.json", [] { core::FeaturesMap::Get(); }},
      {"extras/ScoreData.json", [] { core::ScoreData::Get(); }},
      {"rewards/StarterPacks.json", [] { core::StarterPacks::Get(); }},
      {"rewards/SpecialOffersData.json", [] { offers::SpecialOffersData::Get(); }},
      {events::GameEventSpecialOffersController::kDataPath,
       [] { offers::SpecialOffersData::Load(events::GameEventSpecialOffersController::kDataPath); }},
      // Read leniently in the game (a bad pack is logged and left out): here any loss fails.
      {"rewards/ProgressiveOffer.json", [] { LoadPacksWhole("rewards/ProgressiveOffer.json"); }},
      {"rewards/ThreeInOneOffer.json", [] { LoadPacksWhole("rewards/ThreeInOneOffer.json"); }},
      {"extras/HostagesMap.json", [] { core::HostagesMap::Get(); }},
      {"extras/PortalStonesMap.json", [] { core::PortalStonesMap::Get(); }},
      {"effects/PowerupTemplates.json", [] { core::PowerupTemplates::Get(); }},
      {"items/BattlePassGoldItems.json", [] { core::BattlePassGoldItems::Get(); }},
      {"account/ABTestQuestsData.json", [] { core::ABTestQuestsData::Get(); }},
      {"mobs/MobsSpawnLists.json", [] { core::MobsSpawnLists::Get(); }},
      {"mobs/TournamentWaves.json", [] { core::TournamentWavesLists::Get(); }},
      {"mobs/MobsConfigsList.json", [] { core::MobsConfigsList::Get(); }},
      {"mobs/MobLoots.json", [] { core::MobLoots::Get(); }},
      {"mobs/MobLooks.json", [] { engine::DataAssets::Load<mobs::MobLooks>("mobs/MobLooks.json"); }},
      {"mobs/MobTemplates.json", [] { engine::DataAssets::Load<mobs::MobTemplates>("mobs/MobTemplates.json"); }},
      // The mobs' behaviour trees, each with the game's tasks.
      {"mobs/trees", [] {
         // The tasks must be known before a tree that uses them is read.
         mobai::MobTasks::Register();
         // The folder is scanned, so a new tree is covered without an entry of its own; the first
         // tree that fails ends the loop.
         for (const auto& tree : std::filesystem::directory_iterator(engine::DataAssets::Root() / "mobs" / "trees")) {
           engine::bt::TreeAsset::Load("mobs/trees/" + tree.path().filename().string());
         }
       }},
      {"perks/HeroStartPerksMap.json", [] { perks::HeroStartPerksMap::Get(); }},
      {"perks/HeroPickStartPerks.json", [] { perks::HeroStartPerksMap::LoadPool("perks/HeroPickStartPerks.json"); }},
      {"perks/TournamentStartPerks.json", [] { perks::HeroStartPerksMap::LoadPool("perks/TournamentStartPerks.json"); }},
      // Loaded directly: PetTemplates::Get logs and swallows a malformed file.
      {"heroes/PetTemplates.json", [] { engine::DataAssets::Load<core::PetTemplates>("heroes/PetTemplates.json"); }},
      {"mobs/DifficultData.json", [] { engine::DataAssets::Load<core::DifficultData>("mobs/DifficultData.json"); }},
      {"levels/LevelMapBase.json", [] { core::LevelMapBase::Get(); }},
      {"levels/LevelBranches.json", [] { core::LevelBranches::Get(); }},
      {"levels/LevelMap0.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json"); }},
      {"levels/LevelMap1.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap1.json"); }},
      {"levels/LevelMap2.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap2.json"); }},
      {"levels/LevelMap3.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap3.json"); }},
      {"levels/LevelMap4.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap4.json"); }},
      {"levels/LevelMap5.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap5.json"); }},
      {"levels/LevelMap6.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap6.json"); }},
      {"levels/LevelMap7.json", [] { engine::DataAssets::Load<core::LevelMap>("levels/LevelMap7.json"); }},
      // Loaded directly: DifficultMap::Get logs and swallows a malformed file.
      {"mobs/DifficultMap.json", [] { engine::DataAssets::Load<core::DifficultMap>("mobs/DifficultMap.json"); }},
      // Loaded directly: WorldsData::Get logs and swallows a malformed file.
      {"worlds/WorldsData.json", [] { engine::DataAssets::Load<core::WorldsData>("worlds/WorldsData.json"); }},
      {"worlds/FogTextures.json", [] { effects::FogTextures::Get(); }},
      {"worlds/LoadingScreens.json", [] { engine::DataAssets::Load<ui::LoadingArt>("worlds/LoadingScreens.json"); }},
      // Loaded directly: MenuFrameData::Get logs and swallows a malformed file.
      {"menu/MenuFrame.json", [] { engine::DataAssets::Load<ui::MenuFrameData>("menu/MenuFrame.json"); }},
      {"menu/ContinuePlayMaps.json", [] { hud::ContinuePlayMaps::Get(); }},
      {"menu/FreeTokens.json", [] { engine::DataAssets::Load<progression::FreeTokensConfig>("menu/FreeTokens.json"); }},
      {"menu/ModeButtonAnimator.json", [] { engine::DataAssets::Load<engine::AnimatorController>("menu/ModeButtonAnimator.json"); }},
      {"menu/NotEnoughPointsTooltipAnimator.json",
       [] { engine::DataAssets::Load<engine::AnimatorController>("menu/NotEnoughPointsTooltipAnimator.json"); }},
      {"audio/UiSounds.json", [] { engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json"); }},
      // Loaded directly: their Get logs and swallows a malformed file.
      {"modes/Expeditions.json", [] { engine::DataAssets::Load<modes::ExpeditionsData>("modes/Expeditions.json"); }},
      {"modes/TrialsMaps.json", [] { engine::DataAssets::Load<modes::TrialsMapsData>("modes/TrialsMaps.json"); }},
      {"modes/TimeModeData.json", [] { engine::DataAssets::Load<modes::TimeModeData>("modes/TimeModeData.json"); }},
      {"modes/SurvivalModeData.json", [] { engine::DataAssets::Load<modes::SurvivalModeData>("modes/SurvivalModeData.json"); }},
      {"modes/TrialsModeItemsScoreTable.json",
       [] { engine::DataAssets::Load<modes::TrialsModeItemsScoreTable>("modes/TrialsModeItemsScoreTable.json"); }},
      {"modes/SurvivalModeWaves.json", [] { engine::DataAssets::Load<modes::SurvivalModeWaves>("modes/SurvivalModeWaves.json"); }},
      {"modes/MinerEventConfig.json", [] { engine::DataAssets::Load<eventmodes::miner::EventConfig>("modes/MinerEventConfig.json"); }},
  };
  return loaders;
}

// The check runs both ways. A file without a loader fails, which keeps new data from going
// untested, and a loader without a file fails, which catches a file that was renamed or removed.
TEST(ShippedData, EveryFileLoadsThroughItsTable) {
  std::set<std::string> seen;
  // A folder missing from this list isn't scanned: a new one must be added here, or its files go
  // unnoticed. The language files under loc are not among them.
  for (const char* folder : {"skills", "effects", "items", "heroes", "rewards", "account", "bosses", "atlas", "traders", "extras", "mobs", "perks", "worlds", "menu", "audio", "levels", "modes"}) {
    // The scan doesn't go into subfolders. A subfolder appears as a single entry, which is why
    // "mobs/trees" is a key of the loaders though it is no file.
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataAssets::Root() / folder)) {
      seen.insert(std::string(folder) + "/" + entry.path().filename().string());
    }
  }
  for (const std::string& file : seen) EXPECT_TRUE(Loaders().contains(file)) << file << " has no loader";
  for (const auto& [file, load] : Loaders()) {
    EXPECT_TRUE(seen.contains(file)) << file << " is missing";
    // A failed load doesn't stop the loop, so one run reports every broken file. Loaders run in
    // the order of their paths, as the map is sorted, and not in the order they are written.
    EXPECT_NO_THROW(load()) << file;
  }
}

// Follows names from one table to another. ASSERT is used where the next line would go through a
// null pointer or a wrong index, EXPECT where the test can go on and report more.
TEST(ShippedData, CrossReferencesResolve) {
  const auto& heroes = core::HeroesMap::Get();
  // The count is pinned, so adding or removing a hero means changing it here as well.
  EXPECT_EQ(heroes.definitions.size(), 12u);
  const auto& rewards = core::RewardsTable::Get();
  ASSERT_EQ(rewards.worldsRewards.size(), 8u);
  // A boss list without bosses would load, but leave nothing to pick from.
  for (const auto& list : core::BossLists::Get().all()) {
    EXPECT_FALSE(list.bosses.empty()) << list.name;
  }
  for (std::size_t w = 0; w < rewards.worldsRewards.size(); ++w) {
    for (const auto& reward : rewards.worldsRewards[w].rewards) {
      // Rewards that give no hero leave the name empty and are passed over.
      if (!reward.heroName.empty()) {
        EXPECT_NE(heroes.Find(reward.heroName), nullptr) << reward.heroName;
      }
      if (reward.task.taskType == core::Task::TaskType::killBoss) {
        // Bosses are numbered from 1 through all worlds, four to a world. Boss 4 gives (4 - 1) / 4
        // = 0, the first world, and boss 5 gives 4 / 4 = 1, the second. A reward must ask for a
        // boss of its own world.
        EXPECT_EQ((reward.task.bossNumber - 1) / 4, static_cast<int>(w)) << "reward " << reward.ID;
      }
    }
  }
  for (const auto& card : core::CardsDataBase::Bosses().cards) {
    const auto* boss = dynamic_cast<const core::BossCard*>(card.get());
    // The cards are held by a base type, so a card of another kind in this file gives null here.
    ASSERT_NE(boss, nullptr) << card->name;
    EXPECT_NE(core::BossConfigs::Get().Find(boss->bossName), nullptr) << boss->bossName;
  }
  for (const auto& config : core::BossConfigs::Get().all()) EXPECT_GT(config->GetHealth(), 0) << config->name;
  // Every hero casts a projectile skill from its main slot: it needs a spell record and a projectile.
  for (const auto& hero : heroes.definitions) {
    // The lookup must yield a projectile skill; a hero whose main skill isn't one gives null and
    // stops the test.
    const skills::CastProjectileSkillDescription* skill = skills::SkillDescriptions::Get().FindProjectile(hero.mainSkill);
    ASSERT_NE(skill, nullptr) << hero.name;
    EXPECT_NE(skills::ProjectileTemplates::Get().Find(skill->projectile), nullptr) << skill->name;
    const auto& spells = skills::UISpellDatabase::Get().spells();
    // Compares addresses, not names: the spell record has to point at the very description that
    // the hero's skill resolves to.
    EXPECT_TRUE(std::any_of(spells.begin(), spells.end(), [&](const auto& s) { return s.skillDescription == skill; }))
        << skill->name;
  }
  // The roster names heroes by their name terms; every hero of the pick has its configuration.
  const player::HeroesConfigs& configs = player::HeroesConfigs::Get();
  // Together with the lookup of every hero below, equal sizes show up a configuration left over
  // for a hero that no longer exists.
  EXPECT_EQ(configs.configs.size(), heroes.definitions.size());
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (const core::HeroDefinition& hero : heroes.definitions) {
    // Model names are built from the hero's name plus "Model", so renaming a hero means renaming
    // its model too.
    EXPECT_TRUE(core::HeroModels::Get().IsModelExists(hero.name + "Model")) << hero.name;
    // The key is the localization term and not hero.name, which would find the wrong entry or
    // none.
    const player::HeroConfig* config = configs.GetHeroConfig(hero.nameLocalizationKey);
    ASSERT_NE(config, nullptr) << hero.name;
    // The default skin has to be the same model that was looked up above.
    EXPECT_EQ(config->GetDefaultSkin(), hero.name + "Model");
    // A skin's name is a term of the texts; one that English lacks would have nothing to show.
    for (const player::HeroSkinConfig& skin : config->skins) EXPECT_TRUE(english.contains(skin.skinName)) << skin.skinName;
  }
  for (const auto& card : core::CardsDataBase::Mobs().cards) {
    const auto* mob = dynamic_cast<const core::MobCard*>(card.get());
    ASSERT_NE(mob, nullptr) << card->name;
    // The card names its mob by mobObject, and a spawn configuration must exist under that name.
    EXPECT_NE(core::MobSpawnConfigs::Get().Find(mob->mobObject), nullptr) << mob->mobObject;
  }
  const auto& hostages = core::HostagesMap::Get().hostages;
  // Hostages are a plain list of names, so membership is an exact, case-sensitive match.
  const auto isHostage = [&](const std::string& name) {
    return std::find(hostages.begin(), hostages.end(), name) != hostages.end();
  };
  EXPECT_TRUE(isHostage(core::PortalStonesMap::Get().hostagePortalMaster));
  for (const core::ProductDefinition& product : core::Traders::Get().products) {
    // A product that isn't tied to a hostage leaves this empty.
    if (!product.hostage.empty()) {
      EXPECT_TRUE(isHostage(product.hostage)) << product.name;
    }
  }
  const core::Scrolls& scrolls = core::Scrolls::Get();
  // Each level must have at least as many effects as its maximum count, or there would be fewer
  // scrolls than the rules allow for. The cast avoids comparing an unsigned size with a signed
  // count.
  EXPECT_GE(static_cast<int>(scrolls.scrollsEffects.size()), scrolls.MaxScrollsLvl1Count);
  EXPECT_GE(static_cast<int>(scrolls.scrollsLvl2Effects.size()), scrolls.MaxScrollsLvl2Count);
  // Pairs by place: every pick-up on both levels hands out a scroll item.
  EXPECT_EQ(scrolls.scrollsEffects.size(), scrolls.scrollsLvl2Effects.size());
  for (const auto* list : {&scrolls.scrollsEffects, &scrolls.scrollsLvl2Effects}) {
    for (const effects::GameEffect* pickup : *list) {
      const core::InventoryItem* item = static_cast<const effects::AddInventoryItemEffect*>(pickup)->FindItem();
      // Fails both for an item that isn't found and for one that isn't marked as a scroll.
      EXPECT_TRUE(item && item->isScroll) << pickup->name;
    }
  }

  // Items of every type and quality in the first two worlds, and some in every world.
  const auto& items = core::ItemsMap::Get();
  for (int world = 0; world < 8; ++world) {
    // Holds type and quality pairs, so several items of the same type and quality count once. The
    // check below is thus about variety, not about the number of items.
    std::set<std::pair<int, int>> kinds;
    for (const core::Item* item : items.GetByLevel(world)) {
      kinds.insert({static_cast<int>(item->itemType), static_cast<int>(item->itemQuality)});
      // Levels run as high as 90, the level an epic item reaches at its maximum experience, so the
      // progress table needs at least that many entries.
      EXPECT_GE(item->progress->Count(), 90) << item->name;
    }
    // Worlds 0 and 1 must offer 25 different pairs, the later ones exactly 5. An extra pair fails
    // as much as a missing one.
    EXPECT_EQ(kinds.size(), world < 2 ? 25u : 5u) << "world " << world;
  }

  // The mutation effects name their mutations, and the usable items their descriptions and items,
  // looked up only when applied.
  for (const auto& effect : effects::GameEffects::Get().all()) {
    // The three casts are separate tests on the same effect, and effects of other kinds pass
    // through unchecked.
    if (const auto* mutation = dynamic_cast<const effects::ApplyMutationEffect*>(effect.get())) {
      EXPECT_NE(player::MutationDescriptions::Get().Find(mutation->mutationDescription), nullptr) << mutation->name;
    }
    if (const auto* usable = dynamic_cast<const effects::AddDynamicItem*>(effect.get())) {
      EXPECT_NE(items::ItemDescriptions::Get().Find(usable->itemDescription), nullptr) << usable->name;
    }
    if (const auto* adding = dynamic_cast<const effects::AddInventoryItemEffect*>(effect.get())) {
      // The effect resolves its item by name on demand, so the lookup is run here as the game
      // would run it.
      EXPECT_NE(adding->FindItem(), nullptr) << adding->name;
    }
  }
}

// Builds the set of known mob names once, then holds the spawn lists, tournament waves, mob
// configurations and loot tables against it.
TEST(ShippedData, SpawnAndLootRecordsNameKnownMobsAndPickups) {
  // Filled from three sources: the atlas cards, the elites and the minibosses. A spawnable mob
  // that is in none of them fails below, even when it has a template.
  std::set<std::string> mobs;
  for (const auto& card : core::CardsDataBase::Mobs().cards) {
    const auto* mob = dynamic_cast<const core::MobCard*>(card.get());
    ASSERT_NE(mob, nullptr) << card->name;
    mobs.insert(mob->mobObject);
  }
  for (const std::string& elite : core::EliteMobsList::Get().mobs) mobs.insert(elite);
  for (const std::string& miniboss : core::MinibossList::Get().mobs) mobs.insert(miniboss);
  // The tournament's boss waves bring bosses.
  std::set<std::string> bosses;
  for (const auto& card : core::CardsDataBase::Bosses().cards) {
    // A card of another kind is skipped here, since the cross-reference test already fails on it.
    // The name kept is bossObject, the one that spawns use, not the bossName that finds the
    // configuration.
    if (const auto* boss = dynamic_cast<const core::BossCard*>(card.get())) bosses.insert(boss->bossObject);
  }
  const auto isMob = [&](const std::string& name) { return mobs.contains(name); };

  const auto& spawnLists = core::MobsSpawnLists::Get().all();
  // At least one list for each of the eight worlds; more are allowed.
  EXPECT_GE(spawnLists.size(), 8u) << "a spawn list per world";
  for (const core::MobsSpawnList& list : spawnLists) {
    for (const core::MobSpawnData& mob : list.mobs) {
      EXPECT_TRUE(isMob(mob.mobPrefab)) << list.name << ": " << mob.mobPrefab;
      // The wave is optional: a mob without one stands alone and has no packs to check.
      if (!mob.wave) continue;
      for (const core::MobsWave& wave : mob.wave->mobsWaves) {
        for (const mobs::MobPacks& pack : wave.packsGroup) {
          for (const mobs::MobGroup& group : pack.pack) EXPECT_TRUE(isMob(group.prefab)) << list.name << ": " << group.prefab;
        }
      }
    }
    // Ambushes hold their groups directly in one pack, without the levels of waves and packs
    // around them.
    for (const core::MobsAmbush& ambush : list.ambushes) {
      for (const mobs::MobGroup& group : ambush.pack) EXPECT_TRUE(isMob(group.prefab)) << list.name << ": " << group.prefab;
    }
    // A wave room's packs stand at its points; a name it lacks would put them at its centre.
    const auto& points = mobs::MobSpawner::kPointNames;
    for (const mobs::MobWave& wave : list.waves) {
      for (const mobs::MobPack& pack : wave.packs) {
        // The point must match one of the spawner's names exactly. The message gives the list and
        // the name, as many lists share the same points.
        EXPECT_TRUE(std::find(points.begin(), points.end(), pack.spawnPoint) != points.end()) << list.name << ": " << pack.spawnPoint;
        for (const mobs::MobGroup& group : pack.groups) EXPECT_TRUE(isMob(group.prefab)) << list.name << ": " << group.prefab;
      }
    }
  }
  for (const core::TournamentWaves& set : core::TournamentWavesLists::Get().all()) {
    for (const mobs::MobWave& wave : set.waves) {
      for (const mobs::MobPack& pack : wave.packs) {
        for (const mobs::MobGroup& group : pack.groups) {
          // Bosses are accepted in tournament waves but not in the spawn lists above. Spawn points
          // aren't checked here.
          EXPECT_TRUE(isMob(group.prefab) || bosses.contains(group.prefab)) << set.name << ": " << group.prefab;
        }
      }
    }
  }
  for (const core::MobConfig& config : core::MobsConfigsList::Get().configs) EXPECT_TRUE(isMob(config.mob)) << config.mob;
  // The pickups whose names the loot rules know.
  const std::set<std::string> pickups{"ExperienceObject", "HealRune", "SimpleToken", "Key", "FrozenKey"};
  for (const core::MobLoot& table : core::MobLoots::Get().all()) {
    for (const mobs::Loot& row : table.loot) EXPECT_TRUE(pickups.contains(row.lootObject)) << table.name << ": " << row.lootObject;
  }
}

// A mob's shot that names no template launches nothing; one that misses the heroes' layer hurts no one.
TEST(ShippedData, EveryMobShotIsAProjectileThatStrikesHeroes) {
  // Collects shots from the mob templates, then from the on-hit features, then from the pieces of
  // shots that split. Repeats are harmless, as they are only checked again.
  std::vector<std::string> shots;
  for (const mobs::MobTemplate& mob : engine::DataAssets::Load<mobs::MobTemplates>("mobs/MobTemplates.json").templates) {
    // A mob that doesn't shoot leaves its projectile empty.
    if (!mob.projectile.empty()) shots.push_back(mob.projectile);
  }
  const core::FeaturesMap& features = core::FeaturesMap::Get();
  // The survival mode has its own list of features, and a shot named only there must be checked as
  // well.
  for (const auto* list : {&features.featues, &features.featuesSurvivalMode}) {
    for (const core::MobFeatureData* data : *list) {
      // Features of other kinds carry no projectile and are skipped.
      if (const auto* onHit = dynamic_cast<const core::ProjectileOnHitFeatureData*>(data)) shots.push_back(onHit->prefab);
    }
  }
  // Without any shot the loops below would pass having checked nothing.
  ASSERT_FALSE(shots.empty());
  // A split's pieces are mob shots too; a shot kept its split only when loading found the pieces.
  bool splits = false;
  bool diesWithItsMob = false;
  // The length is fixed before the loop because the body appends to the vector. Pieces added here
  // are checked at the end but not searched for splits of their own, so two shots that split into
  // each other can't make it run forever. An index is used since growing the vector would
  // invalidate iterators.
  for (std::size_t i = 0, n = shots.size(); i < n; ++i) {
    const skills::ProjectileTemplate* authored = skills::ProjectileTemplates::Get().Find(shots[i]);
    // An unknown name is left for the last loop, which reports it.
    if (!authored) continue;
    diesWithItsMob = diesWithItsMob || authored->destroyAfterOwnerDie;
    // A split needs both a piece to make and a count of at least 1.
    if (authored->explodeProjectile.empty() || authored->explodeProjectilesCount < 1) continue;
    splits = true;
    shots.push_back(authored->explodeProjectile);
  }
  // At least one shot must split and at least one must vanish with its mob, so the shipped data
  // keeps using both features.
  EXPECT_TRUE(splits);
  EXPECT_TRUE(diesWithItsMob);
  for (const std::string& shot : shots) {
    const skills::ProjectileTemplate* authored = skills::ProjectileTemplates::Get().Find(shot);
    ASSERT_NE(authored, nullptr) << shot;
    const auto has = [](const std::vector<std::int32_t>& layers, int layer) {
      return std::find(layers.begin(), layers.end(), layer) != layers.end();
    };
    // A demon's shot finds heroes by its own contact check, so its hits never reach them twice.
    EXPECT_EQ(has(authored->hitLayers, engine::PhysicsLayers::Player), !authored->demon) << shot;
    // The reverse of the check before it. An ordinary shot lists the heroes' layer as hit and not
    // as missed; a demon's shot lists it as missed and not as hit. A shot that has the layer in
    // both lists or in neither fails.
    EXPECT_EQ(has(authored->missingLayers, engine::PhysicsLayers::Player), authored->demon) << shot;
    // No mob shot may strike mobs, whether it is a demon's or not.
    EXPECT_TRUE(has(authored->missingLayers, engine::PhysicsLayers::Mob)) << shot;
  }
}

TEST(ShippedData, TheWitchsShadowsNameAShadowsBuff) {
  const effects::BuffBase* buff = effects::BuffAssets::Get().Find(core::HeroTraits::Get().witch.buff);
  // The buff is named by a string, so it may be missing or of another kind; both give null here,
  // and the message shows the name.
  EXPECT_NE(dynamic_cast<const effects::ShadowsBuff*>(buff), nullptr) << core::HeroTraits::Get().witch.buff;
}

TEST(ShippedData, EverySpellOfTheBookShowsAnIconAndItsAtlasCardsOne) {
  for (const skills::UISpellInfo& info : skills::UISpellDatabase::Get().spells()) {
    // Checked before use, as the loop reads the icon through this pointer.
    ASSERT_NE(info.skillDescription, nullptr) << info.ID;
    EXPECT_FALSE(info.skillDescription->icon.empty()) << info.skillDescription->name;
  }
  for (const auto& card : core::CardsDataBase::Spells().cards) {
    const auto* spell = dynamic_cast<const core::SpellCard*>(card.get());
    // The card must be a spell card and its spell must have been resolved; otherwise the next line
    // would follow a null pointer.
    ASSERT_TRUE(spell && spell->spell) << card->name;
    // The icon is stored twice, on the skill and on its card. Changing one without the other would
    // show different pictures in the book and in the atlas.
    EXPECT_EQ(spell->spell->icon, spell->icon) << card->name;
  }
}

// Each world's jinn draws from a list of its own, and each list offers something.
TEST(ShippedData, EveryWorldHasItsOwnJinnBlessings) {
  const perks::LevelUpTables& tables = perks::LevelUpTables::Get();
  // Blessings are found by world number, so a world added without a list would have none. The
  // comparison has to hold before the loop uses the index as a world.
  ASSERT_EQ(static_cast<int>(tables.blessings.size()), core::WorldsData::GetWorldsCount());
  // Each world's list becomes a vector of effect pointers, and the set folds equal vectors into
  // one. Order counts: the same effects in another order would pass as a different list.
  std::set<std::vector<const effects::GameEffect*>> distinct;
  for (std::size_t world = 0; world < tables.blessings.size(); ++world) {
    const auto& list = tables.BlessingsOf(static_cast<int>(world));
    EXPECT_FALSE(list.empty()) << "world " << world;
    std::vector<const effects::GameEffect*> effects;
    for (const core::LevelUpEffect& entry : list) {
      // An entry whose effect wasn't resolved has a null pointer. It would still take a place in
      // the list, so an unempty list alone proves little.
      EXPECT_NE(entry.stats, nullptr) << "world " << world << ": " << entry.icon;
      effects.push_back(entry.stats);
    }
    distinct.insert(effects);
  }
  // If two of the worlds shared one list, the set would be one smaller than the table.
  EXPECT_EQ(distinct.size(), tables.blessings.size()) << "no two worlds share a list";
}

// Perks are named by talents, items and atlas cards, and all three must find them in the same map.
TEST(ShippedData, EveryNamedStartPerkExists) {
  const auto& perks = perks::HeroStartPerksMap::Get();
  for (const core::TalantDefinition& talent : core::TalantMap::Get().talants) {
    // Talents get no exception for an empty name: each has to give a perk.
    EXPECT_NE(perks.Find(talent.perk), nullptr) << talent.name << ": " << talent.perk;
  }
  for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
    for (const std::string* perk : {&item.perk, &item.perk2}) {
      // Both perks of an item are optional, so an empty name is no fault.
      if (!perk->empty()) {
        EXPECT_NE(perks.Find(*perk), nullptr) << item.name << ": " << *perk;
      }
    }
  }
  for (const auto& card : core::CardsDataBase::StartPerks().cards) {
    const auto* startPerkCard = dynamic_cast<const core::StartPerkCard*>(card.get());
    ASSERT_NE(startPerkCard, nullptr) << card->name;
    // A card that finds no perk would describe something a run can't start with.
    EXPECT_NE(perks.Find(startPerkCard->startPerk), nullptr) << card->name;
  }
}

// An item's own level-up effect reaches a run only through its effect: one authored without it
// would be silently dropped.
TEST(ShippedData, EveryItemsOwnLevelUpEffectNamesItsEffect) {
  bool anyEffect = false;
  for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
    // The icon tells whether an item has an effect of its own; without one there is nothing to
    // resolve.
    if (item.uniqueGameEffect.icon.empty()) continue;
    // Remembers that at least one item got this far, as the loop would also pass on a catalogue
    // without any such effect.
    anyEffect = true;
    EXPECT_NE(item.uniqueGameEffect.stats, nullptr) << item.name;
  }
  EXPECT_TRUE(anyEffect) << "the catalogue's legendary items carry effects";
}

TEST(ShippedData, ABrokenReferenceNamesTheFileAndField) {
  // The other references of this item are meant to resolve, so the skill is the one at fault. The
  // JSON comes from this string; the path given to the reader is only a label for the error, and
  // no such file is read.
  const engine::Json json = engine::Json::parse(R"({"items": [{"ID": 1, "level": 0, "itemType": "weapon",
      "itemQuality": "rare", "nameID": "x", "name": "tkX", "mainStat": "dps", "icon": "I",
      "progress": "ItemProgressList", "projectileSkill": "NoSuchSkill"}]})");
  try {
    engine::DataReader(json, "items/Broken.json").As<core::ItemsMap>();
    // FAIL leaves the test at once, so a load that wrongly succeeds can't end as a pass.
    FAIL() << "a dangling reference loaded";
  } catch (const engine::DataError& error) {
    EXPECT_EQ(error.file(), "items/Broken.json");
    // The path includes the index, so a broken item can be found in a long file.
    EXPECT_EQ(error.field(), "items[0].projectileSkill");
  }
}

// Ties the progress table to the quality limits: the maximum experience of a quality must land
// exactly on its top level. Changing the table or a limit moves these numbers.
TEST(ShippedData, TheLevellingTableReachesEachQualitysMaximum) {
  const core::Item* common = nullptr;
  const core::Item* epic = nullptr;
  for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
    // The first item of each quality is enough, since the level is worked out from its progress
    // table.
    if (!common && item.itemQuality == core::ItemQuality::common) common = &item;
    if (!epic && item.itemQuality == core::ItemQuality::epic) epic = &item;
  }
  ASSERT_TRUE(common && epic);
  // The same table serves both calls in kind, but the limits differ: a common item stops at level
  // 69 and an epic one at 90.
  EXPECT_EQ(common->GetLevel(common->progress->GetCommonMaxExp()), 69);
  EXPECT_EQ(epic->GetLevel(epic->progress->GetEpicMaxExp()), 90);
}

}  // namespace

// The miner week: boards of 4x4 to 8x8, gems of the sizes their types name, and every chest, picture and quest text it names exists.
TEST(ShippedData, TheMinerConfigurationNamesOnlyWhatExists) {
  using eventmodes::miner::EventConfig;
  // Bound by reference, and the pointers gathered further down point into this configuration, so
  // it has to stay loaded for the whole test.
  const auto& config = engine::DataAssets::Load<EventConfig>(EventConfig::kPath);
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  const auto& styles = engine::SpriteStyles::Shipped();
  const auto checkReward = [](const items::Reward& reward, const std::string& where) {
    // A chest reward names its chest by string; rewards of other types aren't checked here.
    if (reward.rewardType == core::RewardType::chest) {
      EXPECT_NE(core::Chest::Get(reward.chest), nullptr) << where;
    }
  };
  using eventmodes::miner::GemType;
  // The sides are stored shorter first, to match the sorted sides of a gem below. A new gem type
  // needs an entry, because the lookup with at throws for a type that isn't listed.
  const std::map<GemType, std::pair<int, int>> kSides{{GemType::size_1x2, {1, 2}}, {GemType::size_1x3, {1, 3}},
                                                      {GemType::size_1x4, {1, 4}}, {GemType::size_2x2, {2, 2}},
                                                      {GemType::size_3x3, {3, 3}}};
  // Collects the reward types over all levels, to show afterwards that the week gives chests, gold
  // and crystals.
  std::set<core::RewardType> levelRewards;
  for (std::size_t l = 0; l < config.levels.size(); ++l) {
    const auto& level = config.levels[l];
    // A board is square, so one number gives both sides.
    EXPECT_TRUE(level.boardConfig.gridSize >= 4 && level.boardConfig.gridSize <= 8) << "level " << l;
    checkReward(level.reward, "level " + std::to_string(l));
    levelRewards.insert(level.reward.rewardType);
    // Made anew for each level: fixed cells may repeat between levels but not within one.
    std::set<int> fixed;
    for (const auto& gem : level.gemsLevelConfig.gems) {
      // Sorting the sides makes the direction irrelevant: a gem 3 wide and 1 high gives (1, 3), as
      // does one 1 wide and 3 high, and both match size_1x3.
      const auto [shortSide, longSide] = std::minmax(gem.gemConfig.width, gem.gemConfig.height);
      EXPECT_EQ(std::pair(shortSide, longSide), kSides.at(gem.gemConfig.type)) << gem.gem << ": the size its type names";
      // The set spans all gems of the level, so a cell claimed by two gems is caught, as is one
      // listed twice by the same gem.
      for (const int cell : gem.cellsPositon) EXPECT_TRUE(fixed.insert(cell).second) << "level " << l << ": fixed layouts overlap at " << cell;
    }
  }
  // Each of the three types must be the reward of at least one level.
  EXPECT_TRUE(levelRewards.contains(core::RewardType::chest) && levelRewards.contains(core::RewardType::gold) &&
              levelRewards.contains(core::RewardType::crystals));
  for (const auto& gem : config.gems) {
    // A gem has two pictures, its own and that of its slot, and both need a style.
    EXPECT_NE(styles.Find(gem.image), nullptr) << gem.image;
    EXPECT_NE(styles.Find(gem.slot), nullptr) << gem.slot;
  }
  EXPECT_NE(styles.Find(config.icon), nullptr) << config.icon;
  // Rewards of the gift days and of the packs are gathered here, so that one loop can check the
  // icons and chests of both.
  std::vector<const eventmodes::miner::DailyReward*> shown;
  for (const auto& day : config.dailyRewardsConfig.dailyRewards) {
    EXPECT_GT(day.GetPickaxes(), 0) << "every gift day gives pickaxes";
    for (const auto& reward : day.rewards) shown.push_back(&reward);
  }
  for (const auto& pack : config.minerPacksConfig.packs) {
    // A pack without pickaxes would give nothing to dig with; the message names it by its store
    // ID.
    EXPECT_GT(pack.GetPickaxes(), 0) << pack.iapID;
    for (const auto& reward : pack.rewards) shown.push_back(&reward);
  }
  for (const auto* reward : shown) {
    EXPECT_NE(styles.Find(reward->icon), nullptr) << reward->icon;
    checkReward(reward->reward, reward->icon);
  }
  // Daily and weekly quests are held in separate pools of the same form.
  for (const auto* pool : {&config.questsConfig, &config.weeklyQuestsConfig}) {
    // Only the English texts are searched for the quest names.
    for (const auto& quest : pool->quests) EXPECT_TRUE(english.contains(quest.questName)) << quest.questName;
  }
}

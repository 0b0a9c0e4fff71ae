/*
 * Tells the engine's layout system which C++ class stands behind each component name, then gives
 * it the sizes of sprites that have no texture to measure. RegisterLayouts is the way in: it runs
 * the long list in RegisterPanels, then the companion lists for chests, pass windows, miners and
 * tournaments, then the sprite sizes and the button class, and calls RegisterAll at the end. The
 * functions share no variables; what they build up lives in Layouts and Image. Most of the
 * includes are here because a registration needs the class it names.
 */
#include "src/scenes/Panels.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "src/backend/account/AccountIcon.h"
#include "src/backend/account/AccountIconElement.h"
#include "src/backend/account/AccountPanel.h"
#include "src/backend/account/AccountTabs.h"
#include "src/backend/account/ChooseAccountPanel.h"
#include "src/backend/account/DeleteAccountPanel.h"
#include "src/backend/account/Energy.h"
#include "src/progression/FreeTokens.h"
#include "src/progression/progresspass/NextRewardTooltipAnimation.h"
#include "src/ui/menu/WorldProgress.h"
#include "src/ui/widgets/Timer.h"
#include "src/backend/account/SelectIconPanel.h"
#include "src/backend/config/CheckVersionPanel.h"
#include "src/backend/services/PrivacyPolicyPanel.h"
#include "src/backend/startup/LoadingScreenPanel.h"
#include "src/backend/startup/ServerDownPanel.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/settings/tutorial/StartTooltipsController.h"
#include "src/settings/tutorial/TrainigDummyUI.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassRewardsPanel.h"
#include "src/progression/battlepass/BPTirSkipGlow.h"
#include "src/progression/battlepass/BattlePassRewardSlot.h"
#include "src/progression/battlepass/BattlePassBonusSlotTooltip.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/progression/battlepass/BattlePassPanelTop.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/scenes/ChestPanels.h"
#include "src/scenes/MinerPanels.h"
#include "src/scenes/TournamentScenes.h"
#include "src/scenes/PassWindows.h"
#include "src/progression/RewardsWindow.h"
#include "src/progression/progresspass/LevelRewardChunk.h"
#include "src/progression/progresspass/RewardSlot.h"
#include "src/shop/BigAdsChest.h"
#include "src/shop/BuyEnergyPanel.h"
#include "src/shop/DailyRewardSlot.h"
#include "src/shop/DailyRewardsPanel.h"
#include "src/shop/TokenChestEffects.h"
#include "src/shop/TokensChestSlot.h"
#include "src/shop/BuyChestPanel.h"
#include "src/shop/CheckADPanel.h"
#include "src/shop/FreeRewardImages.h"
#include "src/shop/FreeRewardSlot.h"
#include "src/shop/TreasureChestADSlot.h"
#include "src/shop/TreasureChestSlot.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/OfferShopSlot.h"
#include "src/shop/ShopButton.h"
#include "src/shop/CrystalsShopSlot.h"
#include "src/shop/GoldShopSlot.h"
#include "src/shop/GoldShopSlotAds.h"
#include "src/shop/ShopTabs.h"
#include "src/shop/ShopWindow.h"
#include "src/shop/Tokens.h"
#include "src/offers/ShopStarterPack.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "src/hud/RoomText.h"
#include "src/hud/map/Map.h"
#include "src/hud/map/MapController.h"
#include "src/hud/WaveTimer.h"
#include "src/run/level/MissionController.h"
#include "src/mobskills/BossHpBarController.h"
#include "src/social/DisbandPanelGamepadController.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/ui/GroupPanelElementController.h"
#include "src/social/ui/PlayerSlotController.h"
#include "src/social/ui/NameEnteringPanel.h"
#include "src/social/ui/NameEnteringPanelController.h"
#include "src/social/ui/PlayerPanel.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/PropsResendPanel.h"
#include "src/ui/TimerBar.h"
#include "src/hud/BadConnectionPanel.h"
#include "src/hud/ConnectionProblemPanelController.h"
#include "src/heroes/HeroesControl.h"
#include "src/heroes/HeroesPanel.h"
#include "src/heroes/screen/HeroSkinInfo.h"
#include "src/heroes/screen/HeroSkinOfferInfo.h"
#include "src/heroes/screen/HeroPerkSlot.h"
#include "src/heroes/screen/HeroSlot.h"
#include "src/heroes/screen/HeroStats.h"
#include "src/heroes/screen/HeroInfo.h"
#include "src/heroes/screen/HeroInfoPerkSlot.h"
#include "src/heroes/screen/HeroPerkInfoPanel.h"
#include "src/heroes/screen/HeroPerkStat.h"
#include "src/heroes/screen/HeroPerkUpgradePanel.h"
#include "src/heroes/screen/HeroStatRow.h"
#include "src/heroes/screen/HeroStatsInfo.h"
#include "src/hud/HealthBar.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "src/hud/StartLvlTooltipController.h"
#include "src/items/CharacterSlots.h"
#include "src/items/CharacterStats.h"
#include "src/items/CharacterWindow.h"
#include "src/items/Inventory.h"
#include "src/items/InventoryItemTip.h"
#include "src/items/RingPlaceChoice.h"
#include "src/items/HeroClassPanel.h"
#include "src/items/HeroIcon.h"
#include "src/items/HeroInfoPanelController.h"
#include "src/items/SelectHeroController.h"
#include "src/items/StartPerkInfoPanelController.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/run/LevelController.h"
#include "src/run/LevelCreateController.h"
#include "src/run/PlayerTeleportController.h"
#include "src/run/SceneChanger.h"
#include "src/ui/DialogueWindowController.h"
#include "src/ui/info/InfoButton.h"
#include "src/ui/info/InfoWindow.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/atlas/AtlasTabSelect.h"
#include "src/heroes/atlas/CardObjectController.h"
#include "src/heroes/atlas/CardsPanelController.h"
#include "src/heroes/SchemeFrame.h"
#include "src/heroes/SchemeSelectController.h"
#include "src/heroes/SchemeTabSelect.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/FreeTalantsViewer.h"
#include "src/heroes/talents/SchemeUIController.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/SchemesUIController.h"
#include "src/heroes/talents/TalantItemController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/heroes/talents/TalentsPanel.h"
#include "src/hud/RandomPerkPanel.h"
#include "src/heroes/talents/NotEnoughTalentPointsTooltipControoler.h"
#include "src/heroes/talents/TalentArrow.h"
#include "src/heroes/talents/TalentSlot.h"
#include "src/heroes/talents/TalentsSlotsController.h"
#include "src/ui/gamepad/TalentsWindowGamepadController.h"
#include "src/hud/BossStartScreenPanelController.h"
#include "src/ui/DifficultSelect.h"
#include "src/ui/DifficultSlot.h"
#include "src/ui/RandomHeroShower.h"
#include "src/ui/npc/BlessingPanel.h"
#include "src/ui/npc/GirlPanel.h"
#include "src/ui/npc/GuildMasterChoosePanelController.h"
#include "src/ui/npc/GuildMasterOptionSelectController.h"
#include "src/ui/npc/GuildMasterPanelController.h"
#include "src/ui/npc/IfritPanelAnimation.h"
#include "src/ui/npc/IfritSlot.h"
#include "src/ui/IfritPanel.h"
#include "src/ui/menu/BottomMenu.h"
#include "src/ui/offers/FirstPurchaseBonusReward.h"
#include "src/ui/offers/FirstPurchaseBonusWindow.h"
#include "src/ui/offers/GoldOfferWindow.h"
#include "src/ui/offers/PigBankWindow.h"
#include "src/ui/offers/HeroUnlockOfferPanel.h"
#include "src/ui/offers/HeroUpgradeOfferPanel.h"
#include "src/ui/offers/NinjaPackOfferPanel.h"
#include "src/ui/offers/OfferButton.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/offers/PopupOfferTab.h"
#include "src/ui/offers/PopupOffersTabs.h"
#include "src/ui/offers/OfferPackPanel.h"
#include "src/ui/offers/ProgressPackOfferWindow.h"
#include "src/ui/offers/ProgressiveOfferWindow.h"
#include "src/ui/offers/ThreeOffersInOneWindow.h"
#include "src/ui/offers/SpecialOfferSlot.h"
#include "src/ui/offers/SpecialOffersShopPanel.h"
#include "src/ui/offers/SpetialOfferPanel.h"
#include "src/ui/menu/LeftMenu.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/panels/ChooseLanguageButton.h"
#include "src/ui/panels/ControlsSettings.h"
#include "src/ui/panels/SelectLanguagePanel.h"
#include "src/progression/quests/QuestsSettings.h"
#include "src/ui/menu/MainMenuBg.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/modes/ChoseGameModeController.h"
#include "src/ui/modes/MapElement.h"
#include "src/ui/modes/PlayButton.h"
#include "src/ui/modes/PlayButtonUI.h"
#include "src/ui/modes/PlayersCountButton.h"
#include "src/ui/modes/PlayersCountPanelController.h"
#include "src/ui/modes/StartPerkSelectController.h"
#include "src/ui/modes/WorldInfo.h"
#include "src/ui/modes/WorldsSelectPanel.h"
#include "src/ui/modes/AdventureButton.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/SettingsItemSelectController.h"
#include "src/ui/SettingsTabSelection.h"
#include "src/ui/gamepad/AtlasWindowGamepadController.h"
#include "src/ui/gamepad/CursorUIController.h"
#include "src/ui/gamepad/GamepadHelpPanelController.h"
#include "src/ui/gamepad/GamepadKeyUIController.h"
#include "src/ui/gamepad/GamepadSettingsDropdownController.h"
#include "src/ui/gamepad/GamepadSettingsElementController.h"
#include "src/ui/gamepad/GamepadSettingsSliderController.h"
#include "src/ui/gamepad/GamepadSettingsTabController.h"
#include "src/ui/gamepad/PadHint.h"
#include "src/ui/gamepad/SettingsDropdownController.h"
#include "src/ui/gamepad/CharacterWindowGamepadController.h"
#include "src/ui/gamepad/SchemesGamepadController.h"
#include "src/ui/gamepad/DialogueWindowGamepadController.h"
#include "src/ui/gamepad/GamepadPressButtonController.h"
#include "src/ui/widgets/ChangeAlphaAnimation.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/ContextMenu.h"
#include "src/ui/widgets/ContextMenuItem.h"
#include "src/ui/widgets/MooveDown.h"
#include "src/ui/widgets/RightLeftAnimation.h"
#include "src/ui/widgets/TutorialGlowAnimation.h"
#include "src/ui/modes/ExpeditionModeButton.h"
#include "src/ui/modes/TournamentModeButton.h"
#include "src/ui/modes/expedition/ExpeditionModePanel.h"
#include "src/ui/modes/expedition/ExpeditionProgress.h"
#include "src/modes/expedition/ExpeditionEnergy.h"
#include "src/ui/modes/ExpeditionsModeInfo.h"
#include "src/ui/modes/HardModeButton.h"
#include "src/ui/modes/HardModeInfo.h"
#include "src/ui/modes/GameEventsPanel.h"
#include "src/ui/modes/SurvivalModeButton.h"
#include "src/ui/modes/TimeModeButton.h"
#include "src/ui/modes/SurvivalModeInfo.h"
#include "src/ui/modes/TimeModeInfo.h"
#include "src/ui/modes/GameMainModesPanel.h"
#include "src/ui/modes/AdventureModeInfo.h"
#include "src/ui/modes/ModesAndPlayButtons.h"
#include "src/ui/modes/OpenNewModesPanel.h"
#include "src/modes/GameModePanel.h"
#include "src/modes/RewardUI.h"
#include "src/ui/panels/SteamAuthPanelController.h"
#include "src/ui/menu/StartMenuController.h"
#include "src/ui/widgets/Tab.h"
#include "src/ui/widgets/TabController.h"
#include "src/ui/widgets/TabNotification.h"
#include "src/ui/widgets/Tabs.h"
#include "src/ui/MainUI.h"
#include "src/ui/PleaseWaitPanel.h"
#include "src/ui/menu/LoadingPanel.h"
#include "src/ui/menu/LoadingPanelController.h"
#include "src/ui/menu/LoadingSpinner.h"
#include "src/ui/panels/PhotonConnectionProblemPanel.h"
#include "src/ui/panels/PlayerDisconnectPanelController.h"
#include "src/ui/panels/ReconnectingPanel.h"
#include "src/ui/panels/ExitGamePanel.h"
#include "src/ui/panels/RateUsWindow.h"
#include "src/ui/panels/SavingPanel.h"
#include "src/ui/panels/WaitADSPanel.h"
#include "src/ui/TopPanel.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"
#include "src/ui/layout/PinToSafeArea.h"
#include "src/ui/layout/UIRectFitter.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/settings/options/bl_BrightnessImage.h"
#include "src/settings/options/bl_KeyInfoUI.h"
#include "src/settings/options/bl_KeyOptionsUI.h"
#include "src/ui/widgets/CounterUI.h"
#include "src/ui/widgets/SButton.h"
#include "src/ui/widgets/WindowUIAnimation.h"
#include "src/perks/LevelUpPanel.h"
#include "src/perks/PirateLuckPanel.h"
#include "src/perks/LevelupButtonController.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkPanelAnimation.h"
#include "src/hud/HotKeyController.h"
#include "src/hud/ActionBarSlotController.h"
#include "src/hud/SlotController.h"
#include "src/hud/CooldownFill.h"
#include "src/perks/ApplyPerkPanel.h"
#include "src/perks/ApplyPowerupPanel.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/perks/PerkUIElement.h"
#include "src/items/InventorySlotsController.h"
#include "src/items/ItemSellWindow.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemSlotMenu.h"
#include "src/items/buy/ItemBuyPanel.h"
#include "src/items/info/ItemInfo.h"
#include "src/items/info/ItemInfoStats.h"
#include "src/items/info/SellItemPanel.h"
#include "src/items/OldItemsConvertPanel.h"
#include "src/shop/HeroExpForAds.h"
#include "src/items/upgrade/ItemBreakdownSlot.h"
#include "src/items/upgrade/ItemResourceSlot.h"
#include "src/items/upgrade/ItemUpgradePanel.h"
#include "src/items/upgrade/ItemUpgradeStats.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "src/items/upgrade/ItemsBreakdownList.h"
#include "src/offers/DailyOfferSlot.h"
#include "src/offers/DailyOffersPanel.h"
#include "src/offers/HeroSkinOfferSlot.h"
#include "src/offers/HeroesSkinsShopPanel.h"
#include "src/items/UIItemSlot.h"
#include "src/hud/EndGamePanel.h"
#include "src/offers/PigBankEndGameWindow.h"
#include "src/heroes/HeroPowerUpPanel.h"
#include "src/heroes/HeroProgressPanel.h"
#include "src/hud/HardModeTokensAnimation.h"
#include "src/progression/endofrun/ProgressUnlockPanel.h"
#include "src/progression/endofrun/UnlockSlots.h"
#include "src/hud/DebugPanel.h"
#include "src/hud/HealthBarController.h"
#include "src/hud/HintPanelController.h"
#include "src/hud/MessagePanel.h"
#include "src/hud/MobsCardsPanelController.h"
#include "src/hud/ChoseSkillPanelController.h"
#include "src/hud/ScrollOfLibrarianPanelController.h"
#include "src/hud/SkillLevelChoseButton.h"
#include "src/hud/SkillLevelPanel.h"
#include "src/hud/SkillViewController.h"
#include "src/perks/CardSelectController.h"
#include "src/perks/ChoseElementController.h"
#include "src/perks/ItemSelectController.h"
#include "src/ui/gamepad/ScrollOfLibrarianGamepadController.h"
#include "src/ui/widgets/ReplacementSkillSlot.h"
#include "src/hud/MessageRow.h"
#include "src/skills/core/SpellBookRow.h"
#include "src/skills/core/SpellTabController.h"
#include "src/hud/ContinuePlayPanel.h"
#include "src/hud/PlayersItem.h"
#include "src/hud/PlayersPanel.h"
#include "src/hud/RevivePanel.h"
#include "src/shop/NotEnoughCrystalsPanel.h"
#include "src/shop/NotEnoughResourcesPanel.h"
#include "src/progression/StatisticPanel.h"
#include "src/progression/endofrun/OtherStatisticLineController.h"
#include "src/progression/endofrun/StatisticCardController.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"
#include "src/progression/endofrun/StatisticLineController.h"
#include "src/progression/endofrun/PlayerLabels.h"
#include "src/progression/endofrun/QuestsPage.h"
#include "src/progression/endofrun/ScoreWindow.h"
#include "src/progression/GuildProgressController.h"
#include "src/progression/endofrun/ScorePanel.h"
#include "src/progression/endofrun/StarsPanelController.h"
#include "src/progression/endofrun/StatisticPanelQuestSlot.h"
#include "src/progression/endofrun/StatisticPanelQuests.h"
#include "src/progression/quests/DailyQuestsTimer.h"
#include "src/progression/quests/QuestSlot.h"
#include "src/progression/quests/QuestsPanel.h"
#include "src/progression/quests/SeasonQuestsTimer.h"
#include "src/progression/progresspass/ProgressPassPremiumReward.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/progression/progresspass/PremiumProgressPassBuyWindow.h"
#include "src/progression/progresspass/ProgressPassFirstSlot.h"
#include "src/progression/progresspass/ProgressPassChestSlot.h"
#include "src/progression/progresspass/ProgressPassGameModeSlot.h"
#include "src/progression/progresspass/ProgressPassHeroSlot.h"
#include "src/progression/progresspass/ProgressPassItemSlot.h"
#include "src/progression/progresspass/ProgressPassQuestsSlot.h"
#include "src/progression/progresspass/ProgressPassResourceSlot.h"
#include "src/progression/progresspass/ProgressPassWorldSlot.h"
#include "src/progression/progresspass/ProgressPassLastSlot.h"
#include "src/progression/progresspass/ProgressPassNewPerkSlot.h"
#include "src/progression/progresspass/ProgressPassNewItemSlot.h"
#include "src/progression/quests/SeasonQuestSlot.h"
#include "src/progression/quests/SeasonQuestsPanel.h"
#include "src/progression/quests/SpetialQuestsPanel.h"
#include "src/progression/quests/EventQuestProgressSlot.h"
#include "src/progression/quests/EventQuestSlot.h"
#include "src/progression/quests/EventsQuestsPanel.h"
#include "src/hud/BuffsPanelController.h"
#include "src/hud/GuildLevelPanel.h"
#include "src/ui/TokensViewer.h"
#include "src/ui/UnusedTalantsTooltip.h"
#include "src/ui/WinWindow.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/hud/LeaveRunPanel.h"
#include "src/social/emoji/EmojiPanel.h"
#include "src/social/ui/GUIChatController.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/devtools/cheats/CheatPanelPages.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/devtools/cheats/CheatPanelEvents.h"
#include "src/devtools/playground/PlaygroundPanel.h"
#include "src/dungeon/traders/ProductInfoController.h"
#include "src/dungeon/traders/TraderPanelController.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/devtools/cheats/BotsCheats.h"
#include "src/devtools/cheats/GetItemCheatButton.h"
#include "src/devtools/cheats/GroupStats.h"
#include "src/devtools/cheats/ItemCheat.h"
#include "src/devtools/cheats/ItemsCheatsPanel.h"
#include "src/devtools/cheats/MobsOnSpawners.h"
#include "src/devtools/cheats/PerkCheat.h"
#include "src/devtools/cheats/PerksCheatsPanel.h"
#include "src/devtools/cheats/PlayerGroupStats.h"
#include "src/hud/LevelPanel.h"
#include "src/hud/FPSPingController.h"
#include "src/hud/PausePanel.h"
#include "src/hud/PhotonStatisticPanel.h"
#include "src/hud/PhotonStatisticRow.h"
#include "src/hud/ProgressGradient.h"
#include "src/hud/ProgressItem.h"
#include "src/hud/ProgressPanelTutorial.h"
#include "src/hud/EndTaskPanel.h"
#include "src/hud/BossMapIcon.h"
#include "src/hud/map/JinnForTutorIcon.h"
#include "src/hud/map/JinnMapIcon.h"
#include "src/hud/BossStatisticController.h"
#include "src/hud/BossStatisticStarController.h"
#include "src/hud/ObjectiveDoneAnim.h"
#include "src/hud/ObjectivesTutorial.h"
#include "src/hud/ProgressPanel.h"
#include "src/hud/PausePanelAnimation.h"
#include "src/hud/PerkSlot.h"
#include "src/ui/widgets/PopupAnimation.h"
#include "src/social/ui/FriendInviteSlot.h"
#include "src/social/ui/FriendRequestSlot.h"
#include "src/social/ui/FriendSlot.h"
#include "src/social/ui/FriendsButton.h"
#include "src/events/GameEventsButton.h"
#include "src/events/GameEventsListPanel.h"
#include "src/modes/trials/TrialsModeWindow.h"
#include "src/events/GameEventStartPlayPanel.h"
#include "src/events/GameEventsTicketInfoPanel.h"
#include "src/events/GameEventEndGamePanel.h"
#include "src/modes/timemode/TimeModeRewardsPanel.h"
#include "src/modes/survival/SurvivalModeDifficultPanel.h"
#include "src/modes/survival/SurvivalModeExtraLifePanel.h"
#include "src/modes/survival/SurvivalModeLevelHealth.h"
#include "src/modes/survival/SurvivalModeNewWavePanel.h"
#include "src/modes/survival/SurvivalModeWaveTimer.h"
#include "src/modes/timemode/TimeModeTimeOverPanel.h"
#include "src/events/GameEventPanel.h"
#include "src/events/GameEventRewardsSlot.h"
#include "src/eventmodes/HeroicPassBuyPanel.h"
#include "src/eventmodes/HeroicPassShop.h"
#include "src/events/GameEventRewardPackSlot.h"
#include "src/events/GameEventStartedPanel.h"
#include "src/events/GameEventFinishPanel.h"
#include "src/events/GameEventChestIntroPopup.h"
#include "src/events/GameEventChestPanel.h"
#include "src/events/GameEventChestShopSlot.h"
#include "src/events/QuestEventQuestSlot.h"
#include "src/events/QuestEventRewardSlot.h"
#include "src/events/QuestsEventButton.h"
#include "src/events/QuestsEventNotificationButton.h"
#include "src/events/QuestsEventQuestsPanel.h"
#include "src/events/QuestsEventRewardsPanel.h"
#include "src/events/QuestsGameEventPanel.h"
#include "src/events/GameEventsRulesPanel.h"
#include "src/social/ui/FriendsInvites.h"
#include "src/social/ui/FriendsList.h"
#include "src/social/ui/FriendsRequests.h"
#include "src/social/ui/GroupInvitePanel.h"
#include "src/social/ui/GroupPanel.h"
#include "src/social/ui/GroupPanelSlot.h"
#include "src/social/ui/GroupSlot.h"
#include "src/social/ui/PlayersHeroIconController.h"
#include "src/social/ui/GroupSlots.h"
#include "src/social/ui/SocialPanel.h"
#include "src/ui/menu/VersionMismatchPanel.h"
#include "src/ui/menu/WarningPanel.h"
#include "src/eventmodes/HeroicChallengeEventButton.h"
#include "src/eventmodes/LastStandEventButton.h"
#include "src/eventmodes/WinStreakUI.h"
#include "src/eventmodes/RandomHeroAnimationPanel.h"
#include "src/modes/timemode/TimeModeTimerUI.h"
#include "src/eventmodes/LastStandMenuNotice.h"
#include "src/eventmodes/LevelTimer.h"
#include "src/events/GameEventFriendSlot.h"
#include "src/events/GameEventFriendsPanel.h"
#include "src/events/GameEventLeaderboardPanel.h"
#include "src/events/GameEventLeaderboardSlot.h"
#include "src/events/GameEventShopPanel.h"
#include "src/events/GameEventShopSpecialOffers.h"
#include "src/events/GameEventSpecialOfferSlot.h"
#include "src/events/TicketsSpecialOfferSlot.h"
#include "src/events/GameEventGroupLeavePanel.h"
#include "src/events/GameEventGroupPanel.h"
#include "src/events/GameEventGroupPlayerSlot.h"
#include "src/events/GameEventStartPlayMultiplayerPanel.h"
#include "src/social/friends/FriendListLineController.h"
#include "src/social/friends/FriendPanelController.h"
#include "src/social/friends/FriendSelectingController.h"
#include "src/social/ui/OnlinePlayerElementController.h"
#include "src/social/ui/OnlinePlayersPanelController.h"
#include "src/social/ui/OnlinePlayersWindowGamepadController.h"

namespace scenes {
namespace {

// Each line pairs a type with a string by hand. The compiler checks the type but not the string,
// so a wrong string still builds and registers the class under that wrong name. The strings are
// the bare class names without the namespace; keep to that in new lines. No call uses the result
// of another, so the lines can be grouped freely. A new class needs its include above and one line
// here.
void RegisterPanels() {
  using engine::Layouts;
  // The namespace also tells where a class lives: it is the first folder under src.
  // backend::CheckVersionPanel comes from src/backend/config and backend::LoadingScreenPanel from
  // src/backend/startup. This is the quickest way from a line here to its header.
  Layouts::RegisterPanel<backend::CheckVersionPanel>("CheckVersionPanel");
  Layouts::RegisterPanel<backend::LoadingScreenPanel>("LoadingScreenPanel");
  Layouts::RegisterPanel<backend::PrivacyPolicyPanel>("PrivacyPolicyPanel");
  Layouts::RegisterPanel<backend::ServerDownPanel>("ServerDownPanel");
  // The call is not limited to classes with Panel in their name. Managers, controllers, slots,
  // animations and buttons go through it in the same way, since it is given nothing but a type and
  // a name.
  Layouts::RegisterPanel<backend::TutorialManager>("TutorialManager");
  // There is a tutorial folder under both src/backend and src/settings. TutorialManager is in the
  // first, this class and the next one are in the second, so go by the namespace when looking for
  // them.
  Layouts::RegisterPanel<settings::StartTooltipsController>("StartTooltipsController");
  // The type, the header and the string share this spelling. Changing the string alone would still
  // compile, but the class would then be registered under a name that differs from its own.
  Layouts::RegisterPanel<settings::TrainigDummyUI>("TrainigDummyUI");
  // Names about ads are written in several ways: CheckADPanel, WaitADSPanel and
  // TreasureChestADSlot use capitals, while GoldShopSlotAds, BigAdsChest and HeroExpForAds do not.
  // A search for one form misses the others.
  Layouts::RegisterPanel<shop::CheckADPanel>("CheckADPanel");
  Layouts::RegisterPanel<ui::PropsResendPanel>("PropsResendPanel");
  Layouts::RegisterPanel<ui::TimerBar>("TimerBar");
  Layouts::RegisterPanel<hud::HUDManager>("HUDManager");
  Layouts::RegisterPanel<hud::StartLvlTooltipController>("StartLvlTooltipController");
  Layouts::RegisterPanel<hud::BadConnectionPanel>("BadConnectionPanel");
  // The controller is registered, but hud::HealthBar itself is not in this list. Its header is
  // still needed, because RegisterLayouts takes the width of the resource bars from it.
  Layouts::RegisterPanel<hud::HealthBarController>("HealthBarController");
  Layouts::RegisterPanel<hud::HintPanelController>("HintPanelController");
  Layouts::RegisterPanel<hud::DebugPanel>("DebugPanel");
  // Three names begin with CheatPanel: these two and CheatPanelEvents, which stands much further
  // down next to the console. No preprocessor condition surrounds the devtools lines, so these
  // classes are registered in whatever build compiles this function.
  Layouts::RegisterPanel<devtools::CheatPanel>("CheatPanel");
  Layouts::RegisterPanel<devtools::CheatPanelPages>("CheatPanelPages");
  Layouts::RegisterPanel<hud::MobsCardsPanelController>("MobsCardsPanelController");
  // Belongs to src/heroes/atlas like CardsPanelController and AtlasTabSelect, which are registered
  // further down beside the atlas panel. Look in both places when the atlas classes change.
  Layouts::RegisterPanel<heroes::CardObjectController>("CardObjectController");
  Layouts::RegisterPanel<hud::MapController>("MapController");
  // A short name like this one has no namespace to tell it apart. Another class called Map in a
  // different folder would end up with the same string, so it would need a different class name to
  // follow the rule of this list.
  Layouts::RegisterPanel<hud::Map>("Map");
  // The one class taken from the effects namespace. It stands beside the map classes, but its
  // header is under src/effects/fog.
  Layouts::RegisterPanel<effects::FogOfWar>("FogOfWar");
  Layouts::RegisterPanel<hud::RoomText>("RoomText");
  // Engine widgets can be registered as well as the game's own classes. This and ScrollRect are
  // the two taken from the engine namespace, and their headers come from engine/ui rather than
  // from src.
  Layouts::RegisterPanel<engine::RectMask2D>("RectMask2D");
  Layouts::RegisterPanel<engine::ScrollRect>("ScrollRect");
  Layouts::RegisterPanel<devtools::GetItemCheatButton>("GetItemCheatButton");
  // The singular and the plural are different classes: ItemCheat and ItemsCheatsPanel here,
  // PerkCheat and PerksCheatsPanel below. Both words take the plural in the panel's name.
  Layouts::RegisterPanel<devtools::ItemCheat>("ItemCheat");
  Layouts::RegisterPanel<devtools::ItemsCheatsPanel>("ItemsCheatsPanel");
  Layouts::RegisterPanel<devtools::PerkCheat>("PerkCheat");
  Layouts::RegisterPanel<devtools::PerksCheatsPanel>("PerksCheatsPanel");
  Layouts::RegisterPanel<devtools::BotsCheats>("BotsCheats");
  // GroupStats, on the next line, is also the tail of this name. They are two classes with two
  // headers, so a replace over the text should match whole words.
  Layouts::RegisterPanel<devtools::PlayerGroupStats>("PlayerGroupStats");
  Layouts::RegisterPanel<devtools::GroupStats>("GroupStats");
  Layouts::RegisterPanel<devtools::MobsOnSpawners>("MobsOnSpawners");
  Layouts::RegisterPanel<hud::FireButton>("FireButton");
  Layouts::RegisterPanel<heroes::HeroesControl>("HeroesControl");
  // Classes of the run namespace are spread over the list: this one, SceneChanger,
  // LevelCreateController, LevelController and MissionController. They are grouped by where they
  // are used on screen less than by namespace, so search for the prefix to find them together.
  Layouts::RegisterPanel<run::PlayerTeleportController>("PlayerTeleportController");
  Layouts::RegisterPanel<run::SceneChanger>("SceneChanger");
  // Loading is covered by several classes with close names: this controller, LoadingPanel and
  // LoadingSpinner in ui, and LoadingScreenPanel in backend. Each has its own string, and none of
  // them stands in for another.
  Layouts::RegisterPanel<ui::LoadingPanelController>("LoadingPanelController");
  Layouts::RegisterPanel<ui::LoadingPanel>("LoadingPanel");
  Layouts::RegisterPanel<ui::LoadingSpinner>("LoadingSpinner");
  // Three connection panels have similar names: this one in ui, and BadConnectionPanel and
  // ConnectionProblemPanelController in hud. The last one differs from this name by the missing
  // first word and the added last one.
  Layouts::RegisterPanel<ui::PhotonConnectionProblemPanel>("PhotonConnectionProblemPanel");
  Layouts::RegisterPanel<ui::PlayerDisconnectPanelController>("PlayerDisconnectPanelController");
  Layouts::RegisterPanel<ui::ReconnectingPanel>("ReconnectingPanel");
  // Do not mix this up with hud::LeaveRunPanel, hud::EndGamePanel or
  // events::GameEventEndGamePanel, which are registered further down and are classes of their own.
  Layouts::RegisterPanel<ui::ExitGamePanel>("ExitGamePanel");
  Layouts::RegisterPanel<ui::RateUsWindow>("RateUsWindow");
  Layouts::RegisterPanel<ui::SavingPanel>("SavingPanel");
  Layouts::RegisterPanel<ui::WaitADSPanel>("WaitADSPanel");
  Layouts::RegisterPanel<ui::DialogueWindowController>("DialogueWindowController");
  Layouts::RegisterPanel<ui::InfoButton>("InfoButton");
  Layouts::RegisterPanel<ui::InfoWindow>("InfoWindow");
  Layouts::RegisterPanel<ui::MainUI>("MainUI");
  // Hero classes are split over two namespaces. The ones up to HeroNameInfoPanelController come
  // from src/items, and those from HeroesPanel on come from src/heroes. Since the strings leave
  // the namespace out, the names have to differ across both folders.
  Layouts::RegisterPanel<items::SelectHeroController>("SelectHeroController");
  Layouts::RegisterPanel<items::HeroIcon>("HeroIcon");
  Layouts::RegisterPanel<items::HeroInfoPanelController>("HeroInfoPanelController");
  Layouts::RegisterPanel<items::StartPerkInfoPanelController>("StartPerkInfoPanelController");
  Layouts::RegisterPanel<items::HeroClassPanel>("HeroClassPanel");
  // No include above bears this class's name, so its declaration arrives through a header named
  // after something else. Before removing an include that looks unused, check that it does not
  // carry a class like this one.
  Layouts::RegisterPanel<items::HeroNameInfoPanelController>("HeroNameInfoPanelController");
  Layouts::RegisterPanel<heroes::HeroesPanel>("HeroesPanel");
  Layouts::RegisterPanel<heroes::HeroSkinInfo>("HeroSkinInfo");
  Layouts::RegisterPanel<heroes::HeroSkinOfferInfo>("HeroSkinOfferInfo");
  // HeroSlot, HeroPerkSlot and HeroInfoPerkSlot are three classes, and hud::PerkSlot further down
  // is a fourth. The shorter names are contained in the longer ones, so edit them one at a time.
  Layouts::RegisterPanel<heroes::HeroSlot>("HeroSlot");
  Layouts::RegisterPanel<heroes::HeroPerkSlot>("HeroPerkSlot");
  // HeroStats and HeroStatsInfo, or HeroInfo and HeroPerkInfoPanel, are easily swapped when lines
  // are copied. If the strings of two lines were exchanged, both would compile and each class
  // would be registered under the other's name.
  Layouts::RegisterPanel<heroes::HeroStats>("HeroStats");
  Layouts::RegisterPanel<heroes::HeroInfo>("HeroInfo");
  Layouts::RegisterPanel<heroes::HeroInfoPerkSlot>("HeroInfoPerkSlot");
  Layouts::RegisterPanel<heroes::HeroPerkInfoPanel>("HeroPerkInfoPanel");
  Layouts::RegisterPanel<heroes::HeroStatsInfo>("HeroStatsInfo");
  Layouts::RegisterPanel<heroes::HeroStatRow>("HeroStatRow");
  Layouts::RegisterPanel<heroes::HeroPerkUpgradePanel>("HeroPerkUpgradePanel");
  Layouts::RegisterPanel<heroes::HeroPerkStat>("HeroPerkStat");
  Layouts::RegisterPanel<items::CharacterWindow>("CharacterWindow");
  // Like the hero name panel, CharacterButton and CharacterRotate have no include named after
  // them, and neither do ChooseCharacterSlot and EquipRing below. Their declarations depend on
  // other headers in the include list.
  Layouts::RegisterPanel<items::CharacterButton>("CharacterButton");
  Layouts::RegisterPanel<items::CharacterRotate>("CharacterRotate");
  Layouts::RegisterPanel<items::CharacterSlots>("CharacterSlots");
  Layouts::RegisterPanel<items::CharacterStats>("CharacterStats");
  Layouts::RegisterPanel<items::ChooseCharacterSlot>("ChooseCharacterSlot");
  Layouts::RegisterPanel<items::EquipRing>("EquipRing");
  Layouts::RegisterPanel<items::Inventory>("Inventory");
  Layouts::RegisterPanel<items::InventoryItemTip>("InventoryItemTip");
  // The word is Difficult, not Difficulty, here, in DifficultSlot and in
  // modes::SurvivalModeDifficultPanel. A search for the longer word finds none of the three.
  Layouts::RegisterPanel<ui::DifficultSelect>("DifficultSelect");
  Layouts::RegisterPanel<ui::DifficultSlot>("DifficultSlot");
  Layouts::RegisterPanel<ui::RandomHeroShower>("RandomHeroShower");
  // Boss classes come from two namespaces: this one, BossMapIcon and the BossStatistic pair from
  // hud, and BossHpBarController from mobskills, which is the only mobskills class registered
  // here.
  Layouts::RegisterPanel<hud::BossStartScreenPanelController>("BossStartScreenPanelController");
  Layouts::RegisterPanel<ui::BottomMenu>("BottomMenu");
  Layouts::RegisterPanel<ui::LeftMenu>("LeftMenu");
  Layouts::RegisterPanel<ui::MainMenuBg>("MainMenuBg");
  Layouts::RegisterPanel<ui::StartMenuController>("StartMenuController");
  // The main menu has three names of this kind: MainMenuBg, this one, and MainMenuControler
  // further down. That last one has a single l before its ending, unlike StartMenuController just
  // above.
  Layouts::RegisterPanel<ui::MainMenuScreensManager>("MainMenuScreensManager");
  Layouts::RegisterPanel<ui::WorldsSelectPanel>("WorldsSelectPanel");
  Layouts::RegisterPanel<run::LevelCreateController>("LevelCreateController");
  Layouts::RegisterPanel<run::LevelController>("LevelController");
  Layouts::RegisterPanel<ui::MapElement>("MapElement");
  // PlayButton is the beginning of PlayButtonUI on the next line. Both are registered, so a layout
  // has to name the one it means in full.
  Layouts::RegisterPanel<ui::PlayButton>("PlayButton");
  Layouts::RegisterPanel<ui::PlayButtonUI>("PlayButtonUI");
  Layouts::RegisterPanel<ui::PlayersCountPanelController>("PlayersCountPanelController");
  Layouts::RegisterPanel<ui::PlayersCountButton>("PlayersCountButton");
  Layouts::RegisterPanel<ui::StartPerkSelectController>("StartPerkSelectController");
  Layouts::RegisterPanel<ui::WorldInfo>("WorldInfo");
  Layouts::RegisterPanel<ui::ModesAndPlayButtons>("ModesAndPlayButtons");
  // The buttons of the modes follow the pattern of a mode name and ModeButton: HardModeButton,
  // TimeModeButton, SurvivalModeButton. AdventureButton is the exception, although its info class
  // is called AdventureModeInfo.
  Layouts::RegisterPanel<ui::GameModeButton>("GameModeButton");
  Layouts::RegisterPanel<ui::AdventureButton>("AdventureButton");
  Layouts::RegisterPanel<ui::HardModeButton>("HardModeButton");
  Layouts::RegisterPanel<ui::ExpeditionModeButton>("ExpeditionModeButton");
  Layouts::RegisterPanel<ui::TournamentModeButton>("TournamentModeButton");
  Layouts::RegisterPanel<ui::ExpeditionModePanel>("ExpeditionModePanel");
  // ExpeditionLevel and ExpeditionRewardSlot have no include of their own name. They stand between
  // the panel and progress classes, whose headers are in src/ui/modes/expedition.
  Layouts::RegisterPanel<ui::ExpeditionLevel>("ExpeditionLevel");
  Layouts::RegisterPanel<ui::ExpeditionProgress>("ExpeditionProgress");
  Layouts::RegisterPanel<ui::ExpeditionRewardSlot>("ExpeditionRewardSlot");
  // Comes from src/modes/expedition, while the expedition classes around it come from
  // src/ui/modes/expedition. The two folders end alike, so the namespace is what tells them apart.
  // backend::Energy, registered below, is yet another class.
  Layouts::RegisterPanel<modes::ExpeditionEnergy>("ExpeditionEnergy");
  Layouts::RegisterPanel<ui::SettingsTabSelection>("SettingsTabSelection");
  Layouts::RegisterPanel<ui::SettingsItemSelectController>("SettingsItemSelectController");
  Layouts::RegisterPanel<ui::GamepadSettingsElementController>("GamepadSettingsElementController");
  // There are two dropdown controllers, this one and GamepadSettingsDropdownController. The header
  // of this one also lies in src/ui/gamepad, so the folder does not tell which is which; the full
  // name does.
  Layouts::RegisterPanel<ui::SettingsDropdownController>("SettingsDropdownController");
  Layouts::RegisterPanel<ui::GamepadSettingsSliderController>("GamepadSettingsSliderController");
  Layouts::RegisterPanel<ui::GamepadSettingsDropdownController>("GamepadSettingsDropdownController");
  Layouts::RegisterPanel<ui::GamepadSettingsTabController>("GamepadSettingsTabController");
  Layouts::RegisterPanel<ui::AdventureModeInfo>("AdventureModeInfo");
  Layouts::RegisterPanel<ui::GameMainModesPanel>("GameMainModesPanel");
  Layouts::RegisterPanel<ui::HardModeInfo>("HardModeInfo");
  // This panel is in ui and has the plural Events. events::GameEventPanel and
  // events::GameEventsListPanel, registered much later, are separate classes, and the single
  // letter s is all that parts this name from the first of them.
  Layouts::RegisterPanel<ui::GameEventsPanel>("GameEventsPanel");
  Layouts::RegisterPanel<ui::TimeModeButton>("TimeModeButton");
  Layouts::RegisterPanel<ui::SurvivalModeButton>("SurvivalModeButton");
  Layouts::RegisterPanel<ui::TimeModeInfo>("TimeModeInfo");
  Layouts::RegisterPanel<ui::SurvivalModeInfo>("SurvivalModeInfo");
  // Here the mode is written in the plural, Expeditions, while ExpeditionModeButton and
  // ExpeditionModePanel use the singular. The string has to follow the class, not the pattern of
  // its neighbours.
  Layouts::RegisterPanel<ui::ExpeditionsModeInfo>("ExpeditionsModeInfo");
  // Comes from src/modes, unlike GameMainModesPanel, OpenNewModesPanel and the mode infos around
  // it, which are ui classes from src/ui/modes.
  Layouts::RegisterPanel<modes::GameModePanel>("GameModePanel");
  Layouts::RegisterPanel<ui::OpenNewModesPanel>("OpenNewModesPanel");
  // Names about choosing come in two spellings. Chose is used here and in
  // ChoseSkillPanelController, SkillLevelChoseButton and ChoseElementController; Choose is used in
  // ChooseLanguageButton, ChooseAccountPanel, ChooseCharacterSlot and
  // GuildMasterChoosePanelController. Check the class before typing the string.
  Layouts::RegisterPanel<ui::ChoseGameModeController>("ChoseGameModeController");
  // Registered without any platform condition, so the class and its header must compile on all
  // targets that build this code, whether or not they show the panel.
  Layouts::RegisterPanel<ui::SteamAuthPanelController>("SteamAuthPanelController");
  Layouts::RegisterPanel<ui::SettingsWindow>("SettingsWindow");
  Layouts::RegisterPanel<ui::ControlsSettings>("ControlsSettings");
  Layouts::RegisterPanel<ui::SelectLanguagePanel>("SelectLanguagePanel");
  Layouts::RegisterPanel<ui::ChooseLanguageButton>("ChooseLanguageButton");
  // Stands with the settings windows but belongs to progression; its header is in
  // src/progression/quests.
  Layouts::RegisterPanel<progression::QuestsSettings>("QuestsSettings");
  // Tab and Tabs are different classes, and one letter separates their strings. Dropping or adding
  // the s gives another valid name, so such a slip would show neither at compile time nor as an
  // unknown name.
  Layouts::RegisterPanel<ui::Tab>("Tab");
  Layouts::RegisterPanel<ui::Tabs>("Tabs");
  Layouts::RegisterPanel<ui::TabNotification>("TabNotification");
  Layouts::RegisterPanel<ui::TabController>("TabController");
  // The scheme classes are spread over three folders: this one, SchemeSelectController and
  // SchemeFrame are in src/heroes, the three UI and panel controllers below are in
  // src/heroes/talents, and SchemesGamepadController is in src/ui/gamepad.
  Layouts::RegisterPanel<heroes::SchemeTabSelect>("SchemeTabSelect");
  Layouts::RegisterPanel<heroes::SchemeSelectController>("SchemeSelectController");
  Layouts::RegisterPanel<heroes::SchemeFrame>("SchemeFrame");
  // The talents window, its cells, the random talent shop and its reveal.
  Layouts::RegisterPanel<heroes::TalantsPanelController>("TalantsPanelController");
  // Talent classes are spelled in two ways. TalantsPanelController, TalantItemController,
  // FreeTalantsViewer and UnusedTalantsTooltip have an a, while TalentsPanel, TalentSlot,
  // TalentArrow and TalentsSlotsController have an e. Search for both forms when changing them.
  Layouts::RegisterPanel<heroes::TalantItemController>("TalantItemController");
  // SchemesUIController and SchemeUIController are two classes that differ by one s.
  // SchemesPanelController is a third, so keep all three lines.
  Layouts::RegisterPanel<heroes::SchemesUIController>("SchemesUIController");
  Layouts::RegisterPanel<heroes::SchemeUIController>("SchemeUIController");
  Layouts::RegisterPanel<heroes::SchemesPanelController>("SchemesPanelController");
  Layouts::RegisterPanel<ui::SchemesGamepadController>("SchemesGamepadController");
  Layouts::RegisterPanel<heroes::TalentsPanel>("TalentsPanel");
  Layouts::RegisterPanel<heroes::FreePointsUIController>("FreePointsUIController");
  Layouts::RegisterPanel<heroes::FreeTalantsViewer>("FreeTalantsViewer");
  // A hud class among the heroes classes of the talents window; its header is directly in src/hud.
  Layouts::RegisterPanel<hud::RandomPerkPanel>("RandomPerkPanel");
  Layouts::RegisterPanel<heroes::TalentSlot>("TalentSlot");
  Layouts::RegisterPanel<heroes::TalentsSlotsController>("TalentsSlotsController");
  // The ending Controoler is part of the class name and of the header name as well as of this
  // string. A rename has to cover all three places, plus whatever layouts use the name.
  Layouts::RegisterPanel<heroes::NotEnoughTalentPointsTooltipControoler>("NotEnoughTalentPointsTooltipControoler");
  // Names ending in GamepadController mostly belong to ui and come from src/ui/gamepad. Two do
  // not: DisbandPanelGamepadController and OnlinePlayersWindowGamepadController are in social.
  Layouts::RegisterPanel<ui::TalentsWindowGamepadController>("TalentsWindowGamepadController");
  Layouts::RegisterPanel<heroes::TalentArrow>("TalentArrow");
  Layouts::RegisterPanel<heroes::AtlasPanelController>("AtlasPanelController");
  Layouts::RegisterPanel<heroes::CardsPanelController>("CardsPanelController");
  Layouts::RegisterPanel<heroes::AtlasTabSelect>("AtlasTabSelect");
  Layouts::RegisterPanel<ui::AtlasWindowGamepadController>("AtlasWindowGamepadController");
  // The only class of the net namespace in this list; its header is in src/net/connection.
  Layouts::RegisterPanel<net::RegionConnectionController>("RegionConnectionController");
  Layouts::RegisterPanel<ui::MainMenuControler>("MainMenuControler");
  Layouts::RegisterPanel<ui::TopPanel>("TopPanel");
  // RegisterLayouts passes the same string to SetButtonClass. If this class is ever renamed, the
  // string there has to change too, since nothing in the compiler links the two.
  Layouts::RegisterPanel<ui::SButton>("SButton");
  Layouts::RegisterPanel<ui::WindowUIAnimation>("WindowUIAnimation");
  Layouts::RegisterPanel<ui::CounterUI>("CounterUI");
  Layouts::RegisterPanel<ui::JoystickSelectUIButtonController>("JoystickSelectUIButtonController");
  Layouts::RegisterPanel<ui::GamepadHelpPanelController>("GamepadHelpPanelController");
  Layouts::RegisterPanel<ui::GamepadKeyUIController>("GamepadKeyUIController");
  // This class, PreviousMenuGamepadController and GamepadButtonUIController have no include named
  // after them. They sit among the classes of src/ui/gamepad, and removing one of those includes
  // may take their declarations away.
  Layouts::RegisterPanel<ui::GamepadTooltipVisualiser>("GamepadTooltipVisualiser");
  Layouts::RegisterPanel<ui::PreviousMenuGamepadController>("PreviousMenuGamepadController");
  Layouts::RegisterPanel<ui::GamepadButtonUIController>("GamepadButtonUIController");
  Layouts::RegisterPanel<ui::CursorUIController>("CursorUIController");
  // Small animation classes get names of their own here just as whole windows do, so each can be
  // named separately from the window it moves.
  Layouts::RegisterPanel<ui::ChangeAlphaAnimation>("ChangeAlphaAnimation");
  Layouts::RegisterPanel<ui::ChangeScaleAnimation>("ChangeScaleAnimation");
  Layouts::RegisterPanel<ui::RightLeftAnimation>("RightLeftAnimation");
  Layouts::RegisterPanel<ui::TutorialGlowAnimation>("TutorialGlowAnimation");
  // Spelled with a double o in the type, the header and the string alike.
  Layouts::RegisterPanel<ui::MooveDown>("MooveDown");
  Layouts::RegisterPanel<ui::PinToSafeArea>("PinToSafeArea");
  Layouts::RegisterPanel<ui::UIRectFitter>("UIRectFitter");
  Layouts::RegisterPanel<backend::AccountIcon>("AccountIcon");
  // From here on come several very short names out of different folders: Energy from backend,
  // FreeTokens from progression, Timer from ui, and Gold, Crystals and Tokens from shop. With no
  // namespace in the string, these are the names most likely to meet a namesake when new classes
  // are added.
  Layouts::RegisterPanel<backend::Energy>("Energy");
  Layouts::RegisterPanel<progression::FreeTokens>("FreeTokens");
  Layouts::RegisterPanel<ui::Timer>("Timer");
  Layouts::RegisterPanel<ui::WorldProgress>("WorldProgress");
  Layouts::RegisterPanel<progression::NextRewardTooltipAnimation>("NextRewardTooltipAnimation");
  Layouts::RegisterPanel<shop::Gold>("Gold");
  Layouts::RegisterPanel<shop::Crystals>("Crystals");
  Layouts::RegisterPanel<shop::Tokens>("Tokens");
  // The survival mode has a separate class, modes::SurvivalModeWaveTimer, whose name ends with
  // this one. ui::TimerBar and eventmodes::LevelTimer are also classes apart from it.
  Layouts::RegisterPanel<hud::WaveTimer>("WaveTimer");
  Layouts::RegisterPanel<run::MissionController>("MissionController");
  Layouts::RegisterPanel<mobskills::BossHpBarController>("BossHpBarController");
  Layouts::RegisterPanel<ui::PleaseWaitPanel>("PleaseWaitPanel");
  Layouts::RegisterPanel<offers::RewardsUIAnimationController>("RewardsUIAnimationController");
  // The two panels come directly from src/progression. The slot, glow, top, tabs, button and
  // tooltip classes that follow are one folder deeper, in src/progression/battlepass.
  Layouts::RegisterPanel<progression::BattlePassPanel>("BattlePassPanel");
  Layouts::RegisterPanel<progression::BattlePassRewardsPanel>("BattlePassRewardsPanel");
  Layouts::RegisterPanel<progression::BattlePassRewardSlot>("BattlePassRewardSlot");
  // A search for BattlePass does not find this line, although the header is in the battlepass
  // folder. Include it by hand when going through those classes.
  Layouts::RegisterPanel<progression::BPTirSkipGlow>("BPTirSkipGlow");
  Layouts::RegisterPanel<progression::BattlePassPanelTop>("BattlePassPanelTop");
  Layouts::RegisterPanel<progression::BattlePassTabs>("BattlePassTabs");
  Layouts::RegisterPanel<progression::BattlePassButton>("BattlePassButton");
  Layouts::RegisterPanel<progression::BattlePassBonusSlotTooltip>("BattlePassBonusSlotTooltip");
  Layouts::RegisterPanel<social::GroupPanelController>("GroupPanelController");
  // InviteButtonSlotController, PlayerWaitPanelController and GroupPanelPlayerTooltip have no
  // include of their own name. They are declared by other headers, so the include list cannot be
  // matched to these lines one by one.
  Layouts::RegisterPanel<social::InviteButtonSlotController>("InviteButtonSlotController");
  Layouts::RegisterPanel<social::PlayerSlotController>("PlayerSlotController");
  Layouts::RegisterPanel<social::PlayerWaitPanelController>("PlayerWaitPanelController");
  Layouts::RegisterPanel<social::GroupPanelElementController>("GroupPanelElementController");
  Layouts::RegisterPanel<social::GroupPanelPlayerTooltip>("GroupPanelPlayerTooltip");
  Layouts::RegisterPanel<backend::AccountPanel>("AccountPanel");
  Layouts::RegisterPanel<backend::AccountTabs>("AccountTabs");
  Layouts::RegisterPanel<progression::RewardsWindow>("RewardsWindow");
  Layouts::RegisterPanel<progression::LevelRewardChunk>("LevelRewardChunk");
  // The plain RewardSlot belongs to progression. BattlePassRewardSlot, shop::FreeRewardSlot,
  // shop::DailyRewardSlot and events::QuestEventRewardSlot all end with the same word but are
  // registered on their own lines.
  Layouts::RegisterPanel<progression::RewardSlot>("RewardSlot");
  // The word order changes between related names: ProgressPassPremiumReward here,
  // PremiumProgressPassBuyWindow two lines down. Copy the name from the class rather than building
  // it from its neighbour.
  Layouts::RegisterPanel<progression::ProgressPassPremiumReward>("ProgressPassPremiumReward");
  Layouts::RegisterPanel<progression::ProgressPassPanel>("ProgressPassPanel");
  Layouts::RegisterPanel<progression::PremiumProgressPassBuyWindow>("PremiumProgressPassBuyWindow");
  Layouts::RegisterPanel<modes::RewardUI>("RewardUI");
  // The slot kinds of the progress pass are separate classes, one line for each. A further kind
  // needs both an include and a line here. Note ProgressPassItemSlot and ProgressPassNewItemSlot,
  // which differ by a single word in the middle.
  Layouts::RegisterPanel<progression::ProgressPassFirstSlot>("ProgressPassFirstSlot");
  Layouts::RegisterPanel<progression::ProgressPassChestSlot>("ProgressPassChestSlot");
  Layouts::RegisterPanel<progression::ProgressPassGameModeSlot>("ProgressPassGameModeSlot");
  Layouts::RegisterPanel<progression::ProgressPassHeroSlot>("ProgressPassHeroSlot");
  Layouts::RegisterPanel<progression::ProgressPassItemSlot>("ProgressPassItemSlot");
  Layouts::RegisterPanel<progression::ProgressPassQuestsSlot>("ProgressPassQuestsSlot");
  Layouts::RegisterPanel<progression::ProgressPassResourceSlot>("ProgressPassResourceSlot");
  Layouts::RegisterPanel<progression::ProgressPassWorldSlot>("ProgressPassWorldSlot");
  Layouts::RegisterPanel<progression::ProgressPassLastSlot>("ProgressPassLastSlot");
  Layouts::RegisterPanel<progression::ProgressPassNewPerkSlot>("ProgressPassNewPerkSlot");
  Layouts::RegisterPanel<progression::ProgressPassNewItemSlot>("ProgressPassNewItemSlot");
  Layouts::RegisterPanel<backend::SelectIconPanel>("SelectIconPanel");
  Layouts::RegisterPanel<backend::AccountIconElement>("AccountIconElement");
  // Three panels share the ending AccountPanel: the plain one registered above, this one and
  // DeleteAccountPanel. A replace of the plain name over the whole text would change all of them.
  Layouts::RegisterPanel<backend::ChooseAccountPanel>("ChooseAccountPanel");
  Layouts::RegisterPanel<backend::DeleteAccountPanel>("DeleteAccountPanel");
  Layouts::RegisterPanel<social::PlayerPanel>("PlayerPanel");
  // The panel and its controller are two classes, each with its own line. The same split is found
  // in LoadingPanel and LoadingPanelController, and in both cases one string is the beginning of
  // the other.
  Layouts::RegisterPanel<social::NameEnteringPanel>("NameEnteringPanel");
  Layouts::RegisterPanel<social::NameEnteringPanelController>("NameEnteringPanelController");
  // These names keep the lower-case prefix of their classes. BuildOptionsPanel asks for layouts
  // called KeyOptionsPanel and BrightnessImage, which are names of layouts and not of these
  // classes. It also adds ChangeSettingsController in code, and that class has no line here.
  Layouts::RegisterPanel<settings::bl_AllOptionsPro>("bl_AllOptionsPro");
  Layouts::RegisterPanel<settings::bl_BrightnessImage>("bl_BrightnessImage");
  Layouts::RegisterPanel<settings::bl_KeyOptionsUI>("bl_KeyOptionsUI");
  Layouts::RegisterPanel<settings::bl_KeyInfoUI>("bl_KeyInfoUI");
  // LevelUpPanel has a capital U, while LevelupPanelController and LevelupButtonController below
  // do not. The same happens with heroes::HeroPowerUpPanel and perks::ApplyPowerupPanel, so type
  // the string with the exact letters of the class.
  Layouts::RegisterPanel<perks::LevelUpPanel>("LevelUpPanel");
  Layouts::RegisterPanel<ui::BlessingPanel>("BlessingPanel");
  Layouts::RegisterPanel<ui::GirlPanel>("GirlPanel");
  Layouts::RegisterPanel<ui::GuildMasterPanelController>("GuildMasterPanelController");
  Layouts::RegisterPanel<ui::GuildMasterChoosePanelController>("GuildMasterChoosePanelController");
  Layouts::RegisterPanel<ui::GuildMasterOptionSelectController>("GuildMasterOptionSelectController");
  // The panel's header is directly in src/ui, but its animation and its slot, on the next two
  // lines, are in src/ui/npc.
  Layouts::RegisterPanel<ui::IfritPanel>("IfritPanel");
  Layouts::RegisterPanel<ui::IfritPanelAnimation>("IfritPanelAnimation");
  Layouts::RegisterPanel<ui::IfritSlot>("IfritSlot");
  Layouts::RegisterPanel<perks::PirateLuckPanel>("PirateLuckPanel");
  Layouts::RegisterPanel<perks::PerkPanelAnimation>("PerkPanelAnimation");
  Layouts::RegisterPanel<perks::LevelupPanelController>("LevelupPanelController");
  Layouts::RegisterPanel<perks::LevelupButtonController>("LevelupButtonController");
  Layouts::RegisterPanel<hud::HotKeyController>("HotKeyController");
  Layouts::RegisterPanel<hud::ActionBarSlotController>("ActionBarSlotController");
  // Another bare name: ActionBarSlotController above and social::PlayerSlotController end with it,
  // yet this is a class of its own in src/hud.
  Layouts::RegisterPanel<hud::SlotController>("SlotController");
  Layouts::RegisterPanel<hud::CooldownFill>("CooldownFill");
  Layouts::RegisterPanel<perks::ApplyPerkPanel>("ApplyPerkPanel");
  Layouts::RegisterPanel<perks::ApplyPowerupPanel>("ApplyPowerupPanel");
  Layouts::RegisterPanel<perks::HeroPerksPanel>("HeroPerksPanel");
  Layouts::RegisterPanel<perks::PerkUIElement>("PerkUIElement");
  Layouts::RegisterPanel<ui::CharacterWindowGamepadController>("CharacterWindowGamepadController");
  Layouts::RegisterPanel<ui::DialogueWindowGamepadController>("DialogueWindowGamepadController");
  Layouts::RegisterPanel<ui::GamepadPressButtonController>("GamepadPressButtonController");
  Layouts::RegisterPanel<items::InventorySlotsController>("InventorySlotsController");
  // UIItemSlot contains the whole of ItemSlot, registered two lines below, and ItemSlotMenu starts
  // with it. All of them come from src/items, so here neither namespace nor folder helps to tell
  // them apart.
  Layouts::RegisterPanel<items::UIItemSlot>("UIItemSlot");
  // ItemSellWindow and SellItemPanel, five lines below, are two classes with the words turned
  // round. This one is in src/items and the other in src/items/info.
  Layouts::RegisterPanel<items::ItemSellWindow>("ItemSellWindow");
  Layouts::RegisterPanel<items::ItemSlot>("ItemSlot");
  Layouts::RegisterPanel<items::ItemSlotMenu>("ItemSlotMenu");
  Layouts::RegisterPanel<items::ItemInfo>("ItemInfo");
  Layouts::RegisterPanel<items::ItemInfoStats>("ItemInfoStats");
  Layouts::RegisterPanel<items::SellItemPanel>("SellItemPanel");
  Layouts::RegisterPanel<items::OldItemsConvertPanel>("OldItemsConvertPanel");
  // A shop class within the items block; its header is in src/shop.
  Layouts::RegisterPanel<shop::HeroExpForAds>("HeroExpForAds");
  Layouts::RegisterPanel<items::ItemUpgradePanel>("ItemUpgradePanel");
  Layouts::RegisterPanel<items::ItemUpgradeStats>("ItemUpgradeStats");
  // The list is called Items and its neighbour ItemBreakdownSlot is called Item. This is a common
  // pattern in these lines: plural for the one that holds many, singular for the slot.
  Layouts::RegisterPanel<items::ItemsBreakdownList>("ItemsBreakdownList");
  Layouts::RegisterPanel<items::ItemBreakdownSlot>("ItemBreakdownSlot");
  Layouts::RegisterPanel<items::ItemResourceSlot>("ItemResourceSlot");
  Layouts::RegisterPanel<items::ItemUpgradeTutorial>("ItemUpgradeTutorial");
  Layouts::RegisterPanel<items::ItemBuyPanel>("ItemBuyPanel");
  Layouts::RegisterPanel<offers::DailyOfferSlot>("DailyOfferSlot");
  Layouts::RegisterPanel<offers::DailyOffersPanel>("DailyOffersPanel");
  // heroes::HeroSkinOfferInfo, registered near the top, shares all but the last word. That one
  // comes from src/heroes/screen, this one from src/offers.
  Layouts::RegisterPanel<offers::HeroSkinOfferSlot>("HeroSkinOfferSlot");
  Layouts::RegisterPanel<offers::HeroesSkinsShopPanel>("HeroesSkinsShopPanel");
  // Several names speak of the end of a game: this one, offers::PigBankEndGameWindow next to it
  // and events::GameEventEndGamePanel further down. GameEventEndGamePanel ends with the whole of
  // this name.
  Layouts::RegisterPanel<hud::EndGamePanel>("EndGamePanel");
  Layouts::RegisterPanel<offers::PigBankEndGameWindow>("PigBankEndGameWindow");
  Layouts::RegisterPanel<heroes::HeroProgressPanel>("HeroProgressPanel");
  Layouts::RegisterPanel<heroes::HeroPowerUpPanel>("HeroPowerUpPanel");
  Layouts::RegisterPanel<hud::HardModeTokensAnimation>("HardModeTokensAnimation");
  Layouts::RegisterPanel<progression::ProgressUnlockPanel>("ProgressUnlockPanel");
  // The unlock slots down to UnlockItemSlot have no includes of their own names. Their word order
  // is mixed: UnlockMapSlot starts with the verb, ModeUnlockSlot and QuestsUnlockSlot do not.
  Layouts::RegisterPanel<progression::UnlockMapSlot>("UnlockMapSlot");
  Layouts::RegisterPanel<progression::ModeUnlockSlot>("ModeUnlockSlot");
  Layouts::RegisterPanel<progression::QuestsUnlockSlot>("QuestsUnlockSlot");
  // UnlockPerksSlot and UnlockPerkSlot are both real classes, as are UnlockItemsSlot and
  // UnlockItemSlot. Lines that look like repeats here are not, so none of the four can be dropped.
  Layouts::RegisterPanel<progression::UnlockPerksSlot>("UnlockPerksSlot");
  Layouts::RegisterPanel<progression::UnlockPerkSlot>("UnlockPerkSlot");
  Layouts::RegisterPanel<progression::UnlockItemsSlot>("UnlockItemsSlot");
  Layouts::RegisterPanel<progression::UnlockItemSlot>("UnlockItemSlot");
  Layouts::RegisterPanel<hud::RevivePanel>("RevivePanel");
  Layouts::RegisterPanel<hud::MessagePanel>("MessagePanel");
  // A panel and its rows are registered apart, as here with MessagePanel and MessageRow.
  // PhotonStatisticPanel and PhotonStatisticRow are another such pair, though their two lines
  // stand some way from each other.
  Layouts::RegisterPanel<hud::MessageRow>("MessageRow");
  Layouts::RegisterPanel<progression::StatisticPanel>("StatisticPanel");
  Layouts::RegisterPanel<progression::StatisticInfoPanelController>("StatisticInfoPanelController");
  // ScorePanel and ScoreWindow, ten lines below, both come from src/progression/endofrun. Only the
  // last word says which one a layout gets.
  Layouts::RegisterPanel<progression::ScorePanel>("ScorePanel");
  Layouts::RegisterPanel<progression::GuildProgressController>("GuildProgressController");
  // OtherStatisticLineController on the next line ends with this name in full, and the two are
  // separate classes with separate headers.
  Layouts::RegisterPanel<progression::StatisticLineController>("StatisticLineController");
  Layouts::RegisterPanel<progression::OtherStatisticLineController>("OtherStatisticLineController");
  Layouts::RegisterPanel<progression::StatisticCardController>("StatisticCardController");
  Layouts::RegisterPanel<progression::StatisticPanelQuests>("StatisticPanelQuests");
  Layouts::RegisterPanel<progression::QuestsPage>("QuestsPage");
  Layouts::RegisterPanel<progression::StatisticPanelQuestSlot>("StatisticPanelQuestSlot");
  Layouts::RegisterPanel<progression::DailyQuestsTimer>("DailyQuestsTimer");
  Layouts::RegisterPanel<progression::SeasonQuestsTimer>("SeasonQuestsTimer");
  Layouts::RegisterPanel<progression::ScoreWindow>("ScoreWindow");
  Layouts::RegisterPanel<progression::QuestsPanel>("QuestsPanel");
  Layouts::RegisterPanel<progression::QuestSlot>("QuestSlot");
  // Spelled with a t, as is ui::SpetialOfferPanel. SpecialOfferSlot, SpecialOffersShopPanel and
  // the event offer slots have a c, so both spellings have to be searched for.
  Layouts::RegisterPanel<progression::SpetialQuestsPanel>("SpetialQuestsPanel");
  Layouts::RegisterPanel<progression::SeasonQuestsPanel>("SeasonQuestsPanel");
  Layouts::RegisterPanel<progression::SeasonQuestSlot>("SeasonQuestSlot");
  // This is the progression class from src/progression/quests. events::QuestsEventQuestsPanel uses
  // nearly the same words in another order and comes from src/events.
  Layouts::RegisterPanel<progression::EventsQuestsPanel>("EventsQuestsPanel");
  Layouts::RegisterPanel<progression::EventQuestSlot>("EventQuestSlot");
  Layouts::RegisterPanel<progression::EventQuestProgressSlot>("EventQuestProgressSlot");
  Layouts::RegisterPanel<progression::StarsPanelController>("StarsPanelController");
  Layouts::RegisterPanel<progression::PlayerLabels>("PlayerLabels");
  Layouts::RegisterPanel<hud::PausePanel>("PausePanel");
  Layouts::RegisterPanel<hud::PausePanelAnimation>("PausePanelAnimation");
  Layouts::RegisterPanel<hud::PerkSlot>("PerkSlot");
  Layouts::RegisterPanel<ui::PopupAnimation>("PopupAnimation");
  Layouts::RegisterPanel<hud::LeaveRunPanel>("LeaveRunPanel");
  Layouts::RegisterPanel<social::EmojiPanel>("EmojiPanel");
  Layouts::RegisterPanel<social::GUIChatController>("GUIChatController");
  // More devtools classes follow here, far from the first group near the top. Anyone who wants to
  // take the developer panels out has to look at both places.
  Layouts::RegisterPanel<devtools::ConsolePanelController>("ConsolePanelController");
  Layouts::RegisterPanel<devtools::CheatPanelEvents>("CheatPanelEvents");
  Layouts::RegisterPanel<devtools::PlaygroundPanel>("PlaygroundPanel");
  Layouts::RegisterPanel<dungeon::TraderPanelController>("TraderPanelController");
  Layouts::RegisterPanel<dungeon::ProductInfoController>("ProductInfoController");
  // LevelPanel, GuildLevelPanel and SkillLevelPanel are all hud classes, while LevelUpPanel
  // belongs to perks. The first is contained in the next two, so search for whole words.
  Layouts::RegisterPanel<hud::LevelPanel>("LevelPanel");
  Layouts::RegisterPanel<hud::GuildLevelPanel>("GuildLevelPanel");
  Layouts::RegisterPanel<ui::TokensViewer>("TokensViewer");
  Layouts::RegisterPanel<ui::UnusedTalantsTooltip>("UnusedTalantsTooltip");
  Layouts::RegisterPanel<ui::WinWindow>("WinWindow");
  Layouts::RegisterPanel<hud::BuffsPanelController>("BuffsPanelController");
  Layouts::RegisterPanel<hud::HeroStatsWindowController>("HeroStatsWindowController");
  // This class and SpellBookRow are the two taken from the skills namespace. The skill panels
  // after them belong to hud, with ReplacementSkillSlot from ui in between.
  Layouts::RegisterPanel<skills::SpellTabController>("SpellTabController");
  Layouts::RegisterPanel<skills::SpellBookRow>("SpellBookRow");
  Layouts::RegisterPanel<hud::ChoseSkillPanelController>("ChoseSkillPanelController");
  Layouts::RegisterPanel<ui::ReplacementSkillSlot>("ReplacementSkillSlot");
  Layouts::RegisterPanel<hud::SkillLevelPanel>("SkillLevelPanel");
  Layouts::RegisterPanel<hud::SkillLevelChoseButton>("SkillLevelChoseButton");
  Layouts::RegisterPanel<hud::SkillViewController>("SkillViewController");
  Layouts::RegisterPanel<hud::ScrollOfLibrarianPanelController>("ScrollOfLibrarianPanelController");
  Layouts::RegisterPanel<ui::ScrollOfLibrarianGamepadController>("ScrollOfLibrarianGamepadController");
  Layouts::RegisterPanel<perks::ChoseElementController>("ChoseElementController");
  // Despite the words item and card in their names, this class and the next come from src/perks.
  // ui::SettingsItemSelectController ends with this same name and is unrelated by folder.
  Layouts::RegisterPanel<perks::ItemSelectController>("ItemSelectController");
  Layouts::RegisterPanel<perks::CardSelectController>("CardSelectController");
  Layouts::RegisterPanel<hud::FPSPingController>("FPSPingController");
  Layouts::RegisterPanel<hud::PhotonStatisticPanel>("PhotonStatisticPanel");
  // The names beginning with Progress in this stretch are hud classes. The progress pass has its
  // own classes in progression, and heroes::HeroProgressPanel ends with this name.
  Layouts::RegisterPanel<hud::ProgressPanel>("ProgressPanel");
  Layouts::RegisterPanel<hud::ProgressItem>("ProgressItem");
  Layouts::RegisterPanel<hud::ProgressGradient>("ProgressGradient");
  Layouts::RegisterPanel<hud::ProgressPanelTutorial>("ProgressPanelTutorial");
  Layouts::RegisterPanel<hud::EndTaskPanel>("EndTaskPanel");
  Layouts::RegisterPanel<hud::BossMapIcon>("BossMapIcon");
  // JinnMapIcon and JinnForTutorIcon have their headers in src/hud/map, while BossMapIcon, just
  // above, comes from src/hud itself.
  Layouts::RegisterPanel<hud::JinnMapIcon>("JinnMapIcon");
  Layouts::RegisterPanel<hud::JinnForTutorIcon>("JinnForTutorIcon");
  Layouts::RegisterPanel<hud::BossStatisticController>("BossStatisticController");
  Layouts::RegisterPanel<hud::BossStatisticStarController>("BossStatisticStarController");
  Layouts::RegisterPanel<hud::ObjectiveDoneAnim>("ObjectiveDoneAnim");
  Layouts::RegisterPanel<hud::ObjectivesTutorial>("ObjectivesTutorial");
  Layouts::RegisterPanel<hud::PhotonStatisticRow>("PhotonStatisticRow");
  Layouts::RegisterPanel<social::GroupInvitePanel>("GroupInvitePanel");
  // GroupPanel and GroupPanelController, registered earlier, are two classes in the same folder.
  // GroupSlots, GroupSlot and GroupPanelSlot below are likewise three, so take care with the s and
  // the middle word.
  Layouts::RegisterPanel<social::GroupPanel>("GroupPanel");
  Layouts::RegisterPanel<social::GroupPanelSlot>("GroupPanelSlot");
  Layouts::RegisterPanel<social::GroupSlots>("GroupSlots");
  Layouts::RegisterPanel<social::GroupSlot>("GroupSlot");
  Layouts::RegisterPanel<social::PlayersHeroIconController>("PlayersHeroIconController");
  Layouts::RegisterPanel<social::SocialPanel>("SocialPanel");
  // The lists have Friends in the plural and their rows Friend in the singular: FriendsList with
  // FriendSlot, FriendsRequests with FriendRequestSlot, FriendsInvites with FriendInviteSlot. The
  // context menu classes stand between them but belong to ui.
  Layouts::RegisterPanel<social::FriendsList>("FriendsList");
  Layouts::RegisterPanel<social::FriendSlot>("FriendSlot");
  Layouts::RegisterPanel<ui::ContextMenu>("ContextMenu");
  Layouts::RegisterPanel<ui::ContextMenuItem>("ContextMenuItem");
  Layouts::RegisterPanel<social::FriendsRequests>("FriendsRequests");
  Layouts::RegisterPanel<social::FriendRequestSlot>("FriendRequestSlot");
  Layouts::RegisterPanel<social::FriendsInvites>("FriendsInvites");
  Layouts::RegisterPanel<social::FriendInviteSlot>("FriendInviteSlot");
  Layouts::RegisterPanel<social::FriendsButton>("FriendsButton");
  // Event names use both GameEvents and GameEvent as their start, without a fixed rule:
  // GameEventsRulesPanel, but GameEventStartedPanel. Read the class name before writing the
  // string.
  Layouts::RegisterPanel<events::GameEventsButton>("GameEventsButton");
  Layouts::RegisterPanel<events::GameEventsListPanel>("GameEventsListPanel");
  Layouts::RegisterPanel<modes::TrialsModeWindow>("TrialsModeWindow");
  // TrialsMapModeSlot and TrialsMapRewardSlot have no include of their own name; the one header
  // from src/modes/trials is that of TrialsModeWindow.
  Layouts::RegisterPanel<modes::TrialsMapModeSlot>("TrialsMapModeSlot");
  Layouts::RegisterPanel<modes::TrialsMapRewardSlot>("TrialsMapRewardSlot");
  Layouts::RegisterPanel<events::GameEventStartPlayPanel>("GameEventStartPlayPanel");
  Layouts::RegisterPanel<events::GameEventsTicketInfoPanel>("GameEventsTicketInfoPanel");
  Layouts::RegisterPanel<events::GameEventPanel>("GameEventPanel");
  Layouts::RegisterPanel<events::GameEventRewardsSlot>("GameEventRewardsSlot");
  // Three namespaces are easy to confuse here: events, modes and eventmodes. They stand for three
  // different folders under src, and this class comes from the last.
  Layouts::RegisterPanel<eventmodes::HeroicPassBuyPanel>("HeroicPassBuyPanel");
  Layouts::RegisterPanel<eventmodes::HeroicPassShop>("HeroicPassShop");
  Layouts::RegisterPanel<events::GameEventsRulesPanel>("GameEventsRulesPanel");
  Layouts::RegisterPanel<events::GameEventRewardPackSlot>("GameEventRewardPackSlot");
  Layouts::RegisterPanel<events::GameEventStartedPanel>("GameEventStartedPanel");
  Layouts::RegisterPanel<events::GameEventFinishPanel>("GameEventFinishPanel");
  Layouts::RegisterPanel<events::GameEventChestIntroPopup>("GameEventChestIntroPopup");
  Layouts::RegisterPanel<events::GameEventChestPanel>("GameEventChestPanel");
  Layouts::RegisterPanel<events::GameEventChestShopSlot>("GameEventChestShopSlot");
  // The quest event classes change their beginning: QuestsEvent for the panels and buttons,
  // QuestEvent without the s for the two slots, and QuestsGameEventPanel for this one. All of them
  // come from src/events.
  Layouts::RegisterPanel<events::QuestsGameEventPanel>("QuestsGameEventPanel");
  Layouts::RegisterPanel<events::QuestsEventQuestsPanel>("QuestsEventQuestsPanel");
  Layouts::RegisterPanel<events::QuestEventQuestSlot>("QuestEventQuestSlot");
  Layouts::RegisterPanel<events::QuestsEventRewardsPanel>("QuestsEventRewardsPanel");
  Layouts::RegisterPanel<events::QuestEventRewardSlot>("QuestEventRewardSlot");
  Layouts::RegisterPanel<events::QuestsEventButton>("QuestsEventButton");
  Layouts::RegisterPanel<events::QuestsEventNotificationButton>("QuestsEventNotificationButton");
  Layouts::RegisterPanel<social::DisbandPanelGamepadController>("DisbandPanelGamepadController");
  Layouts::RegisterPanel<ui::WarningPanel>("WarningPanel");
  Layouts::RegisterPanel<ui::VersionMismatchPanel>("VersionMismatchPanel");
  Layouts::RegisterPanel<hud::PlayersPanel>("PlayersPanel");
  Layouts::RegisterPanel<hud::PlayersItem>("PlayersItem");
  Layouts::RegisterPanel<hud::ContinuePlayPanel>("ContinuePlayPanel");
  Layouts::RegisterPanel<hud::ConnectionProblemPanelController>("ConnectionProblemPanelController");
  // The panels for a lack of something are split over folders: this one and
  // NotEnoughResourcesPanel are in shop, and the tooltip for talent points is in heroes.
  Layouts::RegisterPanel<shop::NotEnoughCrystalsPanel>("NotEnoughCrystalsPanel");
  Layouts::RegisterPanel<shop::NotEnoughResourcesPanel>("NotEnoughResourcesPanel");
  // Both words take the plural in OffersButtons, and both lose it in OfferButton on the next line.
  // They are two classes with two headers.
  Layouts::RegisterPanel<ui::OffersButtons>("OffersButtons");
  Layouts::RegisterPanel<ui::OfferButton>("OfferButton");
  Layouts::RegisterPanel<ui::GoldOfferWindow>("GoldOfferWindow");
  Layouts::RegisterPanel<ui::PigBankWindow>("PigBankWindow");
  Layouts::RegisterPanel<ui::FirstPurchaseBonusWindow>("FirstPurchaseBonusWindow");
  Layouts::RegisterPanel<ui::FirstPurchaseBonusReward>("FirstPurchaseBonusReward");
  // ProgressPackOfferWindow and ProgressiveOfferWindow begin alike and end alike, with
  // OfferPackPanel standing between them. Each is a class of its own.
  Layouts::RegisterPanel<ui::ProgressPackOfferWindow>("ProgressPackOfferWindow");
  Layouts::RegisterPanel<ui::OfferPackPanel>("OfferPackPanel");
  Layouts::RegisterPanel<ui::ProgressiveOfferWindow>("ProgressiveOfferWindow");
  Layouts::RegisterPanel<ui::ThreeOffersInOneWindow>("ThreeOffersInOneWindow");
  Layouts::RegisterPanel<ui::HeroUnlockOfferPanel>("HeroUnlockOfferPanel");
  Layouts::RegisterPanel<ui::HeroUpgradeOfferPanel>("HeroUpgradeOfferPanel");
  Layouts::RegisterPanel<ui::SpetialOfferPanel>("SpetialOfferPanel");
  Layouts::RegisterPanel<ui::NinjaPackOfferPanel>("NinjaPackOfferPanel");
  // No include is named after this class, while NinjaPackOfferPanel above has one. The two names
  // differ by the word Copies.
  Layouts::RegisterPanel<ui::NinjaCopiesPackOfferPanel>("NinjaCopiesPackOfferPanel");
  // Here the s moves: PopupOffersTabs has two, PopupOfferTab has none. A string with just one of
  // them would match neither class.
  Layouts::RegisterPanel<ui::PopupOffersTabs>("PopupOffersTabs");
  Layouts::RegisterPanel<ui::PopupOfferTab>("PopupOfferTab");
  Layouts::RegisterPanel<shop::ShopWindow>("ShopWindow");
  Layouts::RegisterPanel<shop::ShopTabs>("ShopTabs");
  Layouts::RegisterPanel<shop::ShopButton>("ShopButton");
  // The shop slots for gold, crystals and offers are registered one by one. GoldShopSlotAds begins
  // with this whole name, so the two lines should not be merged.
  Layouts::RegisterPanel<shop::GoldShopSlot>("GoldShopSlot");
  Layouts::RegisterPanel<shop::GoldShopSlotAds>("GoldShopSlotAds");
  Layouts::RegisterPanel<shop::CrystalsShopSlot>("CrystalsShopSlot");
  Layouts::RegisterPanel<shop::OfferShopSlot>("OfferShopSlot");
  // An offers class among the shop lines; the header is in src/offers.
  Layouts::RegisterPanel<offers::ShopStarterPack>("ShopStarterPack");
  Layouts::RegisterPanel<ui::SpecialOffersShopPanel>("SpecialOffersShopPanel");
  // The events namespace has two slots whose names end with this one, GameEventSpecialOfferSlot
  // and TicketsSpecialOfferSlot. This is the ui class from src/ui/offers.
  Layouts::RegisterPanel<ui::SpecialOfferSlot>("SpecialOfferSlot");
  Layouts::RegisterPanel<shop::BuyChestPanel>("BuyChestPanel");
  Layouts::RegisterPanel<shop::TreasureChestSlot>("TreasureChestSlot");
  Layouts::RegisterPanel<shop::TreasureChestADSlot>("TreasureChestADSlot");
  Layouts::RegisterPanel<shop::BigAdsChest>("BigAdsChest");
  Layouts::RegisterPanel<shop::FreeRewardSlot>("FreeRewardSlot");
  Layouts::RegisterPanel<shop::FreeRewardImages>("FreeRewardImages");
  Layouts::RegisterPanel<shop::DailyRewardsPanel>("DailyRewardsPanel");
  Layouts::RegisterPanel<shop::DailyRewardSlot>("DailyRewardSlot");
  Layouts::RegisterPanel<shop::BuyEnergyPanel>("BuyEnergyPanel");
  // The slot says TokensChest while the animation and notification below say TokenChest. Those two
  // also have no include of their own name.
  Layouts::RegisterPanel<shop::TokensChestSlot>("TokensChestSlot");
  Layouts::RegisterPanel<shop::TokenChestAnimation>("TokenChestAnimation");
  Layouts::RegisterPanel<shop::TokenChestNotification>("TokenChestNotification");
  Layouts::RegisterPanel<eventmodes::HeroicChallengeEventButton>("HeroicChallengeEventButton");
  Layouts::RegisterPanel<eventmodes::LastStandEventButton>("LastStandEventButton");
  Layouts::RegisterPanel<eventmodes::WinStreakUI>("WinStreakUI");
  Layouts::RegisterPanel<eventmodes::RandomHeroAnimationPanel>("RandomHeroAnimationPanel");
  // The time mode is split in two: its panels and timer are modes classes from src/modes/timemode,
  // while TimeModeButton and TimeModeInfo, registered far above, are ui classes. The survival mode
  // is divided in the same way.
  Layouts::RegisterPanel<modes::TimeModeRewardsPanel>("TimeModeRewardsPanel");
  Layouts::RegisterPanel<modes::TimeModeTimeOverPanel>("TimeModeTimeOverPanel");
  Layouts::RegisterPanel<events::GameEventEndGamePanel>("GameEventEndGamePanel");
  Layouts::RegisterPanel<modes::TimeModeTimerUI>("TimeModeTimerUI");
  Layouts::RegisterPanel<modes::SurvivalModeLevelHealth>("SurvivalModeLevelHealth");
  Layouts::RegisterPanel<modes::SurvivalModeWaveTimer>("SurvivalModeWaveTimer");
  Layouts::RegisterPanel<modes::SurvivalModeDifficultPanel>("SurvivalModeDifficultPanel");
  Layouts::RegisterPanel<modes::SurvivalModeNewWavePanel>("SurvivalModeNewWavePanel");
  Layouts::RegisterPanel<modes::SurvivalModeExtraLifePanel>("SurvivalModeExtraLifePanel");
  Layouts::RegisterPanel<eventmodes::LevelTimer>("LevelTimer");
  Layouts::RegisterPanel<eventmodes::LastStandMenuNotice>("LastStandMenuNotice");
  // Extends the name of GameEventStartPlayPanel with one word. Both panels are registered, and
  // neither line replaces the other.
  Layouts::RegisterPanel<events::GameEventStartPlayMultiplayerPanel>("GameEventStartPlayMultiplayerPanel");
  Layouts::RegisterPanel<events::GameEventGroupPanel>("GameEventGroupPanel");
  Layouts::RegisterPanel<events::GameEventGroupPlayerSlot>("GameEventGroupPlayerSlot");
  Layouts::RegisterPanel<events::GameEventGroupLeavePanel>("GameEventGroupLeavePanel");
  // The friend classes with the GameEvent beginning belong to events, not to social, although they
  // stand close to the social ones.
  Layouts::RegisterPanel<events::GameEventFriendsPanel>("GameEventFriendsPanel");
  Layouts::RegisterPanel<events::GameEventFriendSlot>("GameEventFriendSlot");
  Layouts::RegisterPanel<events::GameEventLeaderboardPanel>("GameEventLeaderboardPanel");
  // This class and the next two come from src/social/friends. FriendsList, FriendSlot and their
  // kin above come from src/social/ui, so the same namespace covers both folders.
  Layouts::RegisterPanel<social::FriendPanelController>("FriendPanelController");
  Layouts::RegisterPanel<social::FriendListLineController>("FriendListLineController");
  Layouts::RegisterPanel<social::FriendSelectingController>("FriendSelectingController");
  Layouts::RegisterPanel<social::OnlinePlayersPanelController>("OnlinePlayersPanelController");
  Layouts::RegisterPanel<social::OnlinePlayerElementController>("OnlinePlayerElementController");
  Layouts::RegisterPanel<social::OnlinePlayersWindowGamepadController>("OnlinePlayersWindowGamepadController");
  // Its panel, GameEventLeaderboardPanel, is registered a few lines up, with social classes in
  // between.
  Layouts::RegisterPanel<events::GameEventLeaderboardSlot>("GameEventLeaderboardSlot");
  Layouts::RegisterPanel<events::GameEventShopPanel>("GameEventShopPanel");
  Layouts::RegisterPanel<events::GameEventShopSpecialOffers>("GameEventShopSpecialOffers");
  Layouts::RegisterPanel<events::GameEventSpecialOfferSlot>("GameEventSpecialOfferSlot");
  // A line added after this one is still in time, because RegisterAll runs only after this
  // function has returned.
  Layouts::RegisterPanel<events::TicketsSpecialOfferSlot>("TicketsSpecialOfferSlot");
}

}  // namespace

// The steps run from the class names to the final RegisterAll, and the sprite sizes and button
// class are set in between. Anything new that the layouts rely on belongs above that last call.
void RegisterLayouts() {
  RegisterPanels();
  // This and the next three calls add the classes kept in companion lists of this folder. They too
  // have to come before RegisterAll.
  RegisterChestPanels();
  RegisterPassWindows();
  RegisterMinerPanels();
  RegisterTournamentPanels();
  // There are no textures: the full-screen backdrops take the 2:1 shape their fitters expect.
  for (const char* backdrop : {"LoadingBackground", "MenuBackground"}) {
    // 2048 by 1024 is the 2:1 shape. The numbers stand in for the size a texture would have given,
    // so changing one without the other changes the shape of the backdrop.
    engine::Image::RegisterSpriteSize(backdrop, {2048, 1024});
  }
  // The perks' resource bars under a hero's bar, in the bar's units.
  for (const char* resource : {"AlchemistEssenceBarBg", "AlchemistEssenceBar", "DemonMeteorBarBg", "DemonMeteorBar",
                               "PumpkinTreatBarBg", "PumpkinTreatBar", "RobotTurretBarBg", "RobotTurretBar", "VampireBloodBarBg",
                               "VampireBloodBar"}) {
    // The ten names form five pairs, a background and its fill, and all get the same size so that
    // a full bar covers its background. The width follows HealthBar::kWidth, so the bars stay as
    // wide as the hero's bar when that constant changes; the height of 10 is fixed here.
    engine::Image::RegisterSpriteSize(resource, {hud::HealthBar::kWidth, 10});
  }
  // The picture maps of the worlds and the tutorial, in map units.
  for (const char* picture : {"TutorialMap", "World0Map", "World1Map", "World2Map", "World3Map", "World4Map", "World5Map",
                              "World6Map", "World7Map"}) {
    // Nine square pictures: the tutorial and worlds 0 to 7. The names are listed by hand, so a
    // further world with a picture map needs an entry of its own.
    engine::Image::RegisterSpriteSize(picture, {1024, 1024});
  }
  // The hero portraits, at the size the hero card shows them.
  for (const char* hero : {"tkMage", "tkAlchemist", "tkAngel", "tkDemon", "tkMonk", "tkNinja", "tkPirate", "tkPumpkin",
                           "tkRobot", "tkVampire", "tkWerewolf", "tkWitch"}) {
    // The list holds the last part of the path, so tkMage gives Heroes/HeroImages/tkMage. The
    // std::string around the first piece is needed because two plain character pointers cannot be
    // added. A new hero portrait needs its name in this list.
    engine::Image::RegisterSpriteSize(std::string("Heroes/HeroImages/") + hero, {200, 250});
  }
  // Names the class by the string it was registered with in RegisterPanels, so the two have to
  // stay the same.
  engine::Layouts::SetButtonClass("SButton");
  // Kept last: by now the classes, the sprite sizes and the button class have all been handed
  // over.
  engine::Layouts::RegisterAll();
}

}  // namespace scenes

#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace dungeon {
class RoomPlacer;
}
namespace engine {
class GameObject;
}
namespace heroes {
class TalantsPanelController;
}
namespace player {
class MobHealth;
struct MobDamageEventArgs;
}
namespace server {
class GameServer;
}
namespace settings {
class TrainingDummyController;
}

// Something that happens in a run once the own hero stands in it, for a look at the windows it
// brings: "hero-dies" (the revive countdown), "run-lost" (the statistics window proceeded to the
// end-of-run panel), "boss-fight" (the hero summons the level's boss and its bar shows),
// "boss-cooldown" (the summoned boss dies at once and its arena's cooldown counts down), "run-quests"
// (quests moved in a lost run: the statistic panel's quest pages), "network-statistics" (the network
// statistics overlay toggled on, until it has a row for each player of the room), "developer-console" (with
// the developer setting on: the console's answers to a few lines), "cheat-panel" (the same, then the
// developer panel over them on its hero page),
// "party-open" (the party panel opened), "potion-drunk" (the hero drinks a rage potion: its buff icon and list entry),
// "skill-refused" (the fire button casts the main skill, whose slot, pressed again within its
// cooldown, is refused: the cooldown over the button and the tooltip where the pointer points),
// "wave-rest" (the hero clears a fight room, the spawn area it then holds and that area's wave, all
// mobs dying as they come, until the wave timer counts the rest down),
// "elite-zone" (an elite with the defiling feature comes up beside the hero and lobs a zone at it,
// until the zone lies on the floor),
// "elite-shield" (an elite comes up beside the hero and raises its shield, until the shield is up),
// "options-open" (the pause window's options button: the options panel over the paused run),
// "options-pad" (that panel, then the pad takes it, frames the resolution row and opens its list),
// "run-won" (the run is won and its statistics passed: the end-of-run panel of a win),
// "pig-bank" (the same, past its proceed and the piggy bank's: the bank's window once filled),
// "hero-power-up" (the run is won by a hero whose gain reaches its first perk's level; past the
// end panel's proceed the power-up page waits with its button),
// "world-unlock" (the run's boss kill opens the next world and the run is won: the end panel's page
// of what the new world opened, once its exit shows),
// "task-done" (the hero reaches the level of the world's first objective: the task-complete banner
// over the level-up window, held once it has settled), "spell-cast" (the hero learns the Meteor spell and casts it: its blast ahead),
// "spell-fan" (the hero learns the arcane fan spell and casts it: its three shots fly ahead),
// "skill-tooltip" (the hero learns the Meteor spell and the pad opens its action bar slot's tooltip,
// with the hero's numbers),
// "hero-hit" (the hero, a shield up, takes a pure hit: its number and its bar's shield),
// "bot-fight" (a bot hero joins, both stand in a fight room as its fight starts, until the bot's
// shots hit the room's mobs), "sell-asked" (the hero, holding the selling perk, asks to sell an
// item of its inventory: the confirmation window), "mutation-got" (the hero gains a random
// mutation: its hint), "magic-defender" (the hero summons its magic defender, which floats beside it),
// "orbitals" (the hero takes the orbiting-ball and shield perks: the balls and
// shields circle it), "mobs-fight" (the hero stands in a fight room as its fight starts and
// shoots with the fire button until it has hurt one of the mobs standing under their bars),
// "mob-death" (the same room, the hero's critical blow kills the first mob that stands: held on its
// death effect and the blow's number),
// "party-defeat" (with a second player: both heroes fall, the first player gives up, and the
// party's lost run passes its statistics to the end-of-run panel), "emoji-shown" (with a second
// player: it picks an emoji on its HUD, held while it shows over its hero), "pirate-luck" (the own Pirate's
// luck wins an extra choice: its popup, held once it has shrunk to its size), "pirate-shot" (the
// run is played by the Pirate, who draws its pistol at an elite before it and fires: held with the
// shot in flight), "monk-double" (the run is played by the Monk, who takes his sphere beside an
// elite: held at his astral double's first strike on it), "robot-turret" (the run is played by the
// Robot, whose turret stands beside it and fires at an elite before it: held with its countdown
// up), "witch-perks" (the run is played by the Witch, who rides her broom out of battle and summons
// her spiders at a far elite: held once they stand round her), "mob-shots" (an elite beside the
// hero shoots a fan of its arrows at it, until
// they fly), "meteor-volley" (two bosses of later worlds beside the hero: one calls its meteors
// down round the hero, marked on the floor, the other throws its shape volley at it, until both
// are up), "world-mobs" (the run is played in the levels of world 2, counted from 0: two of each
// kind its spawn areas bring come up beside the hero, until they show), "world-tasks" (a run of
// the second world whose first progress-pass task is recorded), "scroll-found" (a
// scroll of the run lies beside the hero, in its colour and under its name), "trader-open" (the
// level's trader comes up beside the hero, who has gold, and the player opens its shop),
// "well-and-chest" (the level's well and boss chest come up beside the hero), "powerups-lying" (the
// level's first three power-ups lie in a row before the hero, out of its reach), "ore-mining" (a
// middle gold ore comes up within the hero's reach, who stands still: the pick out, the bar filling),
// "prop-breaking" (a barrel and a crate of the world come up beside the hero and a blast breaks the barrel:
// held with its pieces flying beside the whole crate), "random-vendor" (a
// wandering trader comes up before the hero, who has gold, and the player trades once),
// "map-revealed" (the map of the depths is read: the corner map shows every room and corridor),
// "map-open" (the same, then the player taps the room map: its window with the rooms, corridors,
// doors and the marks of the rooms),
// "frozen-chest" (a frozen chest and a frozen key come up beside the hero), "hub-hero-picked" (in
// the hub, the player confirms the first hero offered: the hub's own controls show), "hub-hero-pick"
// (in the hub, the hero pick open with the start perk cards opened: the first hero's perk rows,
// the reroll button and the offer's icons), "talent-reveal"
// (in the main menu, every talent learned but the health one, at its second level, and gold in hand:
// the talents screen's random talent shop sells a draw, the health one; held once its reveal shows
// its old and new value), "hub-portals"
// (as "hub-hero-picked", then the obelisk rises and the hero stands before the portals it opened),
// "hub-party-slots" (as "hub-hero-picked" in the desktop build with four store friends, two playing
// this game: a friend chosen from the players window waits in the party panel's slot), "obelisk-risen"
// (the same, the hero beside the risen obelisk with its turning blocks), "hub-character" (the same
// as "hub-hero-picked", then the hero window's opening turns the view to the hero stand). In the main
// menu, with no hero: "offer-bonus" (the first-purchase bonus opened from its offer button),
// "offer-gold" (a gold offer announced and opened from its
// button), "pig-bank-window" (a buyable piggy bank opened from its offer button), "offer-three-in-one" (the three-in-one offer set and opened from its button), "offer-hero" (the pop-up queue's turn of the hero unlock offer), "quests-tab" (the
// quests move, the first daily one done, the hard mode's special quest placed: the battle pass
// window's quests tab, scrolled down to its special and season quests), "battle-pass" (the battle
// pass window opened from its button on its rewards tab, with the tiers' row), "pass-track" (three
// tiers reached and none claimed: the window open on its track with the free sides waiting), "pass-buy" (the
// pass's buy panel over that window, for a new account's explorer pass), "explorer-end" (the
// explorer pass used up without its premium: the finish window's summary), "tier-skip" (half a tier's tokens
// banked: the skip window over the pass window, at the price of 20 crystals), "reward-tooltip" (the
// first world's second boss reward ready to collect: the world progress bar's tooltip popped), "apply-items" (a new
// account with a free pass reward waiting presses play: the tour's arrows at the pass's button and
// on the reward's slot), "offer-shop" (with the
// second world open, the player opens the shop from the side menu), "offer-resources" (the player
// presses the top bar's gold counter: the shop on its crystals and resources) and "offer-more" (five offers
// on the bar, the hero unlock and ninja pop-ups closed: the player opens the more-offers button's
// frame), the resumed-run question answered first; with the friends of MenuFriends: "social-friends" (the player accepts
// their friendship and opens the social screen once one of them is online and one has gone),
// "friend-actions" (the same, then the player presses the online friend's row: its context menu) and
// "party-invite" (the player invites both online friends: the party panel with the one who joined
// and the other's pending invitation), "settings-open" (the player opens the settings window from
// the side menu, then its language list), "item-upgrade" (two more copies of the first weapon and
// item resource: the upgrade screen of one, the other selected to feed it), "chest-opening" (a silver chest opened and its cards pressed
// on to the item card, caught mid-reveal; the gold card when the chest gave no item), "shop-chests" (the player opens the shop from the side
// menu and its chests tab: the crystal chests' tiles), "daily-deals" (a new account raised to level 1 opens the shop on its
// daily deals: the six deals drawn at once and their countdown), "menu-tutorial-equip" (an account past the tutorial level only, its name entered:
// the menu tutorial's hero window opened from the hero button, only its first item open, the arrow on it), "daily-rewards" (the offer
// bar's daily rewards window: the week's tiles and the countdown), "token-chests" (a run's 23 tokens fly into the
// common token chest's counter up to its price; the gold one beside it), "energy-panel" (the
// energy refill panel opened from the energy counter's plus button), "level-map" (the first branch
// open to its second slot: the world screen's level map, that slot chosen, the third locked). In the hub: "disband-asked" (a party member's invitation
// asks first whether to disband the party). In a run or in the main menu: "pad-help" (a pad is
// there, an Xbox one in a run and a PlayStation one in the menu, and its view button opens the
// pad's help, the cursor on its close button). In a run: "quality-low", "quality-high" (the low or
// the high quality preset is set and the hero's main skill fires: its shot held in flight). In the main menu: "loading-world" (the third world
// chosen, the player starts a run: its loading screen once the fader has uncovered it) and
// "exit-asked" (the escape key: the exit question, once it has shown) and "connection-lost" (a run
// started, its room connection lost for good once the hero is in: the run director takes the
// player back to the menu, which tells it once its loading screen has gone). In a run:
// "level-chest-open" (a level chest and the account's first chest beside the hero, who stands at
// the first until it opens: held once the chest panel is up with its reward), "dark-trader" (the
// fireball's atlas card opened, a dark trader comes up before the hero and the player finishes its
// prompt: held once the trader talks, the spell learned), "sphere-landed" (the hero is given the
// energy sphere spawner and throws one sphere beside it: held once it lies), "trader-theft" (the
// level's trader comes up beside the hero, who uses a thief's tool there: its shop in the theft
// look), "portal-stone" (a chest's portal stone dropped beside the hero, its tooltip over it),
// "power-ray" (an elite comes up ahead of the hero, who burns the power ray at it: held while the ray
// burns), "girl-and-ifrit" (the girl, her sign red, and an ifrit standing before the hero),
// "cage-cinematic" (a hostage cage comes up beside the hero and its party of one holds it: held
// once its cinematic plays, the heroes hidden and the guards shown by its camera), "portal-master"
// (in the hub, the freed portal master past his first talk; the player confirms the first hero
// offered, whose stone he takes: held by him once its portal has opened), "jinn-standing" (two of
// the level's jinns ahead of the hero, one still unused with its red sign, one blessed with its
// green sign), "leap-alert" (the ring a leaping boss marks its landing with, at its hit radius,
// ahead of the hero), "pet-summoned" (the hero takes the beast power-up: its bear stands beside it
// under its bar), "jinn-blessing" (a jinn ahead of the hero is touched: its blessing panel with
// its three blessings revealed), "ifrit-open" (an ifrit appears ahead of the hero: its two offers),
// "tutorial-dummy" (a training dummy ahead of the hero takes its hits: its read-out two seconds on),
// "creature-summoned" (the hero casts the summoning ultimate: its golem stands beside it),
// "spell-book-open" (the hero learns three spells and the player opens the hero window: its spell
// book tab with a row per spell), "boss-score" (the master's grade of the end-room fight: the score
// panel with two of its stars lit), "objective-reward" (the world's second boss killed for the first
// time: the banner with its task's reward), "powerup-taken" (the hero takes the level's first
// power-up: its banner slides in), "missions-running" (a level's two missions start: the HUD's list
// shows a life count and a time to hold out), "expedition-level" (the run goes on to the first
// expedition's chunk level: held once the hero stands at its entrance and the mini-map shows its
// chunk tiles), "boss-immortal" (in the fourth world the hero summons its boss, which wards itself
// at once: held once it is immortal under its golden shield and its kamikaze runs at the hero),
// "tank-turrets" (a tank boss rolls up before the hero: held once its turrets and shield
// generator ride in their slots), "bomb-bot" (a bomb bot before the hero arms itself: held once the
// ring of its blast lies on the floor), "fire-floor" (the hero stands on the end room's fire floor, which
// plays its first pattern: held once its first cells burn), "laser-crosses" (the hero stands in the
// middle of the boss arena as a laser warden fills it with laser crosses: held once the first
// volley's crosses all show), "sand-bats" (the sand wizard before the hero sets its bats against
// the walls: held once their death rays are drawn), "spider-webs" (the spider boss before the
// hero stands in two overlapping webs: held once both are woven in and the spider fades out),
// "meteor-rain" (the hero summons the level's boss, which calls meteors down round it: held once
// every meteor's circle is marked on the floor and its rock falls), "map-fog" (the hero steps into a
// room fight and the player opens the full picture map: held once the fog round the hero's mark
// has cleared). In the main menu: "hero-unlocked" (a hero the account does not own is won, the
// pop-ups closed first: its unlock presentation, held once its close button shows), "heroes-panel"
// (the player owns three heroes of the roster, the mage at power level 3 with its winter skin won
// and hero points to spend, and opens the heroes screen from the bottom bar: held once its list is
// laid out), "perk-upgrade" (the current hero at its first perk's level with the hero points for
// the perk's next level: the heroes screen's perk entry opens its upgrade window), "guild-schemes"
// (the shipped scheme bought and the shipped tome opened, with tokens for one more: the menu's
// schemes window on its schemes tab), "guild-talents" (the guild at level 6 with two talent points
// and some levels learned: the talents window made over the menu and shown, held once a closed
// talent's tooltip says what it needs), "atlas-open" (a few spell cards opened and known, two of
// them rare: the atlas window over the menu on its spells tab, the Fireball card framed as the pad
// frames it, its tooltip up), "guild-master" (three talent points and a new scheme: the hub's guild
// master opens his window, his choice with its two badges). At a run's end: "guild-progress" (the
// run is won with guild points waiting and its statistics passed: the run's counters and the guild
// bar, held once the bar has filled and the OK shows). In the main menu again: "rewards-window" (the
// world's first two bosses killed and the first one's reward collected: the account window opens on
// its rewards line, the second boss's reward to collect); "events-list" (a heroic challenge
// unlocked: the events button opens the events list); "event-start" (the served heroic challenge's
// start panel open over the menu, its tickets read); "heroic-pass" (the served heroic
// challenge chosen: its pass screen); "event-shop" (that pass screen's shop button pressed: the
// event shop over it); "time-mode" (a heroic challenge
// run of the served event, its clock running); "win-streak-pass" (the served win streak chosen
// after two wins in a row: its pass screen with the streak's bonus); "last-stand" (a run of the
// served last stand, the girl talked to so its clock runs); "survival-arena" (the play button in
// survival mode, as a last stand leaves it: the arena's first wave under way); "event-party" (the served last stand's
// event window with a party of three: the strip's places filled and their ticket counts shown);
// "EventResults" (the served heroic challenge as ended since yesterday, two runs of the player on
// the server: the results panel with its place, points, runs and reward pack);
// "EventLeaderboard" (sixty rivals on the served heroic challenge's board and the player's run at
// place 40: its pass screen's leaderboard button opens the list on the player's page);
// "chest-event" (the served chest event running: its introduction over the menu); "quests-event"
// (the served quests event's card chosen: its window with the quests by day and the points track);
// "trials-window" (the trials unlocked as the progress pass unlocks them and the events list
// scrolled to its trials card with the day's three maps), "miner-board" (the served miner week's card
// pressed: its panel with the board, gems box and level rewards); "expedition-panel" (the expedition
// unlocked at its fourth stage, one reward claimed: the game-mode panel's expedition entry opens the
// expedition window); "event-line" (the time mode unlocked: the game-mode panel with the served time
// event's button on its event line, its countdown running); "event-quests" (the survival mode unlocked with
// one win of the served survival event: the battle pass window's quests tab scrolled down to its event
// quests, the won reward waiting for its claim and the announced event counting down); "mode-unlocked" (the trials' progress-pass
// reward claimed in the menu: the new mode's announcement once its animation has ended); "training-yard"
// (the hero's try: the training yard with every point's mob);
// "tournament-waves" (the tournament's room, its wave starter used and the first wave's mobs standing);
// "trials-run" (the trials window's easy map played: the trial's chunk level once the hero stands in it).
// Each mode's end, once its run has shown as its own moment does: "expedition-end", "trials-end" and
// "last-stand-end" (the run won: the end-of-run panel), "survival-end" (the run lost: the end-of-run
// panel), "time-mode-end" (the run over: the event run's end window with its points and exit) and
// "tournament-end" (the tournament's first wave standing, then the run lost: its end window with the
// waves, the score and the name to enter).
class RunMoment final : public engine::Component {
 public:
  static constexpr auto kMoments = std::to_array<std::string_view>({"hero-dies", "run-lost", "boss-fight",
                                                              "boss-cooldown", "run-quests", "network-statistics",
                                                              "party-open", "potion-drunk", "skill-refused",
                                                              "wave-rest", "elite-zone", "options-open", "run-won",
                                                              "hero-hit", "bot-fight", "elite-shield", "sell-asked",
                                                              "mutation-got", "orbitals", "offer-bonus", "offer-gold",
                                                              "offer-hero", "pig-bank", "spell-cast", "mobs-fight",
                                                              "party-defeat", "pirate-luck", "hero-power-up",
                                                              "scroll-found", "trader-open", "well-and-chest",
                                                              "hub-hero-picked", "hub-party-slots", "cheat-panel", "developer-console", "hub-hero-pick", "social-friends", "party-invite",
                                                              "disband-asked", "offer-chapter", "offer-ninja",
                                                              "offer-ninja-copies", "mob-shots", "pirate-shot",
                                                              "task-done", "quests-tab", "battle-pass", "pass-track", "apply-items", "offer-shop", "offer-more",
                                                              "modes-panel", "modes-info", "expedition-panel", "event-line", "event-quests", "mode-unlocked", "random-vendor", "hub-portals",
                                                              "map-revealed", "frozen-chest", "meteor-volley",
                                                              "options-pad", "obelisk-risen", "world-unlock",
                                                              "world-mobs", "world-tasks", "settings-open", "skill-tooltip", "pad-help",
                                                              "offer-resources", "item-upgrade",
                                                              "character-window", "chest-opening", "shop-chests", "daily-deals",
                                                              "quality-low", "quality-high", "menu-tutorial-equip",
                                                              "offer-three-in-one", "daily-rewards", "token-chests", "energy-panel",
                                                              "loading-world", "connection-lost", "exit-asked",
                                                              "hub-character",
                                                              "emoji-shown",
                                                              "mob-death",
                                                              "level-chest-open", "ore-mining",
                                                              "dark-trader", "sphere-landed", "trader-theft",
                                                              "prop-breaking", "powerups-lying",
                                                              "portal-stone", "spell-fan", "power-ray", "monk-double",
                                                              "girl-and-ifrit", "cage-cinematic", "portal-master", "jinn-standing",
                                                              "leap-alert", "map-open", "magic-defender", "pet-summoned",
                                                              "jinn-blessing", "ifrit-open", "tutorial-dummy",
                                                              "creature-summoned", "spell-book-open",
                                                              "spell-book", "librarian-scroll", "boss-score", "objective-reward",
                                                              "robot-turret", "friend-actions", "powerup-taken",
                                                              "witch-perks", "missions-running", "level-map", "expedition-level",
                                                              "boss-immortal", "tank-turrets", "bomb-bot",
                                                              "fire-floor", "laser-crosses", "sand-bats",
                                                              "spider-webs", "meteor-rain", "map-fog",
                                                              "talent-reveal", "hero-unlocked", "heroes-panel",
                                                              "perk-upgrade", "guild-schemes", "guild-talents",
                                                              "atlas-open", "guild-master", "guild-progress",
                                                              "pig-bank-window", "pass-buy", "explorer-end",
                                                              "tier-skip", "progress-pass", "reward-tooltip",
                                                              "rewards-window", "events-list", "event-start",
                                                              "heroic-pass", "time-mode", "win-streak-pass",
                                                              "last-stand", "survival-arena", "event-party", "EventResults",
                                                              "EventLeaderboard", "event-shop",
                                                              "chest-event", "quests-event", "miner-board",
                                                              "trials-window", "training-yard", "tournament-waves",
                                                              "trials-run", "expedition-end", "trials-end",
                                                              "time-mode-end", "last-stand-end", "survival-end", "tournament-end"});
  static bool Known(std::string_view moment);
  // The moments' names, comma separated, for the command line's help.
  static std::string KnownList();
  // What the moment needs of the run before the main menu starts it (the world it is played in).
  static void BeforeRun(std::string_view moment);
  // Played by an account that has passed the tutorial level only: the menu opens on its tutorial.
  static bool InMenuTutorial(std::string_view moment);
  // Waits in the current scene for the own hero and the level's showing (levelShown: its loading
  // screen has gone already), then plays the moment once.
  static void Start(const std::string& moment, bool levelShown = false);
  // The in-process game server, for moments that put other players on it; null with a given server.
  static void HandGameServer(server::GameServer* gameServer);
  // Started and not played out yet (the fallen hero's until the revive window shows, the boss's
  // until its bar or countdown shows, the statistics' until each player's row is filled).
  static bool Pending();

  void Update() override;
  void LateUpdate() override;

 private:
  bool PlayedOut();
  static bool MenuUncovered();
  // The menu's moments of the shell: the run's start from the third world, the escape key.
  bool StartFromThirdWorld();
  bool PressEscape();
  static bool LoadingScreenUp();
  static void HoldTheRoom();
  bool LoadingWorldPlayedOut() const;
  bool ExitAskedPlayedOut() const;
  bool ConnectionLostPlayedOut() const;
  // As the run director does once its reconnect attempts have failed.
  void LoseTheRoom();
  bool BossPlayedOut() const;
  bool StatisticsPlayedOut() const;
  // Once the fire button's cast has started the main slot's cooldown.
  bool EndPanelPlayedOut() const;
  // Presses the end panel's proceed, then the piggy bank window's; done once the exit shows.
  bool PigBankPlayedOut();
  // Presses the end panel's proceed; done once the hero's power-up page offers its button.
  bool PowerUpPlayedOut();
  bool WorldUnlockPlayedOut() const;
  // The guild's page is up with its OK.
  static bool GuildPagePlayedOut();
  // The end of a run's moments goes past the guild's page once its OK shows; true while it is up.
  static bool LeaveGuildPage();
  // Casts the learned spell once the action bar has put it in its slot; done once its blast shows.
  bool SpellCastPlayedOut();
  // Casts the learned fan once it is in its slot; done once its shots fly clear of the hero.
  bool SpellFanPlayedOut();
  bool SkillTooltipPlayedOut();
  bool SpellBookPlayedOut();
  bool RefusalPlayedOut() const;
  bool WaveRestPlayedOut() const;
  bool BotFightPlayedOut() const;
  bool MobsFightPlayedOut() const;
  bool MapFogPlayedOut() const;
  bool MobDeathPlayedOut();
  // Once every hero of the room has fallen, the own player gives up.
  bool PartyDefeatPlayedOut() const;
  static bool EmojiShownPlayedOut();
  bool LuckPlayedOut() const;
  // Done, holding the game's time, once the hero's pistol is out and its shot is held in flight.
  bool PistolShotPlayedOut();
  bool DoublePlayedOut() const;
  // The own Robot's turret, deployed once the elite beside it shows.
  void DeployTheTurret();
  bool TurretPlayedOut() const;
  // Done, holding the game's time, once the mounted Witch's spiders stand round her.
  bool SpidersPlayedOut() const;
  // The hero's first shot, held in the air in front of the hero from the frame it flies.
  void HoldTheQualityShot();
  // The own Pirate's mortal shot at the elite, once.
  void FireThePistol();
  void SummonTheDouble();
  // The own Witch's spiders at the elite, once, when she rides her broom.
  void SummonTheSpiders();
  // One frame of the pad's presses on the options panel; played out once its last is let go.
  void PressThePad();
  // A pad of the family is there from now on.
  static void ConnectPad(bool playStation);
  // One frame of the view button's press; played out once it is let go and the help is open.
  void PressForHelp();
  bool PadHelpPlayedOut() const;
  // From the frame the shot leaves the muzzle: the game's time stops with the pistol out and the
  // shot crawls until it is clear of the hero, where it is held short of the elite.
  void HoldTheShot();
  // Once the banner has unfolded and settled, it is held there.
  bool TaskDonePlayedOut() const;
  // Opens the trader's shop once its list is drawn; done once the shop shows.
  bool TraderPlayedOut();
  // Casts the summoning ultimate once it is slotted; done once its creature has appeared.
  bool CreatureSummonedPlayedOut();
  // Done once the jinn's blessings have all been revealed on its panel.
  bool JinnBlessingPlayedOut() const;
  bool TraderTheftPlayedOut();
  bool RandomVendorPlayedOut();
  bool DarkTraderPlayedOut();
  bool HubPortalsPlayedOut(engine::Vector3 view);
  bool HubPartySlotsShown();
  void OpenDeveloperTools();
  // Presses the offer's button on the menu's bar once it is there (the hero offer: the queue's
  // turn); false until then.
  bool OpenOffer();
  bool OpenPigBank();
  // Moves the quests and presses the battle pass window's button once the menu's pop-ups are
  // closed; false until then.
  bool OpenQuestsTab();
  bool OpenBattlePass();
  bool OpenPassTrack();
  // The pass window open, then its buy panel asked for; the explorer pass's finish window asked for.
  bool OpenPassBuyPanel();
  bool OpenExplorerEnd();
  // Half the next tier's tokens banked: the pass window open, then its next tier's skip window.
  bool OpenTierSkip();
  // A boss task done: the progress pass screen opens on its current reward once the track refreshed.
  bool OpenProgressPass();
  // The current world's second boss reward made ready to collect; the world progress's tooltip pops.
  bool ReadyWorldReward();
  bool RewardTooltipPlayedOut() const;
  bool PressPlayForTheTour();
  bool ApplyItemsTourPlayedOut();
  // Expedition mode and the load of its scene in the run's room.
  bool GoToExpedition();
  bool ExpeditionLevelPlayedOut() const;
  // A time-mode run on its first map, offline, and its clock once it shows.
  bool GoToTimeMode();
  bool TimeModePlayedOut();
  // The served last stand's run as its start panel starts it; out once the girl has been talked to.
  bool GoToLastStand();
  bool GoToSurvivalArena();
  bool SurvivalArenaPlayedOut();
  // The hero's try from the menu, into the training yard; out once every point's mob stands.
  bool GoToTraining();
  bool TrainingPlayedOut() const;
  // The tournament from the menu, into its room; the wave starter used, out once the wave's mobs stand.
  bool GoToTournament();
  bool TournamentPlayedOut();
  bool LastStandPlayedOut();
  // "trials-run": presses the easy map's play button once the trials window is set; out once the
  // hero stands in the trial's level.
  bool TrialsRunPlayedOut();
  static bool IsModeEnd(std::string_view moment);
  // The run of the mode's end moment played out as its own moment's; then the run ends as the mode
  // ends it and the moment lasts until the mode's end window is settled.
  bool ModeRunPlayedOut();
  bool ModeEndPlayedOut();
  bool QuestsTabPlayedOut() const;
  bool EventQuestsShown() const;
  // Brings a gold offer, the hero unlock offer and the ninja pack to the bar beside the entry
  // sequence's offers, closing their pop-ups; presses the more-offers button once it shows.
  bool OpenMoreOffers();
  // Answers the resumed-run question and closes the entry sequence's pop-ups; true once none is up
  // and the sequence has passed its offers' first shows.
  bool MenuPopUpsClosed();
  bool BefriendFromSocialScreen();
  // Once one friend is online and another has gone, the player opens the social screen; done once
  // its friends list shows the online friend's row above the offline one's, both named.
  bool SocialFriendsPlayedOut();
  bool FriendActionsPlayedOut();
  // The expedition unlocked as its pass reward would: opens the game-mode panel from the modes bar;
  // the info moment then opens the expedition's info panel.
  // The mode given unlocked as its reward would, then the game-mode panel opened from the modes bar.
  bool OpenModesPanel(run::GameModeType unlocked = run::GameModeType::expedition);
  bool OpenModesInfo();
  bool OpenEventLine();
  bool OpenEventQuests();
  bool OpenEventsList();
  // As the events list's quests card does: chooses the served quests event.
  bool OpenQuestsEvent();
  bool OpenMinerBoard();
  bool OpenTrialsWindow();
  bool OpenExpeditionPanel();
  bool AnnounceNewMode();
  // Closes the announcement of a mode unlocked on the way; true once none shows.
  bool NewModesClosed();
  bool OpenEventStart();
  bool OpenHeroicPass();
  // The served heroic challenge's pass screen and over it the event shop, its offers laid out.
  bool OpenEventShop();
  bool OpenWinStreakPass();
  bool ShowEventResults();
  bool OpenEventParty();
  bool OpenEventLeaderboard();
  // Presses the side menu's settings button, then, once the window shows, its language button.
  bool OpenSettings();
  bool OpenTalentReveal();
  bool OpenGuildTalents();
  bool GuildTalentsPlayedOut();
  // "hero-unlocked": the roster opens the first hero not owned, as a reward does.
  bool OpenNewHero();
  // Publishes the current hero's first perk entry's click, as the heroes screen's entry does.
  bool OpenPerkUpgrade();
  // The hero window over a hero wearing an item in each of its six places, three more in the list.
  bool OpenCharacterWindow();
  bool OpenHeroesPanel();
  bool OpenGuildSchemes();
  bool OpenAtlas();
  void OpenGuildMaster();
  bool OpenTutorialHeroWindow();
  bool OpenItemUpgrade();
  // Presses the opening panel's next button on to the first item card.
  void PressTheChestOn();
  bool ChestOpeningPlayedOut() const;
  // The shop's chests, or its daily deals for "daily-deals": the tab pressed, then the strip at rest.
  bool OpenShopChests();
  bool ShopChestsPlayedOut() const;
  // "daily-rewards", "token-chests", "energy-panel".
  bool OpenMenuWindow();
  bool MenuWindowPlayedOut();
  bool OpenLevelMap();
  bool LevelMapPlayedOut();
  // The progress pass moved as a run moves it, then, once its line has refreshed, the window opened.
  bool OpenRewardsWindow();
  // Invites each online friend once from its row, in MenuFriends' order (both are online first);
  // done once the party has a member and a pending invitation and the party panel shows them.
  bool PartyInvitePlayedOut();
  // A fight room of the level that is not its end room, or nullptr (logged).
  static dungeon::RoomPlacer* FindFightRoom();
  void OnBotHit(const player::MobDamageEventArgs& hit);
  // The menu's entry sequence went through its offers' first shows.
  void OnFirstShowsChecked();
  // The scene's fader has revealed it.
  void OnRevealed();
  static void JumpTo(engine::GameObject& hero, engine::Vector3 position);
  // A few steps from point towards the fight room's centre, so the hero stands inside its walls.
  engine::Vector3 BesideInFightRoom(engine::Vector3 point) const;
  // Unlocks the quests, draws them and moves each.
  static void MoveQuests();
  // A boss room's elite of the first world at the offset from the point, kept as elite_.
  engine::GameObject* SpawnElite(engine::Vector3 beside, engine::Vector3 offset = engine::Vector3(2.5f, 0, 2.5f));
  void SpawnDefiler(engine::Vector3 beside);
  bool EliteShieldPlayedOut() const;
  // Puts the power ray in the ultimate slot, then burns it at the elite ahead.
  void BurnThePowerRay();
  bool PowerRayPlayedOut() const;
  // Once the elite wears its feature, it throws at the hero.
  void ThrowEliteZone();
  // The elite's volley of its own shots, the middle one at the hero, sent as its cast task sends it.
  void ShootAtTheHero();
  // The later worlds' meteor and shape bosses beside the point: elite_ and shaper_.
  void SpawnCasters(engine::Vector3 beside);
  // Meteors round the hero and a shape volley at it, once both bosses stand.
  void CastAtTheHero();
  bool MeteorVolleyPlayedOut() const;
  // "boss-immortal": hurries the boss's ward; out once its shield is up and a kamikaze chases.
  bool BossImmortalPlayedOut() const;
  // A tank boss before the point, kept as tank_; played out once its riders are seated.
  void SpawnTank(engine::Vector3 beside);
  bool TankTurretsPlayedOut() const;
  // The sand wizard before the point, kept as wizard_, setting its bats; played out once their rays
  // are drawn.
  void SpawnSandWizard(engine::Vector3 beside);
  bool SandBatsPlayedOut() const;
  // The spider boss before the point, kept as spider_, on two overlapping webs; played out once the
  // webs are woven in and it hides.
  void SpawnSpiderOnWebs(engine::Vector3 beside);
  bool SpiderWebsPlayedOut() const;
  // A bomb bot before the point, armed at once; played out once its blast's ring is out.
  void SpawnArmedBombBot(engine::Vector3 beside);
  bool BombBotPlayedOut() const;
  // "meteor-rain": once the summoned boss stands, meteor zones of its round the hero; played out
  // once each marks its circle under its falling rock.
  void RainOnTheArena();
  bool MeteorRainPlayedOut() const;
  // A laser warden beside the arena's middle, kept as warden_, which casts its crosses once it
  // stands; played out, holding the game's time, once the first volley's crosses all show.
  void SpawnWarden(engine::Vector3 middle);
  void CastTheCrosses();
  bool LaserCrossesPlayedOut() const;
  // "fire-floor": lit once the level's name has gone; out once the cell the pattern lights first
  // burns, or when there is no floor.
  void LightTheFloor();
  bool FireFloorPlayedOut() const;
  // Two of each kind the world's spawn areas bring, round the point, kept in worldMobs_.
  void SpawnWorldMobs(engine::Vector3 beside);
  bool WorldMobsPlayedOut() const;
  // "prop-breaking": a blast at the barrel once both props stand; out once its pieces fly.
  void BreakTheBarrel();
  bool PropBreakingPlayedOut() const;
  // "cage-cinematic": once the cage stands, the party of one has held it.
  void OpenTheCage();
  bool CageCinematicPlayedOut() const;
  // "portal-master": the hero by the portal master gives him its stone, once; out once its portal is open.
  bool PortalMasterPlayedOut();
  // "tutorial-dummy": hit once more a second on; out once its count has run two seconds.
  bool TrainingDummyPlayedOut();
  // "missions-running": two missions started under one trigger; out once the list shows both.
  void StartTwoMissions();
  bool MissionsPlayedOut() const;
  void HitTheDummy(int damage) const;

  std::string moment_;
  engine::Ref<dungeon::RoomPlacer> fightRoom_;  // "wave-rest"'s, "bot-fight"'s, "mobs-fight"'s and "mob-death"'s room
  engine::Ref<player::MobHealth> killed_;       // "mob-death"'s mob
  bool loadingFaded_ = false;
  bool played_ = false;
  bool girlTalked_ = false;  // "last-stand"'s
  bool trialsPressed_ = false;
  bool modeRunEnded_ = false;
  bool passTokensBanked_ = false;
  bool passTaskDone_ = false;
  engine::Ref<engine::GameObject> elite_;
  engine::Ref<engine::GameObject> shaper_;
  engine::Ref<engine::GameObject> tank_;
  engine::Ref<engine::GameObject> warden_;
  engine::Ref<engine::GameObject> bombBot_;
  engine::Ref<engine::GameObject> wizard_;
  engine::Ref<engine::GameObject> spider_;
  engine::Ref<engine::GameObject> bomb_;
  std::vector<engine::Ref<engine::GameObject>> worldMobs_;
  engine::Ref<engine::GameObject> barrel_;  // "prop-breaking"'s
  int propFrames_ = 0;
  engine::Ref<engine::GameObject> cage_;  // "cage-cinematic"'s
  engine::Ref<settings::TrainingDummyController> dummy_;  // "tutorial-dummy"'s
  bool dummyHitAgain_ = false;
  bool cageOpened_ = false;
  bool stoneGiven_ = false;
  bool castsSent_ = false;
  bool zoneThrown_ = false;
  bool shotsFired_ = false;
  bool eliteBrought_ = false;
  bool pistolFired_ = false;
  bool floorLit_ = false;
  bool pistolDrawn_ = false;
  bool doubleSummoned_ = false;
  bool turretDeployed_ = false;
  bool spidersSummoned_ = false;
  bool shotHeld_ = false;
  bool shieldAsked_ = false;
  bool powerRayAsked_ = false;
  bool powerRayCast_ = false;
  bool tokensFlew_ = false;
  float rewardsMovedAt_ = -1;
  int padStep_ = 0;
  bool botHit_ = false;
  bool resumeAnswered_ = false;
  bool heroOfferAsked_ = false;
  bool ninjaOfferAsked_ = false;
  bool proceedPressed_ = false;
  bool bankProceedPressed_ = false;
  bool spellCast_ = false;
  bool tooltipOpened_ = false;
  bool bookOpened_ = false;
  bool firstShowsChecked_ = false;
  bool revealed_ = false;
  float clearSince_ = -1;  // unscaled time since the scene's fader has been clear
  bool socialOpened_ = false;
  bool modesOpened_ = false;
  bool modesPressed_ = false;
  bool newModesClosing_ = false;
  bool passPressed_ = false;
  bool partyInvited_ = false;
  server::GameServer* gameServer_ = nullptr;
  bool boardMade_ = false;
  bool settingsOpened_ = false;
  bool characterOpened_ = false;
  bool heroesOpened_ = false;
  bool talentsOpened_ = false;
  engine::Ref<heroes::TalantsPanelController> guildTalents_;
  bool shopOpened_ = false;
  bool escapePressed_ = false;
  bool runStarted_ = false;
  bool partyShown_ = false;
  std::vector<std::string> invited_;
  core::Subscriptions subs_;
};

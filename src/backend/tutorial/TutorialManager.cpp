/*
 * Keeps the two stored tutorial flags and coaches the player through the tutorial level. After the
 * player is created, Update runs three timed practice steps in a fixed order: moving, firing, then
 * both together. From there events take over: each handler reports its stage, hides the tip just
 * followed and shows the next one or frees another part of the HUD. Killing the boss stores the
 * level flag, while the flag for the whole tutorial is set from outside through SetAsPassed.
 */
#include "src/backend/tutorial/TutorialManager.h"

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/FireButton.h"
#include "src/hud/MapEvents.h"
#include "src/mobskills/BossEvents.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManagerEvents.h"
#include "src/settings/OnPlayerReachTutorialMobsEvent.h"
#include "src/ui/JihnInteractEvents.h"

namespace backend {
namespace {
struct TutorialFlags {
  bool isLoaded = false;
  bool isPassed = false;
  std::string account;  // whose flag is cached
};
TutorialFlags& Flags() { return engine::ClientStatic<TutorialFlags>(); }
bool StoredPassed(const char* key) { return NetworkPrefs::GetInt(key) != 0; }

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* object = go.get()) object->SetActive(shown);
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject().SetActive(shown);
}

void Stage(int stage) { GameAnalytics::SendTutorialStageToDevToDev(stage); }

bool HeroMoves() {
  const heroes::HeroesControl* control = engine::Singleton<heroes::HeroesControl>::Get();
  return control && control->IsMoving();
}
}  // namespace

bool TutorialManager::IsPassed() {
  TutorialFlags& flags = Flags();
  // An answer given before the store is ready may not be the account's own; caching it would keep
  // it in force after the load.
  if (!NetworkPrefs::IsReady()) return StoredPassed(TUTOR_PASSED_PREFS_KEY);
  // Comparing the account makes the cache renew itself after a switch, with no reset call needed.
  // While the account stays the same, a change written to the store other than by SetAsPassed is
  // not seen.
  if (!flags.isLoaded || flags.account != NetworkPrefs::accountID()) {
    flags.isPassed = StoredPassed(TUTOR_PASSED_PREFS_KEY);
    flags.isLoaded = true;
    flags.account = NetworkPrefs::accountID();
  }
  return flags.isPassed;
}

void TutorialManager::SetAsPassed() {
  // Asks the store and not the cache, so a flag already stored is not written again.
  if (StoredPassed(TUTOR_PASSED_PREFS_KEY)) return;
  NetworkPrefs::SetInt(TUTOR_PASSED_PREFS_KEY, 1);
  TutorialFlags& flags = Flags();
  flags.isPassed = true;
  // Before the store is ready the cache is not marked as loaded, so the first IsPassed after the
  // load reads the store again.
  if (NetworkPrefs::IsReady()) {
    flags.isLoaded = true;
    flags.account = NetworkPrefs::accountID();
  }
}

bool TutorialManager::IsLevelPassed() { return StoredPassed(TUTOR_LEVEL_PASSED_PREFS_KEY); }

void TutorialManager::SetLevelAsPassed() {
  if (!StoredPassed(TUTOR_LEVEL_PASSED_PREFS_KEY)) NetworkPrefs::SetInt(TUTOR_LEVEL_PASSED_PREFS_KEY, 1);
}

void TutorialManager::BindWidgets(engine::WidgetTable& t) {
  t.Widget("SafeArea/MoveTip", &TutorialManager::moveTip_);
  t.Widget("SafeArea/FireTip", &TutorialManager::fireTip_);
  t.Widget("SafeArea/MoveWhileShootTip", &TutorialManager::moveWhileShootTip_);
  t.Widget("SafeArea/MoveKillMobsTip", &TutorialManager::moveKillMobsTip_);
  // This tip, the arrow and the auto-aim tip are children of MoveKillMobsTip, so hiding that
  // parent takes them off the screen too.
  t.Widget("SafeArea/MoveKillMobsTip/KillMobsTip", &TutorialManager::killMobsTip_);
  t.Widget("SafeArea/MoveKillMobsTip/Arrow", &TutorialManager::arrow_);
  t.Widget("SafeArea/MoveKillMobsTip/AutoAimTip", &TutorialManager::autoAimTip_);
  t.Widget("SafeArea/LevelupPerksTip", &TutorialManager::levelupPerksTip_);
  t.Widget("SafeArea/MinimapTip", &TutorialManager::minimapTip_);
  t.Widget("SafeArea/NextMapTipButton", &TutorialManager::nextMapTipButton_);
  t.Click("SafeArea/NextMapTipButton", &TutorialManager::OnNextMapTipClick);
  t.Widget("SafeArea/InactiveCloseMapButton", &TutorialManager::inactiveCloseMapButton_);
  t.Widget("SafeArea/CloseMapTip", &TutorialManager::closeMapTip_);
  t.Widget("SafeArea/JinnMoveTip", &TutorialManager::jinnMoveTip_);
  t.Widget("SafeArea/BossMoveTip", &TutorialManager::bossMoveTip_);
  t.Widget("SafeArea/EndGameTip", &TutorialManager::endGameTip_);
}

void TutorialManager::Awake() {
  subs_.Add<core::PlayerCreateEvent>(this, &TutorialManager::OnPlayerCreate);
  subs_.Add<settings::OnPlayerReachTutorialMobsEvent>(this, &TutorialManager::OnReachTutorialMobs);
  subs_.Add<core::PlayerLevelUpEvent>(this, &TutorialManager::OnPlayerLevelUp);
  subs_.Add<perks::PerkChooseEvent>(this, &TutorialManager::OnPerkChoose);
  subs_.Add<hud::OnMapOpenEvent>(this, &TutorialManager::OnMapOpen);
  subs_.Add<hud::OnMapCloseEvent>(this, &TutorialManager::OnMapClose);
  subs_.Add<ui::OnJihnInteractStartEvent>(this, &TutorialManager::OnJihnInteractStart);
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &TutorialManager::OnJihnInteractEnd);
  subs_.Add<mobskills::OnSpawnBossClickEvent>(this, &TutorialManager::OnSpawnBossClick);
  subs_.Add<mobskills::OnKillBossEvent>(this, &TutorialManager::OnKillBoss);
}

void TutorialManager::Start() {
  for (const auto* hidden : {&parts_.tokens, &parts_.experience, &parts_.menuButton, &parts_.fireButton, &moveTip_}) {
    Show(*hidden, false);
  }
  // The map is made invisible and untouchable through its canvas group, not deactivated. It comes
  // back in two parts: OnReachTutorialMobs makes it visible, and OnPerkChoose lets it take
  // touches.
  if (engine::CanvasGroup* map = parts_.mapCanvas.get()) {
    map->set_interactable(false);
    map->set_blocksRaycasts(false);
    map->set_alpha(0.0f);
  }
  timePassed_ = 0.0f;
}

void TutorialManager::Update() {
  if (!isPlayerSpawn_) return;
  const bool moving = HeroMoves();
  const bool firing = hud::FireButton::isPressed();
  // At most one step runs per frame, and a step begins only when the one before it is complete,
  // which is why the three can share timePassed_.
  if (!isMoveTutorComplete_) {
    MoveStep(moving);
  } else if (!isShootingTutorComplete_) {
    ShootingStep(firing);
  } else if (!isMoveShootingTutorComplete_) {
    MoveShootingStep(moving, firing);
  }
}

// Practice adds up over pauses and need not be continuous: a frame that does not count leaves the
// time as it is. With tutorTime_ at 3 and frames of 0.5 seconds, the sixth counted frame brings
// 3.0 and returns true. The time then goes back to zero, dropping any excess, so the next step
// starts from nothing.
bool TutorialManager::Practice(bool counting) {
  if (counting) timePassed_ += engine::Time::deltaTime();
  if (timePassed_ < tutorTime_) return false;
  timePassed_ = 0.0f;
  return true;
}

void TutorialManager::MoveStep(bool moving) {
  Show(moveTip_, !moving);
  if (!Practice(moving)) return;
  Stage(1);
  isMoveTutorComplete_ = true;
  Show(moveTip_, false);
  Show(parts_.fireButton, true);
  Show(fireTip_, true);
}

void TutorialManager::ShootingStep(bool firing) {
  Show(fireTip_, !firing);
  if (!firing) Show(moveWhileShootTip_, false);
  if (!Practice(firing)) return;
  Stage(2);
  isShootingTutorComplete_ = true;
  Show(fireTip_, false);
}

void TutorialManager::MoveShootingStep(bool moving, bool firing) {
  Show(moveWhileShootTip_, true);
  // A frame counts here only when the hero moves and fires at once; doing one of the two leaves
  // the time standing.
  if (!Practice(moving && firing)) return;
  Stage(3);
  isMoveShootingTutorComplete_ = true;
  Show(moveWhileShootTip_, false);
  Show(moveKillMobsTip_, true);
  StartCoroutine(WaitAndShowAutoAimTip());
  core::GlobalEventManager::Get().GetEvent<OnShootingTutorCompleteEvent>().Publish();
}

// Practice starts two seconds after the player is created, since Update does nothing until the
// routine sets isPlayerSpawn_.
void TutorialManager::OnPlayerCreate() { StartCoroutine(WaitAndSetPlayerSpawn()); }

void TutorialManager::OnReachTutorialMobs() {
  Stage(4);
  StartCoroutine(WaitAndHideMoveKillMobsTip());
  Show(parts_.experience, true);
  Show(parts_.tokens, true);
  if (engine::CanvasGroup* map = parts_.mapCanvas.get()) {
    map->set_interactable(true);
    map->set_alpha(1.0f);
  }
}

void TutorialManager::OnPlayerLevelUp() {
  Stage(5);
  // The move and fire controls stay hidden through the perk choice and the map lesson; OnMapClose
  // brings them back.
  Show(parts_.moveButton, false);
  Show(parts_.fireButton, false);
  Show(levelupPerksTip_, true);
}

void TutorialManager::OnPerkChoose(const bool& isBlessing) {
  // A blessing is chosen through the same event but does not move the lesson on.
  if (isBlessing) return;
  Stage(6);
  Show(levelupPerksTip_, false);
  Show(minimapTip_, true);
  if (engine::CanvasGroup* map = parts_.mapCanvas.get()) map->set_blocksRaycasts(true);
}

void TutorialManager::OnMapOpen() {
  Stage(7);
  // The map lesson is given at the first opening; later ones go no further than the stage report.
  if (isMapTipShown_) return;
  isMapTipShown_ = true;
  Show(minimapTip_, false);
  Show(nextMapTipButton_, true);
  Show(inactiveCloseMapButton_, true);
}

void TutorialManager::OnNextMapTipClick() {
  Stage(8);
  Show(nextMapTipButton_, false);
  Show(inactiveCloseMapButton_, false);
  core::GlobalEventManager::Get().GetEvent<OnNextMapTipClickEvent>().Publish();
  // The tip for closing comes after the next button, once the inactive close button no longer
  // stands in place.
  Show(closeMapTip_, true);
}

void TutorialManager::OnMapClose() {
  // A closing counts once, and only after OnMapOpen has given the lesson, so later closings
  // neither repeat stage 9 nor bring the jinn tip back.
  if (!isMapTipShown_ || isMapTipComplete_) return;
  Stage(9);
  isMapTipComplete_ = true;
  Show(closeMapTip_, false);
  Show(jinnMoveTip_, true);
  Show(parts_.moveButton, true);
  Show(parts_.fireButton, true);
}

void TutorialManager::OnJihnInteractStart() {
  Stage(10);
  Show(jinnMoveTip_, false);
}

void TutorialManager::OnJihnInteractEnd() {
  Stage(11);
  Show(bossMoveTip_, true);
}

void TutorialManager::OnSpawnBossClick() {
  Stage(12);
  Show(bossMoveTip_, false);
}

void TutorialManager::OnKillBoss() {
  Stage(13);
  // Stored before the delayed tip, so leaving the level during those two seconds does not lose the
  // result.
  SetLevelAsPassed();
  StartCoroutine(WaitAndShowEndGameTip());
}

engine::Routine TutorialManager::WaitAndSetPlayerSpawn() {
  co_await engine::WaitForSeconds{2.0f};
  isPlayerSpawn_ = true;
}

// Swaps the contents of the tip that MoveShootingStep has just shown: its kill text and arrow give
// way to the auto-aim text after two seconds, inside the same parent.
engine::Routine TutorialManager::WaitAndShowAutoAimTip() {
  co_await engine::WaitForSeconds{2.0f};
  Show(killMobsTip_, false);
  Show(arrow_, false);
  Show(autoAimTip_, true);
}

engine::Routine TutorialManager::WaitAndHideMoveKillMobsTip() {
  co_await engine::WaitForSeconds{2.0f};
  Show(moveKillMobsTip_, false);
}

engine::Routine TutorialManager::WaitAndShowEndGameTip() {
  co_await engine::WaitForSeconds{2.0f};
  Show(endGameTip_, true);
}

}  // namespace backend

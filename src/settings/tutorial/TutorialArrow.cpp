/*
 * Turns this object towards a target and slides the arrow along its local z. Update picks the
 * target each frame: a player or an elite in survival and time mode, otherwise whatever fits the
 * task that SetTask stored. Steer then does the turning and either the looping sway or the reach
 * towards a near target. Start decides whether the object runs at all and hooks up the level and
 * the objectives panel. sequence_ is set only while a sway exists, and it is dropped on disable
 * and destroy.
 */
#include "src/settings/tutorial/TutorialArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "realtime/NetworkView.h"
#include "src/bots/BotsController.h"
#include "src/core/data/ProgressReward.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/hud/ProgressPanelTutorial.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/Experience.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/ui/SettingsWindow.h"

namespace settings {

namespace {
using TaskType = core::Task::TaskType;

// Height is left out: from (3, 9, 4) to the origin is 5.
float TutorialArrowFlatDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void TutorialArrow::Setup(const Parts& parts) {
  parent_ = parts.parent;
  arrow_ = parts.arrow;
  experience_ = parts.experience;
  hero_ = parts.hero;
}

void TutorialArrow::SetTask(int, const core::ProgressReward* reward) {
  if (!reward) {
    taskType_ = TaskType::empty;
    return;
  }
  taskType_ = reward->task.taskType;
  bossNumber_ = reward->task.bossNumber;
  jinnNumber_ = reward->task.value;
  // Dropped so that UpdateTask looks the spawner up again under the new boss number.
  bossSpawner_ = nullptr;
}

void TutorialArrow::SetVisible(bool visible) {
  isVisible_ = questsSetting_ == progression::QuestsSetting::showAll ? visible : false;
}

void TutorialArrow::OnLevelUp(int level) { playerLevel_ = level; }

void TutorialArrow::Awake() {
  subs_.Add<mobskills::OnBossFightStartEvent>(this, &TutorialArrow::OnBossFightStart);
  subs_.Add<mobskills::OnBossFightEndEvent>(this, &TutorialArrow::OnBossFightEnd);
}

bool TutorialArrow::IsOwnHero() const {
  const engine::GameObject* hero = hero_.get();
  // A bot is ruled out before ownership is looked at, so one without a view, or with a view that
  // is mine, still does not pass.
  if (!hero || bots::BotsController::IsBot(hero)) return false;
  // An offline hero has no view and is the player's own.
  const realtime::NetworkView* view = hero->GetComponent<realtime::NetworkView>();
  return !view || view->isMine();
}

void TutorialArrow::Start() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (!IsOwnHero() || mode == run::GameModeType::expedition || mode == run::GameModeType::trials) {
    gameObject().SetActive(false);
    return;
  }
  if (mode == run::GameModeType::time || mode == run::GameModeType::survival) {
    // In these modes Update sets the visibility itself from whether it found a target, so the
    // level and the objectives are not hooked up.
    isVisible_ = false;
    return;
  }
  // A replayed older world asks nothing of the arrow.
  if (core::WorldsData::GetCurrentWorldNumber() != core::WorldsData::GetWorldNumber()) return;
  if (player::Experience* experience = experience_.get()) {
    levelUpListener_ = experience->levelUp.Subscribe([this](int level) { OnLevelUp(level); });
    // Start can return before this point, so OnDestroy needs to know whether there is a listener
    // to remove.
    levelUpHooked_ = true;
  }
  questsSetting_ = static_cast<progression::QuestsSetting>(ui::SettingsWindow::GetQuestsSetting());
  isVisible_ = questsSetting_ == progression::QuestsSetting::showAll;
  if (hud::ProgressPanelTutorial* objectives = hud::ProgressPanelTutorial::Get()) objectives->SetArrow(this);
  if (playerLevel_ == -1) StartCoroutine(ReadLevelLater());
}

engine::Routine TutorialArrow::ReadLevelLater() {
  co_await engine::WaitForSeconds{kLevelReadDelay};
  // -1 means the level is not known yet; one that a level-up brought during the wait is kept.
  if (playerLevel_ != -1) co_return;
  if (const player::Experience* experience = experience_.get()) playerLevel_ = experience->GetCurrentLevel();
}

// The arrow object's own state, which can differ from isVisible_: at a reached mob area isVisible_
// may be true while the arrow is off.
bool TutorialArrow::isArrowShown() const {
  const engine::Transform* arrow = arrow_.get();
  return arrow && arrow->gameObject().activeSelf();
}

float TutorialArrow::arrowOffset() const {
  const engine::Transform* arrow = arrow_.get();
  return arrow ? arrow->localPosition().z : 0.0f;
}

void TutorialArrow::ShowArrow(bool shown) {
  if (engine::Transform* arrow = arrow_.get()) arrow->gameObject().SetActive(shown);
}

void TutorialArrow::Update() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode == run::GameModeType::survival || mode == run::GameModeType::time) {
    engine::GameObject* found = nullptr;
    if (mode == run::GameModeType::survival) {
      const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
      found = director ? director->GetNearestPlayerInDistance(kSurvivalPartnerDistance) : nullptr;
    } else if (player::MobHealth* elite = mobs::RoomMobsManager::Get().GetNearestElite()) {
      found = &elite->gameObject();
    }
    target_ = found;
    isVisible_ = found != nullptr;
    ShowArrow(isVisible_);
    if (found) Steer(*found);
    return;
  }
  // Must come before UpdateTask, which may switch the arrow off again for this frame.
  ShowArrow(isVisible_);
  UpdateTask();
}

void TutorialArrow::UpdateTask() {
  switch (taskType_) {
    case TaskType::findJinn: {
      dungeon::Angel* jinn = dungeon::Angel::GetJinn(jinnNumber_);
      target_ = jinn ? &jinn->gameObject() : nullptr;
      break;
    }
    case TaskType::killBoss: {
      // Looked up only while no spawner is held; until one is found the previous target is kept.
      if (!bossSpawner_) bossSpawner_ = mobskills::BossSpawner::GetBossSpawner(bossNumber_);
      const mobskills::BossSpawner* spawner = bossSpawner_.get();
      if (!spawner) break;
      if (spawner->IsSpawned()) {
        ShowArrow(false);
        return;
      }
      mobskills::BossSpawnTrigger* trigger = spawner->GetSpawnTrigger();
      target_ = trigger ? &trigger->gameObject() : nullptr;
      break;
    }
    case TaskType::heroLevel:
      ChooseMobArea();
      break;
    case TaskType::empty:
      return;
  }
  if (const engine::GameObject* target = target_.get()) Steer(*target);
}

// Targets the nearest active area for the level. When there is none, another area is asked to
// reset, and isReseting_ holds back the next request for kResetCooldown: 3 seconds, or about 150
// frames of 0.02 seconds.
void TutorialArrow::ChooseMobArea() {
  target_ = nullptr;
  const engine::Vector3 from = transform().position();
  mobs::MobSpawnerArea* area = mobs::MobSpawnerArea::GetNearestActiveArea(from, playerLevel_);
  spawnerArea_ = area;
  if (!area) {
    if (!isReseting_) {
      isReseting_ = true;
      if (mobs::MobSpawnerArea* other = mobs::MobSpawnerArea::GetSecondNearestArea(from, playerLevel_)) other->ForceResetCd();
      resetingCd_ = kResetCooldown;
    } else {
      // Another area is asked for once the last request has had its time.
      resetingCd_ -= engine::Time::deltaTime();
      if (resetingCd_ <= 0) isReseting_ = false;
    }
    ShowArrow(false);
    return;
  }
  isReseting_ = false;
  // The reached mark belongs to one area and is cleared only when a different one is chosen, so
  // walking back out of range does not bring the arrow back. lastSpawnerArea_ is kept while no
  // area is active, so the same area still counts as reached when it returns.
  if (area != lastSpawnerArea_.get()) {
    isAreaReached_ = false;
    lastSpawnerArea_ = area;
  }
  target_ = &area->gameObject();
  if (TutorialArrowFlatDistance(from, area->transform().position()) < kAreaReachedDistance) isAreaReached_ = true;
  if (isAreaReached_) ShowArrow(false);
}

void TutorialArrow::Steer(const engine::GameObject& target) {
  engine::Transform& self = transform();
  const engine::Vector3 to = target.transform().position();
  const engine::Vector3 from = self.position();
  const engine::Vector3 direction(to.x - from.x, 0, to.z - from.z);
  // Straight above or below the target there is no direction to look in, so the old rotation
  // stays.
  if (direction.x != 0 || direction.z != 0) {
    self.set_rotation(engine::Quat::RotateTowards(self.rotation(), engine::Quat::LookRotation(direction),
                                                  kTurnDegreesPerSecond * engine::Time::deltaTime()));
  }
  engine::Transform* arrow = arrow_.get();
  if (!arrow) return;
  const float d = TutorialArrowFlatDistance(from, to);
  if (d <= kGlideDistance) {
    StopSway();
    engine::Vector3 local = arrow->localPosition();
    // Speed limits the way out and the distance limits the result: at d = 10, a frame of 0.02
    // seconds takes z from 5 to 5.5, but from 7.8 to 8 and not 8.3. When d shrinks, z follows at
    // once.
    local.z = std::min(local.z + kGlideSpeed * engine::Time::deltaTime(), d - kStopShort);
    arrow->set_localPosition(local);
    return;
  }
  if (sequence_) return;
  endPosition_ = kSwayFar;
  // The tween callbacks hold this Ref and check it at each call, as the arrow may be gone by then.
  engine::Ref<engine::Transform> moved(arrow);
  const auto slide = [moved](float to) {
    auto tween = engine::Tweens::To<float>(
        [moved] { return moved ? moved->localPosition().z : 0.0f; },
        [moved](float z) {
          if (engine::Transform* t = moved.get()) t->set_localPosition(engine::Vector3(t->localPosition().x, t->localPosition().y, z));
        },
        to, kSwaySeconds);
    tween->SetEase(engine::Ease::OutQuad);
    return tween;
  };
  sequence_ = engine::Tweens::NewSequence();
  // The first leg runs from wherever the arrow stands to 4.5 and the second out to 5.5, two
  // seconds each.
  sequence_->Append(slide(startPosition_));
  sequence_->Append(slide(endPosition_));
  sequence_->SetLoops(-1);
}

void TutorialArrow::StopSway() {
  if (!sequence_) return;
  sequence_->Complete(false);
  sequence_->Kill();
  sequence_.reset();
}

void TutorialArrow::LateUpdate() {
  if (engine::Transform* parent = parent_.get()) parent->set_rotation(engine::Quat::identity());
}

// Resetting as well as killing lets Steer build a new sway once the object is enabled again.
void TutorialArrow::OnDisable() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

void TutorialArrow::OnDestroy() {
  subs_.Clear();
  if (sequence_) sequence_->Kill();
  sequence_.reset();
  if (player::Experience* experience = experience_.get(); experience && levelUpHooked_) {
    experience->levelUp.Unsubscribe(levelUpListener_);
  }
}

}  // namespace settings

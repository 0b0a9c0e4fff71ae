/*
 * Takes the obelisk through rise, portals and sink, each step begun by an animation event or,
 * without an animator, by a direct call. A rise ends in OnObeliskUp, which branches on
 * ObeliskController's active flag: a first rise emits onAppearFinish and opens the portals in
 * turn, a later one sorts them into finished and open. When all are finished the sink starts, and
 * OnObeliskDown leads to the final portal. isAppearAnimationRun_ and sinking_ say which ending is
 * awaited, so events outside those phases are ignored.
 */
#include "src/run/hub/ObeliskModelController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "src/dungeon/objects/ObeliskAnimationEvents.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/run/hub/ObeliskController.h"
#include "src/run/hub/ObeliskLocker.h"
#include "src/run/hub/ObeliskPartRotation.h"
#include "src/run/hub/ObeliskSounder.h"
#include "src/run/hub/PortalToLevel.h"

namespace run {

namespace {
constexpr const char* kIsActive = "isActive";

void Show(PortalToLevel* portal, bool shown) {
  if (portal) portal->gameObject().SetActive(shown);
}
}  // namespace

void ObeliskModelController::Setup(const Links& links) {
  rotationParts_.assign(links.rotationParts.begin(), links.rotationParts.end());
  lockers_.assign(links.lockers.begin(), links.lockers.end());
  finalPortal_ = links.finalPortal;
  stone_ = links.stone;
  sunkHeight_ = links.sunkHeight;
  upHeight_ = links.upHeight;
}

void ObeliskModelController::Awake() {
  obeliskSounder_ = GetComponent<ObeliskSounder>();
  animator_ = GetComponent<engine::Animator>();
  animationEvents_ = GetComponent<dungeon::ObeliskAnimationEvents>();
  if (!animator_ || !animationEvents_) {
    // Without its clips the obelisk stands and sinks at once.
    engine::Log::Error("ObeliskModelController: the model has no animator or animation events");
    // Clearing the animator when only the events are missing gives both cases one path. StartRise
    // and UpdateLockers test animator_ alone, and with clips but no events they would wait for an
    // ending that never comes.
    animator_ = nullptr;
    return;
  }
  upId_ = animationEvents_->onObeliskUp().Subscribe([this] { OnObeliskUp(); });
  downId_ = animationEvents_->onObeliskDown().Subscribe([this] { OnObeliskDown(); });
  if (obeliskSounder_) obeliskSounder_->SetAnimationEvents(animationEvents_.get());
}

void ObeliskModelController::OnDestroy() {
  if (!animationEvents_) return;
  animationEvents_->onObeliskUp().Unsubscribe(upId_);
  animationEvents_->onObeliskDown().Unsubscribe(downId_);
}

// Stands in for the clips' own motion: the stone follows the rise and the sink.
void ObeliskModelController::Update() {
  if (!stone_ || !animator_) return;
  const engine::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
  // normalizedTime can run past 1 once a clip has played through, so 1.3 counts as 1.
  const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
  // In a state other than the three below the stone stays at its sunk height.
  float up = 0;
  if (state.IsName("Rise")) up = t;
  if (state.IsName("Up")) up = 1;
  if (state.IsName("Sink")) up = 1 - t;
  engine::Vector3 p = stone_->localPosition();
  // With heights -4 and 0, a quarter of the way through "Rise" gives up = 0.25 and y = -3; a
  // quarter through "Sink" gives up = 0.75 and y = -1.
  p.y = engine::Mathf::Lerp(sunkHeight_, upHeight_, up);
  stone_->set_localPosition(p);
}

void ObeliskModelController::ResetModel() {
  Show(finalPortal_.get(), false);
  SetRotation(false);
  for (const engine::Ref<ObeliskLocker>& locker : lockers_) {
    if (locker) locker->ResetLocker();
  }
  // Both flags drop before the animator is told, so an event set off by the reset is not taken for
  // a finished rise or sink, which would bring up the final portal.
  isAppearAnimationRun_ = false;
  sinking_ = false;
  if (animator_) animator_->SetBool(kIsActive, false);
}

void ObeliskModelController::StartAppear() { StartRise(true); }

void ObeliskModelController::FastReplay() {
  if (animator_) {
    // Kept so that OnObeliskUp can restore it when the replay ends.
    animatorDefSpeed_ = animator_->speed();
    animator_->set_speed(kFastReplaySpeed);
  }
  // Set before StartRise, which without an animator runs OnObeliskUp before it returns.
  fastReplay_ = true;
  StartRise(false);
}

void ObeliskModelController::StartRise(bool withSound) {
  SetRotation(true);
  // Has to be set before OnObeliskUp can run, because that method returns at once while the flag
  // is false.
  isAppearAnimationRun_ = true;
  if (withSound && obeliskSounder_) obeliskSounder_->ArmRiseSounds();
  if (!animator_) {
    OnObeliskUp();
    return;
  }
  animator_->SetBool(kIsActive, true);
}

void ObeliskModelController::ShowAllPortals() {
  for (const engine::Ref<ObeliskLocker>& locker : lockers_) {
    if (locker) Show(locker->portal(), true);
  }
}

void ObeliskModelController::ClosePortals() {
  for (const engine::Ref<ObeliskLocker>& locker : lockers_) {
    if (locker) Show(locker->portal(), false);
  }
  Show(finalPortal_.get(), false);
}

void ObeliskModelController::OnObeliskUp() {
  if (!isAppearAnimationRun_) return;
  isAppearAnimationRun_ = false;
  // Restored before the lockers are updated, so a sink that follows directly plays at its usual
  // speed instead of 100.
  if (fastReplay_ && animator_) animator_->set_speed(animatorDefSpeed_);
  fastReplay_ = false;
  // Read before the emit below, whose listener in ObeliskController sets this very flag; read
  // afterwards, a first rise would look like a replay.
  if (ObeliskController::isObeliskActive()) {
    UpdateLockers();
    return;
  }
  onAppearFinish_.Emit();
  StartCoroutine(OpenPortals());
}

engine::Routine ObeliskModelController::OpenPortals() {
  for (const engine::Ref<ObeliskLocker>& locker : lockers_) {
    // The wait follows each portal: with three lockers and a delay of 1 second they open at 0, 1
    // and 2 seconds. An empty entry still takes its turn.
    if (locker) Show(locker->portal(), true);
    co_await engine::WaitForSeconds{portalsDelay};
  }
}

void ObeliskModelController::UpdateLockers() {
  std::vector<ObeliskLocker*> finished;
  for (const engine::Ref<ObeliskLocker>& locker : lockers_) {
    if (!locker) continue;
    PortalToLevel* portal = locker->portal();
    // A locker without a portal counts as unfinished, and so holds back the sink.
    if (portal && net::CitadelPortals::IsPortalFinish(portal->levelNum())) {
      finished.push_back(locker.get());
    } else {
      Show(portal, true);
    }
  }
  for (ObeliskLocker* locker : finished) locker->Unlock();
  // Compared with the full list, so an empty entry also prevents the sink. With four lockers,
  // three finished stop here and four go on; an empty list goes on at once.
  if (finished.size() != lockers_.size()) return;
  // Set before either path below, as OnObeliskDown ignores a descent that was not announced by
  // this flag.
  sinking_ = true;
  if (obeliskSounder_) obeliskSounder_->ArmSinkSounds();
  if (!animator_) {
    OnObeliskDown();
    return;
  }
  animator_->SetBool(kIsActive, false);
}

void ObeliskModelController::OnObeliskDown() {
  if (!sinking_) return;
  sinking_ = false;
  // The parts keep turning through the whole sink and stop only once it is down.
  SetRotation(false);
  StartCoroutine(ShowFinalPortal());
}

engine::Routine ObeliskModelController::ShowFinalPortal() {
  // Counted from the end of the sink, so the final portal appears after the obelisk has gone down.
  co_await engine::WaitForSeconds{finalPortalDelay};
  Show(finalPortal_.get(), true);
}

void ObeliskModelController::SetRotation(bool run) {
  for (const engine::Ref<ObeliskPartRotation>& part : rotationParts_) {
    if (!part) continue;
    if (run) {
      part->StartRotation();
    } else {
      part->StopRotation();
    }
  }
}

}  // namespace run

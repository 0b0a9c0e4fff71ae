/*
 * Runs the girl's part of the free perk meeting. Start restores her look from the saved state, a
 * touch by the local player or the end of the random hero animation publishes the event that opens
 * her panel, and OnInteratEnd closes the meeting and may take her away. Whether her box collider
 * is enabled doubles as the record that she still has something to give, so the methods that
 * switch it also change what IsAllPerksGot answers.
 */
#include "src/dungeon/npcs/Girl.h"

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshShape.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/effects/fx/PortalFxAnimation.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"

namespace dungeon {
namespace {

struct GirlStatics {
  engine::Ref<engine::GameObject> girl;
};

GirlStatics& Girls() { return engine::ClientStatic<GirlStatics>(); }

}  // namespace

engine::GameObject* Girl::GetGirl() { return Girls().girl.get(); }

int Girl::SavedState() {
  const int state = run::LevelProgressSave::GetGirlState();
  if (state >= 0 && state <= kStateDone) return state;
  engine::Log::Error("Girl: saved state " + std::to_string(state) + " is not 0 to 3; read as 0");
  return 0;
}

void Girl::Setup(const Links& links) {
  sign_ = links.sign;
  redSprite_ = links.redSprite;
  greenSprite_ = links.greenSprite;
  despawnFx_ = links.despawnFx;
  hideAfterExit_ = links.hideAfterExit;
}

bool Girl::IsPanelOpenedByAnimation() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  return mode == run::GameModeType::time || mode == run::GameModeType::survival;
}

void Girl::Awake() {
  // The newest girl takes the slot at once, whether or not an older one still holds it.
  Girls().girl = &gameObject();
  isFirstInteract_ = true;
  boxCollider_ = GetComponent<engine::BoxCollider>();
  if (IsPanelOpenedByAnimation()) {
    // The handler is bound to this object, which is why OnDestroy clears the subscriptions.
    subs_.Add<eventmodes::OnRandomHeroAnimationFinishEvent>(this, &Girl::OnRandomHeroAnimationFinish);
  }
}

void Girl::OnEnable() {
  if (boxCollider_) boxCollider_->set_enabled(true);
}

void Girl::Start() {
  if (sign_) sign_->set_color(redSprite_);
  const int state = SavedState();
  // Saved 3 turns the touch area off and hides the sign; saved 1 leaves her open to touch, with a
  // green sign and the first meeting already counted; saved 0 keeps the red sign set above.
  if (state == kStateDone) {
    DisableGirl();
  } else if (state == kStateFreeTaken) {
    isFirstInteract_ = false;
    SetGreenSign();
  }
}

void Girl::OnDestroy() {
  subs_.Clear();
  // A newer girl may have taken the slot before this one is destroyed, so it is emptied only while
  // it still points here.
  if (Girls().girl.get() == &gameObject()) Girls().girl = nullptr;
}

void Girl::SetGreenSign() {
  if (sign_) sign_->set_color(greenSprite_);
}

void Girl::DisableGirl() {
  if (boxCollider_) boxCollider_->set_enabled(false);
  if (sign_) sign_->gameObject().SetActive(false);
}

void Girl::EnableAngel() {
  if (boxCollider_) boxCollider_->set_enabled(true);
}

// Without a collider the answer is false, the same as for a girl who still has perks.
bool Girl::IsAllPerksGot() const { return boxCollider_ && !boxCollider_->enabled(); }

bool Girl::isSignShown() const { return sign_ && sign_->gameObject().activeSelf(); }

bool Girl::isSignGreen() const { return sign_ && sign_->color() == greenSprite_; }

void Girl::Publish() { core::GlobalEventManager::Get().GetEvent<OnGirlInteractEvent>().Publish(this); }

void Girl::OnTriggerEnter(engine::Collider& other) {
  if (&other.gameObject() != run::GameManager::Get().GetCurrentPlayer()) return;
  // In the time and survival modes only the end of the random hero animation opens her panel.
  if (!IsPanelOpenedByAnimation()) Publish();
  isFirstInteract_ = false;
}

void Girl::OnRandomHeroAnimationFinish() { StartCoroutine(OpenAfterFrame()); }

engine::Routine Girl::OpenAfterFrame() {
  co_await engine::NextFrame{};
  // A touch may have cleared the flag already, since OnTriggerEnter clears it even when it does
  // not publish. It is raised again so that a listener reading it during Publish sees a first
  // meeting.
  isFirstInteract_ = true;
  Publish();
  isFirstInteract_ = false;
}

void Girl::OnInteratEnd() {
  if (IsAllPerksGot() && sign_) sign_->gameObject().SetActive(false);
  // Published before the early return, so listeners hear of the closing whether she stays or
  // vanishes.
  core::GlobalEventManager::Get().GetEvent<OnGirlInteractFinishEvent>().Publish();
  if (!hideAfterExit_) return;
  if (!despawnFx_.empty()) {
    const engine::Vector3 at = transform().position() + engine::Vector3(0, kDespawnFxHeight, 0);
    if (engine::GameObject* fx = core::PoolsManager::Inst(despawnFx_, at, engine::Quaternion(1, 0, 0, 0))) {
      // The portal goes back to its pool as its animation ends; a plain effect after its life.
      if (auto* appear = fx->GetComponent<effects::PortalFxAnimation>()) {
        appear->PlayerAppear();
      } else {
        core::PoolsManager::Despawn(fx, kDespawnFxLife);
      }
    }
  }
  // Runs with or without an effect; she stays active for kHideDelay, one second, before she is
  // switched off.
  StartCoroutine(Vanish());
}

engine::Routine Girl::Vanish() {
  co_await engine::WaitForSeconds{kHideDelay};
  gameObject().SetActive(false);
}

}  // namespace dungeon

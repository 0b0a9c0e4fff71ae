/*
 * Runs the jinns that stand in a level: finding them, restoring their saved state, reporting the
 * hero's touch and playing their exit. Awake enters each one in a list shared across the client,
 * which the static lookups search and OnDestroy prunes. Start reads the saved state and either
 * hides the jinn or announces it after a delay. A touch only publishes an event; outside code
 * answers through SetJinnState, SetGreenSign, DisableAngel and OnInteratEnd.
 */
#include "src/dungeon/npcs/Angel.h"

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshShape.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/AngelEvents.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"

namespace dungeon {
namespace {

struct AngelStatics {
  std::vector<engine::Ref<Angel>> allJinns;
};

AngelStatics& Angels() { return engine::ClientStatic<AngelStatics>(); }

constexpr float kAngelLeaveWait = 1.0f;
constexpr float kAngelJumpWait = 0.5f;
constexpr float kAngelRiseTime = 1.0f;
// A fixed rise per frame, however long the frame.
constexpr float kAngelRiseStep = 0.8f;

// Squared distances order the same as real ones and spare the root; callers must square their
// limit too.
float AngelDistanceSquared(const Angel& jinn, engine::Vector3 position) {
  const engine::Vector3 d = jinn.transform().position() - position;
  return glm::dot(d, d);
}

}  // namespace

void Angel::Setup(const Links& links, engine::Color redSprite, engine::Color greenSprite) {
  sign_ = links.sign;
  shadow_ = links.shadow;
  animator_ = links.animator;
  redSprite_ = redSprite;
  greenSprite_ = greenSprite;
}

Angel* Angel::GetJinn(int number) {
  for (const engine::Ref<Angel>& jinn : Angels().allJinns) {
    // An empty Ref is skipped, since a jinn may be gone while its entry remains.
    if (jinn && jinn->id_ == number) return jinn.get();
  }
  return nullptr;
}

Angel* Angel::GetNearestJinn(engine::Vector3 position) {
  Angel* nearest = nullptr;
  float best = 0.0f;
  for (const engine::Ref<Angel>& jinn : Angels().allJinns) {
    if (!jinn) continue;
    const float d = AngelDistanceSquared(*jinn, position);
    if (!nearest || d < best) {
      nearest = jinn.get();
      best = d;
    }
  }
  return nearest;
}

Angel* Angel::GetJinnInDistance(engine::Vector3 position, float distance) {
  Angel* nearest = GetNearestJinn(position);
  // Testing the nearest alone is enough: if it is out of range, so are the others. The limit
  // itself is excluded: for distance 3, a squared distance of 9 finds nothing.
  return nearest && AngelDistanceSquared(*nearest, position) < distance * distance ? nearest : nullptr;
}

void Angel::Awake() {
  std::vector<engine::Ref<Angel>>& all = Angels().allJinns;
  bool listed = false;
  // Guards against a second entry for the same jinn should Awake run again.
  for (const engine::Ref<Angel>& jinn : all) listed = listed || jinn.get() == this;
  if (!listed) all.emplace_back(this);
  isFirstInteract_ = true;
  capsuleCollider_ = GetComponent<engine::CapsuleCollider>();
}

void Angel::OnEnable() {
  if (capsuleCollider_) capsuleCollider_->set_enabled(true);
}

void Angel::Start() {
  stateVal_ = run::LevelProgressSave::GetJihnState(id_);
  ShowSign(redSprite_);
  // A spent jinn returns before PublishAppear, so no appear event is sent for it.
  if (stateVal_ == kSpent) {
    if (capsuleCollider_) capsuleCollider_->set_enabled(false);
    gameObject().SetActive(false);
    return;
  }
  if (stateVal_ == kBlessed) {
    // A blessing restored from the save counts as an earlier interaction.
    isFirstInteract_ = false;
    ShowSign(greenSprite_);
  }
  // The state is passed by value, so the delayed event carries the one loaded here even if
  // SetJinnState runs meanwhile.
  StartCoroutine(PublishAppear(stateVal_));
}

// The jinns of a scene go together: only this one leaves the list, so lookups over the others
// never meet an empty list while any jinn still stands.
void Angel::OnDestroy() {
  // Entries whose jinn has already gone are swept out as well.
  std::erase_if(Angels().allJinns, [this](const engine::Ref<Angel>& jinn) { return !jinn || jinn.get() == this; });
}

void Angel::OnTriggerEnter(engine::Collider& other) {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  // Only the current player's own object counts; mobs and other heroes pass through without an
  // event.
  if (!hero || &other.gameObject() != hero) return;
  core::GlobalEventManager::Get().GetEvent<AngelInteractEvent>().Publish(this);
  // Cleared after publishing, so a listener called during the first touch still sees it as the
  // first.
  isFirstInteract_ = false;
}

void Angel::SetJinnState(std::int32_t state) {
  engine::Log::Info("SetJinnState: " + std::to_string(state));
  stateVal_ = state;
  run::LevelProgressSave::SaveJihnState(id_, state);
}

std::int32_t Angel::GetJinnState() const {
  engine::Log::Info("GetJinnState: " + std::to_string(stateVal_));
  return stateVal_;
}

// Changes the sign and tells listeners, but neither stateVal_ nor the save; SetJinnState does
// that.
void Angel::SetGreenSign() {
  ShowSign(greenSprite_);
  core::GlobalEventManager::Get().GetEvent<OnJinnStateUpdateEvent>().Publish({&gameObject(), kBlessed});
}

void Angel::OnInteratEnd() {
  // The jinn stays for further visits unless it is set to hide after one or its perks are used up.
  if (!isHideAfterInteract_ && !IsAllPerksGot()) return;
  if (sign_) sign_->gameObject().SetActive(false);
  StartCoroutine(Leave());
  // Sent while Leave is still waiting, about 2.5 seconds before the object switches off (1 + 0.5 +
  // 1).
  core::GlobalEventManager::Get().GetEvent<OnJinnStateUpdateEvent>().Publish({&gameObject(), kSpent});
}

void Angel::DisableAngel() {
  if (capsuleCollider_) capsuleCollider_->set_enabled(false);
}

void Angel::EnableAngel() {
  if (capsuleCollider_) capsuleCollider_->set_enabled(true);
}

// The collider doubles as the record that the perks are used up: DisableAngel sets it, and
// EnableAngel or OnEnable undoes it. Without a collider the answer is false.
bool Angel::IsAllPerksGot() const { return capsuleCollider_ && !capsuleCollider_->enabled(); }

void Angel::ShowSign(engine::Color color) {
  if (sign_) sign_->set_color(color);
}

engine::Routine Angel::PublishAppear(std::int32_t state) {
  co_await engine::WaitForSeconds{kAppearDelay};
  core::GlobalEventManager::Get().GetEvent<AngelAppearEvent>().Publish({&gameObject(), state});
}

engine::Routine Angel::Leave() {
  co_await engine::WaitForSeconds{kAngelLeaveWait};
  if (shadow_) shadow_->SetActive(false);
  if (animator_) animator_->SetTrigger("Jump");
  co_await engine::WaitForSeconds{kAngelJumpWait};
  // The loop is bounded by time but climbs per frame: at 60 frames a second about 60 steps of 0.8
  // give 48 units, at 30 about 24.
  for (float risen = 0.0f; risen < kAngelRiseTime; risen += engine::Time::deltaTime()) {
    transform().set_position(transform().position() + engine::Vector3(0.0f, kAngelRiseStep, 0.0f));
    co_await engine::NextFrame{};
  }
  gameObject().SetActive(false);
}

}  // namespace dungeon

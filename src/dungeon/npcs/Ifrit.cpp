/*
 * Keeps the stored count of ifrits shown and runs one ifrit's meeting. CanSpawn reads the count,
 * OnEnable raises it, and the panel is asked for by event, first after the appearance delay and
 * then on the local player's touch.
 */
#include "src/dungeon/npcs/Ifrit.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/IfritEvents.h"
#include "src/run/GameManager.h"

namespace dungeon {

int Ifrit::ShownCount() {
  const int count = backend::NetworkPrefs::GetInt(ifritKey);
  if (count >= 0) return count;
  engine::Log::Error(std::string(ifritKey) + " is " + std::to_string(count) + "; read as 0");
  return 0;
}

// Counts 0 and 1 go on to the draw; at 2 the test fails before a random value is drawn.
bool Ifrit::CanSpawn() { return ShownCount() < kMaxShown && engine::Random::value() <= kSpawnChance; }

void Ifrit::ResetIfritsCount() { backend::NetworkPrefs::SetInt(ifritKey, 0); }

void Ifrit::DisableIfrit() {
  if (capsuleCollider_) capsuleCollider_->set_enabled(false);
}

void Ifrit::EnableIfrit() {
  if (capsuleCollider_) capsuleCollider_->set_enabled(true);
}

// With no collider this is false, so the offers count as still open.
bool Ifrit::IsAllPerksGot() const { return capsuleCollider_ && !capsuleCollider_->enabled(); }

void Ifrit::Awake() {
  isFirstInteract_ = true;
  capsuleCollider_ = GetComponent<engine::CapsuleCollider>();
}

void Ifrit::OnEnable() {
  // Every enabling counts, not just the first. Going through ShownCount also repairs a bad value:
  // a stored -3 is read as 0 and written back as 1.
  backend::NetworkPrefs::SetInt(ifritKey, ShownCount() + 1);
  EnableIfrit();
}

void Ifrit::Start() {
  if (isFirstInteract_) StartCoroutine(AnnounceAppearance());
}

engine::Routine Ifrit::AnnounceAppearance() {
  co_await engine::WaitForSeconds{kAppearDelay};
  core::GlobalEventManager::Get().GetEvent<IfritAppearEvent>().Publish(this);
  isFirstInteract_ = false;
}

void Ifrit::OnTriggerEnter(engine::Collider& other) {
  if (&other.gameObject() != run::GameManager::Get().GetCurrentPlayer()) return;
  core::GlobalEventManager::Get().GetEvent<IfritInteractEvent>().Publish(this);
  isFirstInteract_ = false;
  engine::Log::Info("Ifrit interact!");
}

}  // namespace dungeon

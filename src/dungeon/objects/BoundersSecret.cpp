/*
 * Builds the glint that marks a hidden spot and keeps the current client's list of such spots. Set
 * puts a spot on the list and hides it, Show and Hide switch its effect, and GetSecrets hands out
 * the list. The list lives in per-client storage, and the despawn or destruction of a single spot
 * drops it whole.
 */
#include "src/dungeon/objects/BoundersSecret.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/render/MeshShape.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/run/GameManagerEvents.h"

namespace dungeon {
namespace {

struct BoundersSecretStatics {
  std::optional<std::vector<engine::Ref<BoundersSecret>>> spawnedSecrets;
};

BoundersSecretStatics& Secrets() { return engine::ClientStatic<BoundersSecretStatics>(); }

constexpr engine::Color kSecretGlow{0.95f, 0.85f, 0.35f};

// A glint over the floor by the wall, shown only while the seeing hero is near.
void BuildBoundersSecret(engine::GameObject& go) {
  engine::GameObject& fx = engine::GameObject::Create("Fx", &go.transform());
  fx.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.6f), kSecretGlow);
  engine::GameObject& ring = engine::GameObject::Create("Ring", &fx.transform());
  ring.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.4f, 0.02f, 1.4f), kSecretGlow,
                                             engine::Vector3(0, -0.55f, 0));
  // Ring is a child of Fx, so switching Fx alone covers both shapes; off here matches isVisible_
  // starting false.
  fx.SetActive(false);
  go.AddComponent<BoundersSecret>().set_fx(&fx);
}

}  // namespace

void BoundersSecret::RegisterTemplate() { engine::TemplateRegistry::Get().Register(kTemplate, &BuildBoundersSecret); }

void BoundersSecret::BindMethods(engine::MethodTable& t) {
  t.Method(std::string(core::PoolsManager::ON_DESPAWN_MSG_NAME), &BoundersSecret::OnDespawn);
}

void BoundersSecret::Awake() {
  subs_.Add<core::SceneChangeEvent>(this, &BoundersSecret::OnSceneChange);
  chestController_ = GetComponent<ChestController>();
}

void BoundersSecret::OnDestroy() {
  subs_.Clear();
  Secrets().spawnedSecrets.reset();
}

// Drops every entry, not just this one, so spots still in use stay unlisted until their own Set
// runs again.
void BoundersSecret::OnDespawn() { Secrets().spawnedSecrets.reset(); }

void BoundersSecret::OnSceneChange() { core::PoolsManager::DespawnOrDestroy(gameObject()); }

void BoundersSecret::Set() {
  auto& secrets = Secrets().spawnedSecrets;
  if (!secrets) secrets.emplace();
  // A spot that is Set twice must not appear twice in the list.
  if (std::none_of(secrets->begin(), secrets->end(), [this](const engine::Ref<BoundersSecret>& s) { return s.get() == this; })) {
    secrets->emplace_back(this);
  }
  Hide();
}

void BoundersSecret::Show() {
  if (isVisible_) return;
  isVisible_ = true;
  if (fx_) fx_->SetActive(true);
}

// Has no early return like Show, so Set forces the effect off whatever the flag says.
void BoundersSecret::Hide() {
  isVisible_ = false;
  if (fx_) fx_->SetActive(false);
}

// The pointer dies with the list at the next reset, so callers should fetch it anew rather than
// keep it.
const std::vector<engine::Ref<BoundersSecret>>* BoundersSecret::GetSecrets() {
  const auto& secrets = Secrets().spawnedSecrets;
  return secrets ? &*secrets : nullptr;
}

}  // namespace dungeon

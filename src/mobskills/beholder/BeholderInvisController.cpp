/*
 * Fades a mesh out and back through its material's tint alpha, in two coroutines that the master's
 * RPCs start on every client. Hide turns the collider off first and the renderer last; Show turns
 * the renderer on first and gives back colour, bar and collider last, so the mob cannot be hit
 * while it fades. Both raise the alpha to 1 before lowering it, Hide to 0 and Show to the value
 * read in Awake.
 */
#include "src/mobskills/beholder/BeholderInvisController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/effects/Material.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobskills {

namespace {
constexpr const char* kHideSound = "beholderHide";
constexpr const char* kShowSound = "beholderShow";

void PlayAt(const char* sound, engine::Transform& at) {
  // Without an audio manager the fade simply runs silent.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound, &at);
}
}  // namespace

void BeholderInvisController::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetInvisibleRPC", &BeholderInvisController::SetInvisibleRPC, engine::Sender::Master());
  t.Rpc("SetVisibleRPC", &BeholderInvisController::SetVisibleRPC, engine::Sender::Master());
}

void BeholderInvisController::Set(Look look) {
  inviseMat_ = std::move(look.inviseMat);
  meshRenderer_ = look.meshRenderer;
  mainCollider_ = look.mainCollider;
  fadeoutCoef_ = look.fadeoutCoef;
  fadeinCoef_ = look.fadeinCoef;
}

void BeholderInvisController::Awake() {
  playerPerks_ = GetComponent<player::PlayerPerks>();
  mobHealth_ = GetComponent<player::MobHealth>();
  // The mesh colour and the material's alpha are read before this component's first fade changes
  // them; Show ends by restoring both.
  if (const engine::MeshShape* mesh = meshRenderer_.get()) defaultMat_ = mesh->color();
  invisMaterialDefaultAlpha_ = ReadAlpha();
}

void BeholderInvisController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A mob that was last hidden starts visible again, without the perk.
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemovePerk(player::PerkType::mob_invisible);
  if (engine::MeshShape* mesh = meshRenderer_.get()) mesh->set_enabled(true);
}

void BeholderInvisController::SetInvisible() {
  // Callers need not know who is master: on other clients the call does nothing.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&BeholderInvisController::SetInvisibleRPC>(realtime::RpcTarget::All);
}

void BeholderInvisController::SetVisible() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&BeholderInvisController::SetVisibleRPC>(realtime::RpcTarget::All);
}

void BeholderInvisController::SetInvisibleRPC() { StartCoroutine(Hide()); }

void BeholderInvisController::SetVisibleRPC() { StartCoroutine(Show()); }

// Without a material this reads 0 and WriteAlpha does nothing, yet the fades keep running, since
// they count in a local variable.
float BeholderInvisController::ReadAlpha() const { return inviseMat_ ? inviseMat_->GetColor(kTintColor).a : 0.0f; }

void BeholderInvisController::WriteAlpha(float alpha) {
  if (!inviseMat_) return;
  engine::Color tint = inviseMat_->GetColor(kTintColor);
  tint.a = alpha;
  inviseMat_->SetColor(kTintColor, tint);
  // The mesh takes the tint only while it wears the material, so a show with no hide before it
  // leaves the mesh's colour alone until the end.
  if (engine::MeshShape* mesh = meshRenderer_.get(); mesh && wearsInviseMat_) mesh->set_color(tint);
}

engine::Routine BeholderInvisController::Hide() {
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->AddPerk(player::PerkType::mob_invisible, 0, true);
  // Set before the first WriteAlpha, or the tint would not reach the mesh.
  wearsInviseMat_ = inviseMat_ != nullptr;
  if (player::MobHealth* health = mobHealth_.get()) health->HideHpBar();
  if (engine::Collider* collider = mainCollider_.get()) collider->set_enabled(false);
  PlayAt(kHideSound, transform());
  float a = ReadAlpha();
  // With coefficients of 2 in and 3 out and a starting alpha of 0.5, the rise to 1 takes a quarter
  // of a second and the fall to 0 a third.
  while (a < 1) {
    WriteAlpha(a);
    a += fadeinCoef_ * engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  WriteAlpha(1);
  while (a > 0) {
    WriteAlpha(a);
    a -= fadeoutCoef_ * engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // The loop writes only values above 0, so the exact end is set here. The renderer goes off after
  // it, or the fade would not be seen.
  WriteAlpha(0);
  if (engine::MeshShape* mesh = meshRenderer_.get()) mesh->set_enabled(false);
}

engine::Routine BeholderInvisController::Show() {
  if (engine::MeshShape* mesh = meshRenderer_.get()) mesh->set_enabled(true);
  PlayAt(kShowSound, transform());
  float a = ReadAlpha();
  while (a < 1) {
    WriteAlpha(a);
    a += fadeinCoef_ * engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  WriteAlpha(1);
  while (a > invisMaterialDefaultAlpha_) {
    WriteAlpha(a);
    a -= fadeoutCoef_ * engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // Leaves the material at its starting alpha, from which the next Hide begins.
  WriteAlpha(invisMaterialDefaultAlpha_);
  // Cleared after the last WriteAlpha, which still needs it; the mesh then gets its own colour
  // back directly.
  wearsInviseMat_ = false;
  if (engine::MeshShape* mesh = meshRenderer_.get()) mesh->set_color(defaultMat_);
  if (player::MobHealth* health = mobHealth_.get()) health->ShowHpBar();
  if (engine::Collider* collider = mainCollider_.get()) collider->set_enabled(true);
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemovePerk(player::PerkType::mob_invisible);
}

}  // namespace mobskills

/*
 * Plays a boss's presentation on every client: its entrance, its landing, its explosion effect and
 * the icon on the boss bar. A request goes out through the mob's network view to all clients, and
 * the matching receiver does the work there with that client's own audio, camera, tree and HUD,
 * passing over whatever is absent. A mob without a network view sends nothing. The entrance is the
 * one part that takes time: it runs as a coroutine while entrance_ moves to playing and then to
 * ended, and listeners are told last.
 */
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshShape.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/CameraController.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/MobController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/appear/BossAppearController.h"
#include "src/mobskills/appear/HasturAppearController.h"
#include "src/mobskills/appear/IceGolemAnimation.h"

namespace mobs {

void MobController::BossAppear(float modelDelay) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MobController::BossAppearRPC>(realtime::RpcTarget::All, std::string(), modelDelay);
  }
}

// Neither argument is read: each client works out the boss's name for itself in BossName. Only a
// running entrance blocks a call, so one that arrives after it has ended plays it again.
void MobController::BossAppearRPC(const std::string&, float) {
  // Asked twice at once (its room and its tree), the boss enters once.
  if (entrance_ == Entrance::playing) return;
  // Set before the coroutine starts, because Appear waits a frame first and a second request in
  // that frame must already be turned away.
  entrance_ = Entrance::playing;
  StartCoroutine(Appear());
}

engine::Routine MobController::Appear() {
  co_await engine::NextFrame{};
  // Once for the room, though its adds enter alongside.
  if (IsBoss()) PlayBossAppearSound(BossName());
  // The boss's entrance: it rises out of the floor, a tentacle boss rises bent until its tree
  // straightens it, or the ice golem's animator plays its rise.
  float entrance = 0;
  if (auto* rise = GetComponent<mobskills::BossAppearController>()) {
    rise->Play();
    entrance = rise->duration();
  }
  if (auto* tentacle = GetComponent<mobskills::HasturAppearController>()) tentacle->StartRising();
  // Presentation only: the golem fights while its rise plays.
  if (auto* golem = GetComponent<mobskills::IceGolemAnimation>()) golem->Play();
  // Only the rise out of the floor sets a length; a mob with just the tentacle or golem part has 0
  // here and goes straight on to the end in the same frame.
  if (entrance > 0) co_await engine::WaitForSeconds{entrance};
  AppearEnd();
  if (auto* collider = GetComponent<engine::Collider>()) collider->set_enabled(true);
  // Marked ended before the signal and the event go out, so a listener that asks entrance() gets
  // the finished state, with the collider already on.
  entrance_ = Entrance::ended;
  onBossAppearEnd.Emit();
  core::GlobalEventManager::Get().GetEvent<core::BossAppearEvent>().Publish(&gameObject());
}

std::string MobController::BossName() const {
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  if (!atlas) return {};
  // Only the master is told the template; the others know the boss by the name its copy was made with.
  constexpr std::string_view kCloneSuffix = "(Clone)";
  std::string_view templateName = MobPrefab_;
  // A copy called "Boss(Clone)", for example, is looked up as "Boss"; a name without that ending
  // is used whole.
  if (templateName.empty()) {
    templateName = gameObject().name();
    if (templateName.ends_with(kCloneSuffix)) templateName.remove_suffix(kCloneSuffix.size());
  }
  const int bossId = atlas->GetBossId(templateName);
  // A negative id means the atlas has no such boss, and the empty name then leaves just the common
  // appear sound.
  return bossId >= 0 ? atlas->GetBossName(bossId) : std::string();
}

void MobController::PlayBossAppearSound(const std::string& bossName) {
  if (!engine::AudioManager::Exists()) return;
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* at = camera ? &camera->transform() : nullptr;
  engine::AudioManager& audio = engine::AudioManager::Get();
  audio.Play("bossAppearSound", at);
  if (bossName == "Zulgronn") audio.Play("bossFlySound", at, 1.0f, kBossFlyDelay);
}

void MobController::AppearEnd() {
  // A model drawn on the mob itself turns with the mob, which keeps its facing.
  engine::MeshShape* model = mobModel_.get();
  if (model && &model->gameObject() != &gameObject()) model->transform().set_localRotation(engine::Quaternion(1, 0, 0, 0));
}

void MobController::BossExplosionFxOn() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::BossExplosionFxOnRPC>(realtime::RpcTarget::All);
}

void MobController::BossExplosionFxOff() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::BossExplosionFxOffRPC>(realtime::RpcTarget::All);
}

void MobController::BossExplosionFxOnRPC() { ShowExplosionFx(true); }

void MobController::BossExplosionFxOffRPC() { ShowExplosionFx(false); }

void MobController::ShowExplosionFx(bool shown) {
  engine::bt::BehaviourTree* tree = beh_.get();
  const engine::Ref<engine::GameObject>* held =
      tree ? tree->variables().GetValue<engine::Ref<engine::GameObject>>(kExplosionsFxVariable) : nullptr;
  // No tree, no such variable and an object already gone all end in the same warning, and nothing
  // is shown or hidden.
  engine::GameObject* fx = held ? held->get() : nullptr;
  if (!fx) {
    engine::Log::Warning("MobController: " + gameObject().name() + "'s tree holds no \"" + kExplosionsFxVariable + "\" to show");
    return;
  }
  fx->SetActive(shown);
}

void MobController::BossLanded() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::BossLandedRPC>(realtime::RpcTarget::All);
}

void MobController::BossLandedRPC() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("lizzardBossExplosion", transform().position());
  engine::Camera* camera = engine::Camera::main();
  if (auto* follow = camera ? camera->GetComponent<hud::CameraController>() : nullptr) follow->Shake(0.5f, 0.5f, 10);
}

void MobController::SetBossIcon(std::int32_t bossId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::SetBossIconRPC>(realtime::RpcTarget::All, bossId);
}

void MobController::SetBossIconRPC(std::int32_t bossId) {
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  if (atlas && hud) hud->SetBossIcon(atlas->GetBossIconById(bossId));
}

}  // namespace mobs

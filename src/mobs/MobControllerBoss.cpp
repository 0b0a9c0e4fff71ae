#include <string>

#include "engine/GameObject.h"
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

void MobController::BossAppearRPC(const std::string&, float) { StartCoroutine(Appear()); }

engine::Routine MobController::Appear() {
  co_await engine::NextFrame{};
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
  if (entrance > 0) co_await engine::WaitForSeconds{entrance};
  if (auto* collider = GetComponent<engine::Collider>()) collider->set_enabled(true);
  onBossAppearEnd.Emit();
  core::GlobalEventManager::Get().GetEvent<core::BossAppearEvent>().Publish(&gameObject());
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

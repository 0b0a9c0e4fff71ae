/*
 * Ties a hero's model to its hero. A model created over the network finds the hero by the view id
 * in its creation data, hangs itself under it and publishes NewModelInstantiateEvent; for a
 * built-in model, Announce is called directly. Listeners compare GetOwnerViewID with their own
 * view id.
 */
#include "src/player/hero/HeroModelData.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/HeroMiningPick.h"

namespace player {

void HeroModelData::Set(engine::Animator* animator, AnimatorIK* animatorIK,
                        std::vector<engine::Ref<engine::GameObject>> modelParts, engine::Vector3 localPosition) {
  animator_ = animator;
  animatorIK_ = animatorIK;
  modelParts_ = std::move(modelParts);
  localPosition_ = localPosition;
}

void HeroModelData::set_miningPick(HeroMiningPick* pick) { miningPick_ = pick; }

void HeroModelData::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  const engine::ValueArray& data = view->instantiationData();
  // Too few items or an item of another type gives null, which ends in the same error as an id no
  // view has.
  const std::int32_t* heroId = data.size() > 1 ? data[1].as<std::int32_t>() : nullptr;
  realtime::NetworkView* hero = heroId ? realtime::RealtimeClient::Get().FindView(*heroId) : nullptr;
  if (!hero) {
    engine::Log::Error("HeroModelData: model view " + std::to_string(view->viewID()) + " names no hero; it stays unattached");
    return;
  }
  transform().SetParent(&hero->transform(), false);
  transform().set_localPosition(localPosition_);
  // The position is local to the hero but this rotation is in world space, so a turned hero does
  // not turn the model yet.
  transform().set_rotation(engine::Quaternion(1, 0, 0, 0));
  Announce(*heroId);
}

void HeroModelData::Announce(std::int32_t ownerViewID) {
  // Set before publishing, because listeners read it to tell whose model this is.
  ownerViewID_ = ownerViewID;
  core::GlobalEventManager::Get().GetEvent<NewModelInstantiateEvent>().Publish(this);
}

}  // namespace player

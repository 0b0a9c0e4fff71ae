#include "src/offers/ProgressiveOfferController.h"

#include "engine/Singleton.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"

namespace offers {

void ProgressiveOfferController::Awake() {
  if (!engine::Singleton<ProgressiveOfferController>::KeepFirst(*this)) return;
  subs_.Add<OnGoldOfferFirstShowCheckedEvent>(this, &ProgressiveOfferController::OnFirstShowStep);
}

void ProgressiveOfferController::OnFirstShowStep() {
  core::GlobalEventManager::Get().GetEvent<OnProgressiveOfferCheckedEvent>().Publish();
}

}  // namespace offers

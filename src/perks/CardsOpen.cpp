/*
 * Publishes an OpenCardsEvent whose arguments live on the stack, so subscribers must not keep the
 * pointer.
 */
#include "src/perks/CardsOpen.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/items/SelectHeroEvents.h"

namespace perks {

void CardsOpen::TalantApply() const {
  core::OpenCardsEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::OpenCardsEvent>().Publish(&args);
}

}  // namespace perks

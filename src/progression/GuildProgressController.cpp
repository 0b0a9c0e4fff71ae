#include "src/progression/GuildProgressController.h"

#include "engine/Singleton.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/progression/OnGuildProgressEnd.h"

namespace progression {

void GuildProgressController::UpdateGuildLevel() {
  StopAllCoroutines();
  StartCoroutine(WaitAndEnd());
}

engine::Routine GuildProgressController::WaitAndEnd() {
  co_await engine::WaitForSeconds{kEndDelay};
  core::GlobalEventManager::Get().GetEvent<core::OnGuildProgressEnd>().Publish();
  if (dungeon::HostagesController* hostages = engine::Singleton<dungeon::HostagesController>::Get()) hostages->SendStates();
}

}  // namespace progression

/*
 * Places a turret beside the hero when the perk's resource is spent. Start picks the template once
 * from the hero's skin, and SpawnTurret later creates it through the realtime client, so it exists
 * as a networked object.
 */
#include "src/perks/HeroPerkRobotTurret.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/RobotTurret.h"

namespace perks {

void HeroPerkRobotTurret::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &HeroPerkRobotTurret::OnDespawned); }

void HeroPerkRobotTurret::Start() {
  // The base Start has to run first, since config_ and hero_ are used right after it.
  ResourcePerk::Start();
  if (!config_) return;
  std::string skin;
  if (IsBotPerk()) {
    if (bots::Bot* bot = hero_.bot()) skin = bot->GetPhotonProperty<std::string>(bots::BotPhotonProperty::skinName);
  } else if (const realtime::NetworkView* view = hero_.view()) {
    // A player's skin is read from the network player who owns the hero's view, a bot's from the
    // bot itself.
    skin = net::PhotonPlayerExtensions::Get<std::string>(realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()),
                                                         net::PlayerProperty::skinName);
  }
  turretPrefab_ = config_->GetTurretPrefab(skin);
}

bool HeroPerkRobotTurret::SpendFullResource() {
  SpawnTurret();
  return true;
}

void HeroPerkRobotTurret::SpawnTurret() {
  const realtime::NetworkView* view = hero_.view();
  if (!config_ || !view) return;
  // The offset turns with the hero: unrotated at x = 10, the turret stands at x = 12.
  const engine::Vector3 at = transform().position() + transform().rotation() * engine::Vector3(kSideOffset, 0, 0);
  // The hero's view id travels with the turret as its creation data.
  engine::GameObject* made = realtime::RealtimeClient::Get().Instantiate(turretPrefab_, at, transform().rotation(),
                                                                         engine::ValueArray{engine::Value(view->viewID())});
  auto* turret = made ? made->GetComponent<RobotTurret>() : nullptr;
  if (!turret) {
    engine::Log::Error(config_->name + ": " + turretPrefab_ + " makes no turret");
    return;
  }
  turret->Run();
}

}  // namespace perks

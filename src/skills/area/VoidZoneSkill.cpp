/*
 * Casts a zone in two stages. The caster's client creates the zone object, sends its view id to
 * every client over the hero's view, then pays the mana. Each client looks up its own copy and
 * records the hero as the zone's owner, so that what the zone gives is credited to the caster.
 */
#include "src/skills/area/VoidZoneSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AreaEffectSkillDescriptions.h"
#include "src/skills/attackobjects/AreaEffectController.h"
#include "src/skills/core/SkillController.h"

namespace skills {

void VoidZoneSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetVoidZone", &VoidZoneSkill::SetVoidZone, engine::Sender::Owner());
}

void VoidZoneSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<VoidZoneSkillDescription>(description, "VoidZoneSkill");
}

void VoidZoneSkill::CastToPoint(engine::Vector3 point) {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  const realtime::NetworkView* zoneView = CreateAtPoint(myDescription_->voidZone, point);
  // Nothing is sent or paid unless the zone was made, so a failed creation costs no mana.
  if (!zoneView) return;
  view->RPC<&VoidZoneSkill::SetVoidZone>(realtime::RpcTarget::All, zoneView->viewID());
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void VoidZoneSkill::SetVoidZone(std::int32_t zoneViewId) {
  realtime::NetworkView* zoneView = realtime::RealtimeClient::Get().FindView(zoneViewId);
  auto* zone = zoneView ? zoneView->GetComponent<AreaEffectController>() : nullptr;
  // A client that can't find the zone leaves it without an owner and only logs a warning.
  if (!zone) {
    engine::Log::Warning("SetVoidZone: no zone for view " + std::to_string(zoneViewId));
    return;
  }
  zone->set_owner(playerGo());
}

}  // namespace skills

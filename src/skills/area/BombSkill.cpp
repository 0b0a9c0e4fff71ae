/*
 * Lays a bomb in two stages. CastToPoint, on the caster's client, creates the networked bomb,
 * fixes its damage and sends its view id to all clients; StartBomb then finds that client's copy
 * of the bomb, fills it in and starts it. Mana is charged last, so a bomb that could not be
 * created costs nothing.
 */
#include "src/skills/area/BombSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BombSkillDescriptions.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/attackobjects/Bomb.h"
#include "src/skills/core/SkillController.h"

namespace skills {

void BombSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartBomb", &BombSkill::StartBomb, engine::Sender::Owner());
}

void BombSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<BombSkillDescription>(description, "BombSkill");
}

void BombSkill::CastToPoint(engine::Vector3 point) {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  const realtime::NetworkView* bombView = CreateAtPoint(myDescription_->bomb, point);
  if (!bombView) return;
  // Worked out once and sent, so that all clients use the same number: 40 damage, a coefficient of
  // 0.5 and a skill power of 25 give 40 + 12 = 52.
  const std::int32_t damage = AreaSkillRules::Damage(myDescription_->damage, myDescription_->damageCoef, *hero);
  view->RPC<&BombSkill::StartBomb>(realtime::RpcTarget::All, bombView->viewID(), damage);
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void BombSkill::StartBomb(std::int32_t bombViewId, std::int32_t damage) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(bombViewId);
  Bomb* bomb = view ? view->GetComponent<Bomb>() : nullptr;
  if (!bomb) {
    engine::Log::Error("StartBomb: view " + std::to_string(bombViewId) + " holds no bomb");
    return;
  }
  // The owner, description and damage must be in place before Run starts the bomb.
  bomb->SetOwner(heroView());
  bomb->SetDescription(myDescription_);
  bomb->SetDamage(damage);
  bomb->Run();
}

}  // namespace skills

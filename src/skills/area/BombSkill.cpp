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

void BombSkill::OnAwake() {
  if (engine::GameObject* hero = playerGo()) heroView_ = hero->GetComponent<realtime::NetworkView>();
}

void BombSkill::SetDescription(const SkillDescription* description) {
  Skill::SetDescription(description);
  myDescription_ = dynamic_cast<const BombSkillDescription*>(description);
  if (!myDescription_) engine::Log::Error("BombSkill wrong description");
}

void BombSkill::CastToPoint(engine::Vector3 point) {
  engine::GameObject* hero = playerGo();
  realtime::NetworkView* view = heroView_.get();
  if (!myDescription_ || !hero || !view || !view->isMine()) return;
  engine::GameObject* bomb = realtime::RealtimeClient::Get().Instantiate(myDescription_->bomb, point, hero->transform().rotation());
  const auto* bombView = bomb ? bomb->GetComponent<realtime::NetworkView>() : nullptr;
  if (!bombView) return;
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
  bomb->SetOwner(heroView_.get());
  bomb->SetDescription(myDescription_);
  bomb->SetDamage(damage);
  bomb->Run();
}

}  // namespace skills

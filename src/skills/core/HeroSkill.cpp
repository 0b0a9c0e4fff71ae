/*
 * Finds the hero's network view once and uses it to tell the deciding client from the others.
 * OnAwake depends on Skill::Init having set the hero first; without a hero the view stays empty
 * and OwnHeroView gives null.
 */
#include "src/skills/core/HeroSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace skills {

void HeroSkill::OnAwake() {
  if (engine::GameObject* hero = playerGo()) heroView_ = hero->GetComponent<realtime::NetworkView>();
}

realtime::NetworkView* HeroSkill::OwnHeroView() const {
  realtime::NetworkView* view = heroView_.get();
  return playerGo() && view && view->isMine() ? view : nullptr;
}

// Does not check ownership itself, so callers do that first, for example through OwnHeroView. An
// object created without a NetworkView also gives null, though it exists.
realtime::NetworkView* HeroSkill::CreateAtPoint(const std::string& templateName, engine::Vector3 point) const {
  engine::GameObject* hero = playerGo();
  if (!hero) return nullptr;
  engine::GameObject* created = realtime::RealtimeClient::Get().Instantiate(templateName, point, hero->transform().rotation());
  return created ? created->GetComponent<realtime::NetworkView>() : nullptr;
}

void HeroSkill::LogWrongDescription(std::string_view className) {
  engine::Log::Error(std::string(className) + " wrong description");
}

}  // namespace skills

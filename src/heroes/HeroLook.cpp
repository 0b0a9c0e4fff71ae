#include "src/heroes/HeroLook.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesMap.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/HeroModelData.h"

namespace heroes {

void HeroLook::OnPhotonInstantiate(const realtime::MessageInfo&) {
  engine::MeshShape* figure = figure_.get();
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!figure || !view) return;
  const engine::ValueArray& data = view->instantiationData();
  const std::string* name = data.size() > 3 ? data[3].as<std::string>() : nullptr;
  const core::HeroDefinition* hero = name ? core::HeroesMap::Get().FindByHeroName(*name) : nullptr;
  figure->set_color(hero ? hero->color : core::HeroDefinition::kDefaultColor);
  engine::GameObject& model = figure->gameObject();
  player::HeroModelData announced{view->viewID(), &model, {}, model.GetComponent<engine::Animator>(),
                                  model.GetComponent<player::AnimatorIK>()};
  core::GlobalEventManager::Get().GetEvent<player::NewModelInstantiateEvent>().Publish(&announced);
}

}  // namespace heroes

/*
 * Colours the figure once, when the networked object is created; SetFigure must come before that,
 * as a figure set later is not painted.
 */
#include "src/heroes/HeroLook.h"

#include <string>

#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/heroes/HeroesMap.h"

namespace heroes {

void HeroLook::SetFigure(engine::MeshShape* figure) { figure_ = figure; }

void HeroLook::OnPhotonInstantiate(const realtime::MessageInfo&) {
  engine::MeshShape* figure = figure_.get();
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!figure || !view) return;
  const engine::ValueArray& data = view->instantiationData();
  // Item 3 needs at least four items; a shorter list leads to the default colour.
  const std::string* name = data.size() > 3 ? data[3].as<std::string>() : nullptr;
  const core::HeroDefinition* hero = name ? core::HeroesMap::Get().FindByHeroName(*name) : nullptr;
  figure->set_color(hero ? hero->color : core::HeroDefinition::kDefaultColor);
}

}  // namespace heroes

/*
 * Adds goldVal to the gold the hero already holds; without a GoldController nothing happens.
 */
#include "src/perks/AddGoldPerk.h"

#include "engine/GameObject.h"
#include "src/shop/GoldController.h"

namespace perks {

void AddGoldPerk::Impact(engine::GameObject& hero) const {
  if (auto* gold = hero.GetComponent<shop::GoldController>()) gold->set_goldval(gold->goldval() + goldVal);
}

}  // namespace perks

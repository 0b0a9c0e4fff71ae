/*
 * Rejects expedition overrides below 0 after reading; one negative stat fails the whole set.
 */
#include "src/core/data/MobConfigExpedition.h"

#include "engine/DataAssets.h"

namespace modes {

void MobConfigExpedition::AfterRead(const engine::DataReader& reader) const {
  if (health < 0 || addHealth < 0 || damage < 0 || addDamage < 0) reader.Fail("an override is not negative");
}

}  // namespace modes

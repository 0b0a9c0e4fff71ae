#include "src/core/data/stored/MobsConfigsList.h"

#include "engine/DataAssets.h"

namespace core {

namespace {

modes::MobConfigExpedition ReadMobConfigExpedition(const engine::DataReader& reader) {
  modes::MobConfigExpedition c;
  c.health = reader.Optional("health", 0);
  c.addHealth = reader.Optional("addHealth", 0);
  c.damage = reader.Optional("damage", 0);
  c.addDamage = reader.Optional("addDamage", 0);
  if (c.health < 0 || c.addHealth < 0 || c.damage < 0 || c.addDamage < 0) reader.Fail("an override is not negative");
  return c;
}

}  // namespace

MobConfig MobConfig::FromData(const engine::DataReader& reader) {
  return MobConfig{reader.Required<std::string>("mob"), ReadMobConfigExpedition(reader.Child("config"))};
}

const MobsConfigsList& MobsConfigsList::Get() {
  return engine::DataAssets::Load<MobsConfigsList>("mobs/MobsConfigsList.json");
}

MobsConfigsList MobsConfigsList::FromData(const engine::DataReader& reader) {
  return MobsConfigsList{reader.List<MobConfig>("configs")};
}

}  // namespace core

/*
 * Reads the card family from data. ReadFields takes the fields common to all cards, then calls the
 * virtual ReadOwnFields, through which each derived card reads its own. Effects and skills are
 * authored as names and turned into pointers to shared descriptions while reading, so a card does
 * not own what it points to.
 */
#include "src/core/data/Card.h"

#include "src/core/data/BossCard.h"
#include "src/core/data/DataRef.h"
#include "src/core/data/EnumNames.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/ItemCard.h"
#include "src/core/data/ItemEffectCard.h"
#include "src/core/data/MobCard.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/data/SpellCard.h"
#include "src/core/data/StartPerkCard.h"

namespace core {

namespace {
// Looks the named effect up among the loaded game effects. The result can be null, and each caller
// decides whether that is acceptable.
const effects::GameEffect* ReadCardEffect(const engine::DataReader& reader, std::string_view field) {
  return ReadRef<effects::GameEffect>(reader, field,
                                      [](const std::string& name) { return effects::GameEffects::Get().Find(name); });
}
}  // namespace

void Card::ReadFields(const engine::DataReader& reader) {
  // Both tables follow the order of their enum's values: "known" stands at index 2, the value of
  // CardState::known. Keep them in step when adding a value.
  static constexpr std::array<std::string_view, 2> kRarityNames{"regular", "rare"};
  static constexpr std::array<std::string_view, 3> kCardStateNames{"close", "open", "known"};
  name = reader.Required<std::string>("name");
  // Without the field the member's default stays: regular here, close for the card state.
  if (reader.Has("rarity")) rarity = ReadEnumByName<Rarity>(reader.Child("rarity"), kRarityNames);
  if (reader.Has("cardState")) cardState = ReadEnumByName<CardState>(reader.Child("cardState"), kCardStateNames);
  icon = reader.Optional<std::string>("icon", "");
  cardName = reader.Required<std::string>("cardName");
  casrdDescription = reader.Optional<std::string>("casrdDescription", "");
  cardAdditionalDescription = reader.Optional<std::string>("cardAdditionalDescription", "");
  // Comes last, so a derived card can already rely on the base fields.
  ReadOwnFields(reader);
}

// Empty rather than pure, because a plain Card is itself a class that data may name.
void Card::ReadOwnFields(const engine::DataReader&) {}

void BossCard::ReadOwnFields(const engine::DataReader& reader) {
  bossObject = reader.Required<std::string>("bossObject");
  bossName = reader.Required<std::string>("bossName");
}

void MobCard::ReadOwnFields(const engine::DataReader& reader) {
  mobObject = reader.Required<std::string>("mobObject");
  sameObjects = reader.Optional("sameObjects", std::vector<std::string>{});
}

void ItemCard::ReadOwnFields(const engine::DataReader& reader) {
  itemGo = reader.Optional<std::string>("itemGo", "");
  // Both effects may stay null on an item card, so users of the card must check them.
  itemEffect = ReadCardEffect(reader, "itemEffect");
  addInventoryEffect = ReadCardEffect(reader, "addInventoryEffect");
}

void ItemEffectCard::ReadOwnFields(const engine::DataReader& reader) {
  itemEffect = ReadCardEffect(reader, "itemEffect");
  // Unlike an item card, this one has no use without its effect, so null fails the reading.
  if (!itemEffect) reader.Fail("itemEffect", "an item effect card names its effect");
}

void SpellCard::ReadOwnFields(const engine::DataReader& reader) {
  // The same lookup by name as for effects, but among the skill descriptions.
  spell = ReadRef<skills::SkillDescription>(
      reader, "spell", [](const std::string& name) { return skills::SkillDescriptions::Get().Find(name); });
  if (!spell) reader.Fail("spell", "a spell card names its skill");
}

void StartPerkCard::ReadOwnFields(const engine::DataReader& reader) {
  startPerk = reader.Required<std::string>("startPerk");
}

}  // namespace core

/*
 * Loads the six atlas databases, each from its own file, through one reader. For each entry
 * FromData creates a card of the named class, lets it read its fields and stores it. An unknown
 * class costs only that entry, which is logged and left out.
 */
#include "src/core/data/CardsDataBase.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/ItemCard.h"
#include "src/core/data/ItemEffectCard.h"
#include "src/core/data/MobCard.h"
#include "src/core/data/SpellCard.h"
#include "src/core/data/StartPerkCard.h"

namespace core {

namespace {
// Exact, case-sensitive names. A new card class needs a line here, or its entries are dropped as
// unknown. The shared pointer is made from the concrete type and then converted to Card.
std::shared_ptr<Card> MakeCardOfClass(std::string_view className) {
  if (className == "Card") return std::make_shared<Card>();
  if (className == "BossCard") return std::make_shared<BossCard>();
  if (className == "ItemCard") return std::make_shared<ItemCard>();
  if (className == "ItemEffectCard") return std::make_shared<ItemEffectCard>();
  if (className == "MobCard") return std::make_shared<MobCard>();
  if (className == "SpellCard") return std::make_shared<SpellCard>();
  if (className == "StartPerkCard") return std::make_shared<StartPerkCard>();
  return nullptr;
}
}  // namespace

const CardsDataBase& CardsDataBase::Mobs() { return engine::DataAssets::Load<CardsDataBase>("atlas/MobCards.json"); }
const CardsDataBase& CardsDataBase::StartPerks() {
  return engine::DataAssets::Load<CardsDataBase>("atlas/StartPerkCards.json");
}
const CardsDataBase& CardsDataBase::Items() { return engine::DataAssets::Load<CardsDataBase>("atlas/ItemCards.json"); }
const CardsDataBase& CardsDataBase::Spells() { return engine::DataAssets::Load<CardsDataBase>("atlas/SpellCards.json"); }
const CardsDataBase& CardsDataBase::Bosses() { return engine::DataAssets::Load<CardsDataBase>("atlas/BossCards.json"); }
const CardsDataBase& CardsDataBase::PassiveSpells() {
  return engine::DataAssets::Load<CardsDataBase>("atlas/PassiveSpellCards.json");
}

// Cards keep the file's order, but a skipped entry leaves no gap: if the second of three is
// unknown, cards[1] holds the third. Don't use positions in the file as indexes into cards.
CardsDataBase CardsDataBase::FromData(const engine::DataReader& reader) {
  CardsDataBase db;
  const engine::DataReader list = reader.Child("cards");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    const std::string className = entry.Required<std::string>("class");
    std::shared_ptr<Card> card = MakeCardOfClass(className);
    // One bad entry must not take the whole atlas down with it.
    if (!card) {
      // The message carries file, path and class name, since the log is the only trace of a
      // dropped entry.
      engine::Log::Error(entry.file() + ": " + entry.path() + ": \"" + className + "\" is not a card class; the entry is left out");
      continue;
    }
    // Only an unknown class is skipped; a failure inside the fields is left to the reader.
    card->ReadFields(entry);
    // Stored as a pointer to const, so the card is filled before this point and read-only to users
    // of the database.
    db.cards.push_back(std::move(card));
  }
  return db;
}

}  // namespace core

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/items/Reward.h"
#include "src/shop/SpecialOfferType.h"

namespace offers {

// One pack of a timed pack offer: free, or sold at its store tier.
struct OfferPack {
  bool isFree = false;
  shop::SpecialOfferType price = shop::SpecialOfferType::special_offer_1;
  std::vector<items::Reward> rewards;
};

// A timed offer of packs as authored: how many days it lives from its first activation, its bar
// icon, the packs in order, and the tier of all packs at once where the offer sells them together.
struct OfferPacksConfig {
  int durationDays = 0;
  std::string buttonIcon;
  std::optional<shop::SpecialOfferType> allPacksPrice;
  std::vector<OfferPack> offers;
};

// Reads an authored pack offer. The packs grant gold, crystals, ingots and chests only: any other
// reward is refused here, logged, so that a pack never shows what it cannot give; a pack with a
// price that is no store tier is left out, logged. A document that is no object gives no packs.
OfferPacksConfig ReadOfferPacks(const engine::Json& document, std::string_view who);
// The same from a file under data/; a missing or malformed file gives no packs, logged.
OfferPacksConfig LoadOfferPacks(std::string_view relativePath);

// The end of an offer that started at start and lives durationDays; has it passed at now?
bool IsOfferExpired(engine::DateTime start, int durationDays, engine::DateTime now);
// A stored flag: true only for the integer 1.
bool StoredFlag(const engine::Json& record, const char* key);

// A pack offer's record stored under key, with its start time and its shown flag read.
struct StoredPackOffer {
  engine::Json record;
  engine::DateTime startTime;
  bool isShowed = false;
};
// Nothing when no record with a start time is stored; a stored record without one is logged (as
// who's), and the offer starts anew.
std::optional<StoredPackOffer> LoadStoredPackOffer(const char* key, std::string_view who);

}  // namespace offers

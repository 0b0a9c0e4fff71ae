// The stored form of the daily deals: one object per slot, its flags present only when set.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/heroes/HeroesController.h"
#include "src/offers/DailyOffersController.h"

namespace offers {
namespace {
using nlohmann::ordered_json;

// The logged slot number counts from 0, like the index in offers_.
void LogBad(int slot, const std::string& what) {
  engine::Log::Error("DailyOffersController: stored deal " + std::to_string(slot) + " " + what);
}

// A wrong type reads as the default, logged.
int ReadInt(const ordered_json& entry, const char* key, int slot) {
  // A missing key gives 0 without a log line; LoadOffers decides whether its absence is worth
  // reporting. The test must come first, since reading an absent key of a const object is
  // undefined.
  if (!entry.contains(key)) return 0;
  // Text such as "3" and a fraction such as 3.0 both fail this test and read as 0.
  if (entry[key].is_number_integer()) return entry[key].get<int>();
  LogBad(slot, std::string("has a ") + entry[key].type_name() + " \"" + key + "\"; read as 0");
  return 0;
}
}  // namespace

// The position in the array is the slot number, so empty slots are written too. One copy of item
// 12 for 300 gold becomes {"count":1,"isGold":1,"cost":300,"itemID":12}.
std::string DailyOffersController::OffersJson() const {
  ordered_json document = ordered_json::array();
  for (const OfferInfo& offer : offers_) {
    ordered_json entry = ordered_json::object();
    // A slot with no reward is written as taken whatever its flag says, which lets LoadOffers tell
    // it from a damaged entry.
    if (!offer.item && offer.heroName.empty()) {
      entry["isBuyed"] = 1;
      document.push_back(entry);
      continue;
    }
    entry["count"] = offer.count;
    if (offer.isBuyed) entry["isBuyed"] = 1;
    if (offer.isAds) entry["isADS"] = 1;
    if (offer.isFree) entry["isFree"] = 1;
    if (offer.isCrystals) {
      entry["isCrystals"] = 1;
      entry["cost"] = offer.cost;
    }
    if (offer.isGold) {
      entry["isGold"] = 1;
      entry["cost"] = offer.cost;
    }
    if (offer.item) entry["itemID"] = offer.item->ID;
    else entry["hero"] = offer.heroName;
    document.push_back(entry);
  }
  return document.dump();
}

// Writes the deals alone; ApplyOffer puts the same text into its own batch, together with the
// reward.
void DailyOffersController::SaveOffers() const { backend::NetworkPrefs::SetString(kDealsKey, OffersJson()); }

void DailyOffersController::LoadOffers(const std::string& stored) {
  offers_.assign(kSlotsCount, OfferInfo{});
  // Slots start as taken, so one that is skipped below stays closed instead of becoming an empty
  // deal that can be clicked.
  for (OfferInfo& empty : offers_) empty.isBuyed = true;
  // With exceptions turned off, broken text yields a discarded value, which the array test below
  // rejects.
  const ordered_json document = ordered_json::parse(stored, nullptr, false);
  if (!document.is_array()) {
    engine::Log::Error(std::string("DailyOffersController: \"") + kDealsKey + "\" is no list; no deals until the next refresh");
    return;
  }
  if (document.size() != kSlotsCount) {
    engine::Log::Error(std::string("DailyOffersController: \"") + kDealsKey + "\" holds " +
                       std::to_string(document.size()) + " deals, not 6; the first ones are read");
  }
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // A document with 4 entries leaves slots 4 and 5 taken; entries past the sixth are ignored.
  for (int slot = 0; slot < kSlotsCount && slot < static_cast<int>(document.size()); ++slot) {
    const ordered_json& entry = document[static_cast<std::size_t>(slot)];
    if (!entry.is_object()) {
      LogBad(slot, "is no object; dropped");
      continue;
    }
    OfferInfo offer;
    // Flags count by presence, not by value: "isFree":0 would still mean free, so a writer has to
    // leave the key out.
    offer.isBuyed = entry.contains("isBuyed");
    offer.isAds = entry.contains("isADS");
    offer.isFree = entry.contains("isFree");
    offer.isCrystals = entry.contains("isCrystals");
    offer.isGold = entry.contains("isGold");
    offer.count = ReadInt(entry, "count", slot);
    offer.cost = ReadInt(entry, "cost", slot);
    // Taken entries are exempt because an empty slot is stored with no count.
    if (!offer.isBuyed && !entry.contains("count")) LogBad(slot, "has no \"count\"; read as 0");
    if ((offer.isGold || offer.isCrystals) && !entry.contains("cost")) LogBad(slot, "has no \"cost\"; read as 0");
    if (entry.contains("itemID")) {
      offer.item = entry["itemID"].is_number_integer() ? Catalogue().GetByID(entry["itemID"].get<int>()) : nullptr;
      if (!offer.item) {
        LogBad(slot, "names no known item (" + entry["itemID"].dump() + "); dropped");
        continue;
      }
    } else if (entry.contains("hero")) {
      offer.heroName = entry["hero"].is_string() ? entry["hero"].get<std::string>() : std::string();
      if (!roster || !roster->GetHeroConfig(offer.heroName)) {
        LogBad(slot, "names no known hero (" + entry["hero"].dump() + "); dropped");
        continue;
      }
    } else {
      // An empty slot is stored taken; anything else without a reward is damaged.
      if (!offer.isBuyed) LogBad(slot, "names neither an item nor a hero; dropped");
      continue;
    }
    // Reached only with a resolved item or a known hero. A dropped entry stays in the store until
    // the next save, which writes its slot as empty and taken.
    offers_[static_cast<std::size_t>(slot)] = std::move(offer);
  }
}

}  // namespace offers

#include "src/offers/HeroesSkinsOffersController.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"

namespace offers {

engine::DateTime HeroesSkinsOffersController::GetOffersStartTime() {
  const std::int64_t seconds = backend::NetworkPrefs::GetLong(kStartTimeKey);
  try {
    return engine::DateTime::FromUnixSeconds(seconds);
  } catch (const std::out_of_range&) {
    engine::Log::Error(std::string("Skin offers: the stored ") + kStartTimeKey + " " + std::to_string(seconds) +
                       " is no date; the offers count as drawn at the epoch");
    return engine::DateTime::UnixEpoch;
  }
}

}  // namespace offers

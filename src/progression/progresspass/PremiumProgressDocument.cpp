/*
 * Converts the premium pass state between stored JSON text and a struct. Read checks the shape of
 * the whole document before it copies a field, so a bad document yields the defaults and not a
 * half-filled state.
 */
#include "src/progression/progresspass/PremiumProgressDocument.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"

namespace progression {

PremiumProgressDocument PremiumProgressDocument::Read(const std::string& text) {
  PremiumProgressDocument doc;
  if (text.empty()) return doc;
  // The last argument turns exceptions off: malformed text gives a discarded value, which fails
  // the is_object check below.
  const engine::Json json = engine::Json::parse(text, nullptr, false);
  // One bad element rejects everything: a list of 3 and "4" reads as not premium even when
  // isPremium is 1.
  const bool listOk = json.is_object() && json.contains("collected_rewards") && json["collected_rewards"].is_array() &&
                      std::all_of(json["collected_rewards"].begin(), json["collected_rewards"].end(),
                                  [](const engine::Json& id) { return id.is_number_integer(); });
  if (!listOk || !json.contains("isPremium") || !json["isPremium"].is_number_integer()) {
    engine::Log::Error(std::string("The premium progress pass document does not read; not premium: ") + text);
    return doc;
  }
  // Only 1 means premium; 0, 2 or -1 do not.
  doc.isPremium = json["isPremium"].get<int>() == 1;
  for (const engine::Json& id : json["collected_rewards"]) doc.collectedRewards.push_back(id.get<int>());
  return doc;
}

PremiumProgressDocument PremiumProgressDocument::Stored() { return Read(backend::NetworkPrefs::GetString(key)); }

std::string PremiumProgressDocument::Write() const {
  engine::Json json = engine::Json::object();
  json["isPremium"] = isPremium ? 1 : 0;
  json["collected_rewards"] = collectedRewards;
  return json.dump();
}

}  // namespace progression

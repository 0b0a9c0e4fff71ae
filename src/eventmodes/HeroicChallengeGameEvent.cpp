#include "src/eventmodes/HeroicChallengeGameEvent.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"
#include "src/events/GameEventsManager.h"

namespace eventmodes {

HeroicChallengeGameEvent* HeroicChallengeGameEvent::Get() { return engine::Singleton<HeroicChallengeGameEvent>::Get(); }

void HeroicChallengeGameEvent::Awake() { engine::Singleton<HeroicChallengeGameEvent>::Remembered() = this; }

const std::string& HeroicChallengeGameEvent::eventIcon() const { return core::GameModeLooks::Get().heroicChallenge.icon; }

std::string HeroicChallengeGameEvent::GetEventName() const { return engine::Localization::Translate(core::GameModeLooks::Get().heroicChallenge.name); }

bool HeroicChallengeGameEvent::IsUnlocked() const { return backend::NetworkPrefs::GetInt("HeroicChallengeUnlocked") == 1; }

std::string HeroicChallengeGameEvent::GetOpenModeCondition() const { return engine::Localization::Translate("tkTooltipUnlockMode"); }

std::shared_ptr<HeroicChallengeGameEventData> HeroicChallengeGameEvent::AddEvent(const engine::Json& entry) {
  auto data = std::make_shared<HeroicChallengeGameEventData>();
  const auto date = [&](const char* key, engine::DateTime& into) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() && engine::DateTime::TryParseExact(found->get<std::string>(), "dd.MM.yyyy", into);
  };
  const auto number = entry.find("eventNumber");
  if (!entry.is_object() || number == entry.end() || !number->is_number_integer() || !date("statDate", data->startDate) ||
      !date("endDate", data->endDate) || !date("announcementDate", data->announcementDate)) {
    engine::Log::Error("a heroic challenge entry lacks its number or a \"dd.MM.yyyy\" date; skipped");
    return nullptr;
  }
  data->eventType = events::GameEventType::heroic_challenge;
  data->eventNumber = number->get<int>();
  data->eventName = "tkHeroicChallenge";
  const events::HeroicPassData pass = events::GameEventsManager::GetHeroicPassData(data->eventNumber);
  data->isSpecialTicketsOfferBought = pass.isSpecialTicketsOfferBought;
  data->isHeroicPassActive = pass.isHeroicPassActive;
  data->points = pass.points;
  data->freeRewardNumber = pass.freeRewardNumber;
  data->heroicPassRewardNumber = pass.heroicPassRewardNumber;
  data->isNewEvent = pass.isNewEvent;
  return data;
}

}  // namespace eventmodes

#include "src/eventmodes/HeroicChallengeGameEvent.h"

#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/GameModeLooks.h"

namespace eventmodes {

HeroicChallengeGameEvent* HeroicChallengeGameEvent::Get() { return engine::Singleton<HeroicChallengeGameEvent>::Get(); }

void HeroicChallengeGameEvent::Awake() { engine::Singleton<HeroicChallengeGameEvent>::Remembered() = this; }

const std::string& HeroicChallengeGameEvent::eventIcon() const { return core::GameModeLooks::Get().heroicChallenge.icon; }

std::string HeroicChallengeGameEvent::GetEventName() const { return engine::Localization::Translate(core::GameModeLooks::Get().heroicChallenge.name); }

}  // namespace eventmodes

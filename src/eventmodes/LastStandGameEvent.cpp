#include "src/eventmodes/LastStandGameEvent.h"

#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"

namespace eventmodes {

LastStandGameEvent* LastStandGameEvent::Get() { return engine::Singleton<LastStandGameEvent>::Get(); }

void LastStandGameEvent::Awake() { engine::Singleton<LastStandGameEvent>::Remembered() = this; }

bool LastStandGameEvent::IsUnlocked() const { return backend::NetworkPrefs::GetInt(kUnlockedKey, 0) == 1; }

const std::string& LastStandGameEvent::eventIcon() const { return core::GameModeLooks::Get().lastStand.icon; }

std::string LastStandGameEvent::GetEventName() const { return engine::Localization::Translate(core::GameModeLooks::Get().lastStand.name); }

}  // namespace eventmodes

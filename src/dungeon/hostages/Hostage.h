#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"

namespace dungeon {

// A character that begins in a cage; its release is the player's store integer "hostage_" + name.
class Hostage : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The authored guild level a hostage of that name needs (data/dungeon/HostageGuildLevels.json); 0 when unlisted.
  static std::int32_t GuildLevelNeed(const std::string& hostageName);
  // Whether the local player has freed the hostage of that name.
  static bool IsReleased(const std::string& hostageName);

  engine::Signal<> onHostageInit;

  // Authored: the object whose name is the hostage's name.
  void set_hostage(engine::GameObject* named) { hostage_ = named; }

  void Awake() override;
  void OnEnable() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  std::string GetName() const;
  bool IsGuildLevelOk() const;
  bool IsGuildLevelOk(std::int32_t guildLevel) const { return guildLevel >= guildLvlNeed_; }
  bool IsReleased() const;
  // Hides a released hostage or one the player may not meet yet; otherwise shows and sets it up.
  void InitHostage();
  void Release(float delay);

 private:
  engine::Routine ReleaseRoutine(float delay);
  engine::Ref<engine::GameObject> hostage_;  // its name is the hostage's name
  std::int32_t guildLvlNeed_ = 0;
  bool isReleasing_ = false;
  std::string prefix_ = "hostage_";
};

}  // namespace dungeon

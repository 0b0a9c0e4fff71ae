#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
}
namespace player {
class PlayerParams;
}
namespace realtime {
struct RoomPlayer;
}
namespace dungeon {
struct DungeonCreateEventArgs;
}

namespace bots {

class Bot;
struct BotBehaviorConfig;
struct BotConfig;
struct BotHeroConfig;

// Fills a party of fewer than three players with bot heroes. A bot goes with the party from level to
// level: its room properties outlive the scene, and the next level's controller makes it again from
// them. Only the master creates and destroys bots; every client keeps the list of live bots for the
// lookups other subsystems tell bot heroes apart with.
class BotsController : public engine::Component {
 public:
  static constexpr const char* kBotTemplate = "BotHero";
  static constexpr const char* kLastIdKey = "bot_id";
  // Ids stay two-digit so that "p" + id + number keys of live bots never coincide.
  static constexpr int kFirstId = 10;
  static constexpr int kLastId = 99;
  static constexpr float kFirstBotDelay = 1.0f;
  static constexpr float kSlowPass = 10.0f;
  static constexpr float kMasterPass = 1.0f;
  static constexpr float kMinSpawnTime = 60.0f;
  static constexpr float kMaxSpawnTime = 120.0f;
  static constexpr float kPairSpawnTime = 300.0f;
  static constexpr float kStrongChance = 0.2f;
  static constexpr int kPartySize = 3;

  // Bot heroes join runs only while set (the bots A/B test); false until set.
  static bool isBotsEnable();
  static void SetBotsEnable(bool enable);
  static const std::vector<Bot*>& GetAllBots();
  static bool IsBot(const engine::GameObject* go);
  static Bot* GetBot(const engine::GameObject* go);
  // Of the current world; nullptr when there is none such.
  static const BotConfig* GetBotConfig(int number);
  static const BotBehaviorConfig* GetBotBehaviorConfig(int number);
  static int behaviorsCount();
  // "bot_id" of the room; 0 outside a room or before the first bot.
  static int GetBotLastID();
  static void ApplyStats(const BotHeroConfig& config, player::PlayerParams& params);
  // Weighted draws: the first entry whose weight exceeds what is left of a draw in [0, sum].
  static int GetBotConfigID(const std::vector<BotConfig>& configs);
  static std::string GetSkinName(const std::vector<std::pair<std::string, float>>& skins);
  // Bosses (or jinns) of the behaviour whose level is below level, as bytes; none at level 1.
  static std::vector<std::uint8_t> GetPassedBosses(int level, int behavior);
  static std::vector<std::uint8_t> GetPassedJinns(int level, int behavior);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Master, bots enabled, not in a party: one bot of that start level.
  void CreateBot(std::uint8_t startLevel);
  // Master, bots enabled, not in a party: the bots the party had in its last scene come back as
  // their room properties keep them (name, level, perks, lives), as many as the party has room
  // for; how many came.
  int BringPartyBots();
  // A name no live bot carries; "Bot " + id when every name is taken.
  std::string GetBotName(int id) const;
  engine::Vector3 GetSpawnPoint(int level) const;

 private:
  static bool CanHaveBots();
  static int NextBotId();
  engine::Routine SpawnBots();
  engine::Routine DestroyBotRoutine(engine::Ref<engine::GameObject> bot);
  // The model template of the configuration's skin; an unknown skin name gives way to the hero's
  // first skin (logged), and skinName follows.
  static std::string ModelOf(const BotConfig& config, std::string& skinName);
  // The networked bot object of a bot whose room properties are written.
  void SpawnBot(int id, const BotConfig& config, const BotHeroConfig& hero, const std::string& model, std::uint8_t level,
                engine::Vector3 spawn);
  void SetupBot(engine::GameObject& go, const BotHeroConfig& config);
  void OnBotCreate(Bot* const& bot);
  void OnBotDespawned(Bot* const& bot);
  void OnBotDestroy(Bot* const& bot);
  void OnMasterChanged(const realtime::RoomPlayer& master);
  void OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args);
  void OnCreateBotCheat();
  void OnLookAfterBotCheat();
  void OnBossdestroyCheat();

  int curBotNumber_ = 0;
  core::Subscriptions subs_;
};

}  // namespace bots

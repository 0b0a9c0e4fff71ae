/*
 * Runs the bots of a dungeon scene: the master decides when one is due, draws its configuration,
 * writes its room properties and instantiates it, while each client keeps a list of the bots
 * present. The list and the configuration texts sit in client-wide state, so the static lookups
 * work without a controller at hand; the texts stay from scene to scene, but the list is emptied
 * with each. Control starts in Awake, which loads and subscribes, and goes on in the SpawnBots
 * coroutine. Bots enter and leave the list through events, not through the code that spawns them.
 */
#include "src/bots/BotsController.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/bots/Bot.h"
#include "src/bots/BotBehaviorConfig.h"
#include "src/bots/BotConfig.h"
#include "src/bots/BotConfigsReader.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotRoomProperties.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/CameraController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/WorldsData.h"
#include "src/player/roster/HeroesConfigs.h"
#include "engine/Singleton.h"
#include "engine/World.h"

namespace bots {

namespace {
// Outlives the scenes: the texts are read by the first controller of the client.
struct BotsState {
  bool isBotsEnable = false;
  bool read = false;
  std::vector<Bot*> bots;
  // Keyed by world number. A bot's configID property is an index into its world's list, so the
  // order of the texts must be the same for each client in the room.
  std::map<int, std::vector<BotConfig>> configs;
  std::vector<BotBehaviorConfig> behaviors;
  std::vector<std::string> names;
};

BotsState& State() { return engine::ClientStatic<BotsState>(); }

using P = BotPhotonProperty;

void Put(engine::ValueDict& batch, int id, P property, engine::Value value) {
  batch.emplace_back(engine::Value(Bot::PropertyKey(id, property)), std::move(value));
}

// A property the room keeps of bot id; none when absent or of another type.
template <class T>
std::optional<T> Kept(int id, P property) {
  const engine::Value* value = BotRoomProperties::Find(Bot::PropertyKey(id, property));
  const T* typed = value ? value->as<T>() : nullptr;
  return typed ? std::optional<T>(*typed) : std::nullopt;
}

float NewSpawnTime() { return engine::Random::Range(BotsController::kMinSpawnTime, BotsController::kMaxSpawnTime); }
}  // namespace

bool BotsController::isBotsEnable() { return State().isBotsEnable; }

void BotsController::SetBotsEnable(bool enable) { State().isBotsEnable = enable; }

const std::vector<Bot*>& BotsController::GetAllBots() { return State().bots; }

Bot* BotsController::GetBot(const engine::GameObject* go) {
  if (!go) return nullptr;
  for (Bot* bot : GetAllBots()) {
    if (&bot->gameObject() == go) return bot;
  }
  return nullptr;
}

bool BotsController::IsBot(const engine::GameObject* go) { return GetBot(go) != nullptr; }

// Gives null for a world without configurations or a number out of range. The pointer goes into
// the client-wide state, which is filled once, so it can be kept across scenes.
const BotConfig* BotsController::GetBotConfig(int number) {
  const auto world = State().configs.find(core::WorldsData::GetCurrentWorldNumber());
  if (world == State().configs.end() || number < 0 || number >= static_cast<int>(world->second.size())) return nullptr;
  return &world->second[static_cast<std::size_t>(number)];
}

const BotBehaviorConfig* BotsController::GetBotBehaviorConfig(int number) {
  const std::vector<BotBehaviorConfig>& behaviors = State().behaviors;
  if (number < 0 || number >= static_cast<int>(behaviors.size())) return nullptr;
  return &behaviors[static_cast<std::size_t>(number)];
}

int BotsController::behaviorsCount() { return static_cast<int>(State().behaviors.size()); }

// Gives 0 while no bot has been made in this room; NextBotId clamps that to just before the first
// id.
int BotsController::GetBotLastID() {
  const engine::Value* value = BotRoomProperties::Find(kLastIdKey);
  const std::int32_t* id = value ? value->as<std::int32_t>() : nullptr;
  return id ? *id : 0;
}

// Zero in a configuration field means "leave this stat alone". A changed base value needs
// UpdateFullVal after it, and baseCastSpeed replaces the cast speed where the other fields add to
// or multiply a stat. For the cast speed modifier the last argument tells the two apart: false for
// an amount, true for a factor.
void BotsController::ApplyStats(const BotHeroConfig& c, player::PlayerParams& params) {
  if (c.baseHpAdd != 0) {
    params.maxHp.baseValue += c.baseHpAdd;
    params.maxHp.UpdateFullVal();
  }
  if (c.maxHpAdd != 0) params.maxHp.AddAdditiveValue(c.maxHpAdd);
  if (c.speedAdd != 0) params.speed.AddAdditiveValue(c.speedAdd);
  if (c.rotationSpeedAdd != 0) params.AddRotatonSpeedModifier(c.rotationSpeedAdd, false);
  if (c.baseAttack != 0) {
    params.skillPower.baseValue += c.baseAttack;
    params.skillPower.UpdateFullVal();
  }
  if (c.skillPowerAdd != 0) params.skillPower.AddAdditiveValue(c.skillPowerAdd);
  if (c.resistAdd != 0) params.resist.AddAdditiveValue(c.resistAdd);
  if (c.critChanceAdd != 0) params.critChance.AddAdditiveValue(c.critChanceAdd);
  if (c.critDamageAdd != 0) params.AddCritDamageModifier(c.critDamageAdd, false);
  if (c.baseCastSpeed != 0) params.SetCastSpeed(c.baseCastSpeed);
  if (c.castSpeedAdd != 0) params.AddCastSpeedModifier(c.castSpeedAdd, false);
  if (c.maxHpMult != 0) params.maxHp.AddMultValue(c.maxHpMult);
  if (c.speedMult != 0) params.speed.AddMultValue(c.speedMult);
  if (c.skillPowerMult != 0) params.skillPower.AddMultValue(c.skillPowerMult);
  if (c.resistMult != 0) params.resist.AddMultValue(c.resistMult);
  if (c.critChanceMult != 0) params.critChance.AddMultValue(c.critChanceMult);
  if (c.castSpeedMult != 0) params.AddCastSpeedModifier(c.castSpeedMult, true);
}

// A weighted draw: each chance is taken off the drawn number until one is larger than what is
// left. With chances 50, 30 and 20 and a draw of 60, the first leaves 10 and the second, 30, is
// larger, so the answer is 1. The chances need not add up to 100, and one of zero is not picked in
// the loop. A draw equal to the sum falls through to 0, as does an empty list, so callers check
// for that first.
int BotsController::GetBotConfigID(const std::vector<BotConfig>& configs) {
  float sum = 0;
  for (const BotConfig& config : configs) sum += config.chance;
  float rest = engine::Random::Range(0.0f, sum);
  for (std::size_t i = 0; i < configs.size(); ++i) {
    if (configs[i].chance > rest) return static_cast<int>(i);
    rest -= configs[i].chance;
  }
  return 0;
}

// The same weighted draw as GetBotConfigID, but it gives the name itself: the first skin when the
// draw falls through, an empty text when there are no skins.
std::string BotsController::GetSkinName(const std::vector<std::pair<std::string, float>>& skins) {
  if (skins.empty()) return {};
  float sum = 0;
  for (const auto& skin : skins) sum += skin.second;
  float rest = engine::Random::Range(0.0f, sum);
  for (const auto& [name, chance] : skins) {
    if (chance > rest) return name;
    rest -= chance;
  }
  return skins.front().first;
}

// A bot that starts at a higher level is taken to have beaten the bosses meant for lower ones.
// Starting at 5, bosses with hero levels 2 and 4 count as passed and one with level 5 does not.
std::vector<std::uint8_t> BotsController::GetPassedBosses(int level, int behavior) {
  std::vector<std::uint8_t> passed;
  const BotBehaviorConfig* config = GetBotBehaviorConfig(behavior);
  if (level == 1 || !config) return passed;
  for (const BotBossesConfig& boss : config->botBosses) {
    if (boss.heroLevel < level) passed.push_back(static_cast<std::uint8_t>(boss.bossNumber));
  }
  return passed;
}

// The same rule for jinns: strictly below the start level, and none for level 1 or an unknown
// behaviour.
std::vector<std::uint8_t> BotsController::GetPassedJinns(int level, int behavior) {
  std::vector<std::uint8_t> passed;
  const BotBehaviorConfig* config = GetBotBehaviorConfig(behavior);
  if (level == 1 || !config) return passed;
  for (const BotJinnsConfig& jinn : config->botJinns) {
    if (jinn.heroLevel < level) passed.push_back(static_cast<std::uint8_t>(jinn.jinnNumber));
  }
  return passed;
}

// A player in a group gets no new bots even with the flag on. Without a group controller the flag
// alone decides.
bool BotsController::CanHaveBots() {
  if (!State().isBotsEnable) return false;
  const net::PlayersGroupController* group = engine::Singleton<net::PlayersGroupController>::Get();
  return !(group && group->isPlayerInGroup());
}

void BotsController::Awake() {
  BotsState& state = State();
  state.bots.clear();
  // Read before the frame's room messages: a joining client makes the master's bots from them
  // before this scene's objects start.
  if (!state.read) {
    // Set before loading, so the texts are read once per client even if they turn out empty.
    state.read = true;
    state.configs = BotConfigsReader::LoadConfigs();
    state.behaviors = BotConfigsReader::LoadBehaviors();
    state.names = BotConfigsReader::LoadNames();
  }
  // Every client keeps the list, whatever its own flag: a master with bots on shares them.
  subs_.Add<OnBotCreateEvent>(this, &BotsController::OnBotCreate);
  subs_.Add<OnBotDespawnedEvent>(this, &BotsController::OnBotDespawned);
  subs_.Add<net::MasterChangedEvent>(this, &BotsController::OnMasterChanged);
  subs_.Add<dungeon::DungeonCreateEvent>(this, &BotsController::OnDungeonCreate);
  // Tested once per scene: turning bots on later does not add the subscriptions below until the
  // next controller wakes.
  if (!CanHaveBots()) return;
  subs_.Add<devtools::OnBossdestroyCheatEvent>(this, &BotsController::OnBossdestroyCheat);
  subs_.Add<devtools::OnLookAfterBotCheatEvent>(this, &BotsController::OnLookAfterBotCheat);
  subs_.Add<OnBotDestroyEvent>(this, &BotsController::OnBotDestroy);
  subs_.Add<devtools::OnCreateBotCheatEvent>(this, &BotsController::OnCreateBotCheat);
}

void BotsController::Start() { StartCoroutine(SpawnBots()); }

// The lucky first bot comes a second into the scene, often before the level is built: it waits at
// the spawn point's first place, outside the level, until the build seats it with the hero.
void BotsController::OnDungeonCreate(dungeon::DungeonCreateEventArgs* const&) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  const engine::Vector3 spawn = GetSpawnPoint(1);
  for (Bot* bot : GetAllBots()) {
    if (auto* navigation = bot->GetComponent<engine::NavMeshAgent>()) {
      navigation->Warp(spawn);
    } else {
      bot->transform().set_position(spawn);
    }
  }
}

void BotsController::OnDestroy() {
  // The list holds plain pointers to objects of this scene, so it is emptied along with the
  // subscriptions.
  subs_.Clear();
  State().bots.clear();
}

engine::Routine BotsController::SpawnBots() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  float nextBotSpawnTime = NewSpawnTime();
  // A party that brought its bots keeps them and draws no lucky first one.
  const bool brought = BringPartyBots() > 0;
  // The lucky bot needs a lone master and comes in about half of such scenes.
  if (!brought && engine::Random::value() < 0.5f && client.isMasterClient() && client.playerCount() == 1) {
    const int randomLevel = engine::Random::Range(4, 10);
    co_await engine::WaitForSeconds{kFirstBotDelay};
    // CreateBot tests the master role again, since it may have passed to another client during the
    // wait.
    CreateBot(static_cast<std::uint8_t>(randomLevel));
  }
  co_await engine::WaitForSeconds{kSlowPass};
  float lastTime = engine::Time::time();
  float timePass = 0;
  for (;;) {
    const float now = engine::Time::time();
    const std::size_t alive = GetAllBots().size();
    if (client.isMasterClient()) {
      const int players = client.playerCount();
      // A lone player can have two bots: the count may be 0 or 1 before a new one is made. The
      // time is gathered pass by pass and compared with a limit drawn anew after each bot.
      if (players == 1 && alive <= 1) {
        timePass += now - lastTime;
        if (nextBotSpawnTime <= timePass) {
          CreateBot(1);
          nextBotSpawnTime = NewSpawnTime();
          timePass = 0;
        }
      } else if (players == 2 && alive == 0) {
        // Two players get one bot, after a fixed time. Time already gathered while alone is kept
        // when the second player joins before any bot exists, so this bot may come sooner.
        timePass += now - lastTime;
        if (timePass >= kPairSpawnTime) {
          CreateBot(1);
          timePass = 0;
        }
      } else if (timePass > 0) {
        // With the party full or enough bots present, the gathered time is dropped, so a later
        // vacancy waits a whole new period.
        nextBotSpawnTime = NewSpawnTime();
        timePass = 0;
      }
    }
    lastTime = now;
    co_await engine::WaitForSeconds{client.isMasterClient() ? kMasterPass : kSlowPass};
    // A pass spent as another client's follower is not counted.
    if (!client.isMasterClient()) lastTime = engine::Time::time();
  }
}

int BotsController::NextBotId() {
  constexpr int kRange = kLastId - kFirstId + 1;
  // Counting starts after the last id given out, so an id freed a moment ago is tried late. With
  // none given yet, the clamp makes kFirstId the first try; after kLastId the remainder is 0 and
  // it wraps to kFirstId.
  const int start = std::clamp(GetBotLastID(), kFirstId - 1, kLastId);
  for (int step = 1; step <= kRange; ++step) {
    const int id = kFirstId + (start + step - kFirstId) % kRange;
    const bool taken = std::any_of(GetAllBots().begin(), GetAllBots().end(), [id](const Bot* bot) { return bot->id() == id; });
    if (!taken) return id;
  }
  // Zero means that each id belongs to a live bot.
  return 0;
}

// Picks among the names no present bot bears. When they have run out, the id makes the name, such
// as "Bot 7".
std::string BotsController::GetBotName(int id) const {
  std::vector<const std::string*> free;
  for (const std::string& name : State().names) {
    const bool taken = std::any_of(GetAllBots().begin(), GetAllBots().end(), [&](const Bot* bot) { return bot->GetName() == name; });
    if (!taken) free.push_back(&name);
  }
  if (free.empty()) return "Bot " + std::to_string(id);
  return *free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Levels above 1 start at the spawner area of that level. Level 1, or a level without such an
// area, uses the tagged spawn point, and the origin if the scene has none.
engine::Vector3 BotsController::GetSpawnPoint(int level) const {
  if (level != 1) {
    if (const mobs::MobSpawnerArea* area = mobs::MobSpawnerArea::GetConstSpawnAreaByLevel(level)) return area->transform().position();
  }
  const engine::GameObject* spawn = engine::GameObject::FindWithTag("SpawnPoint");
  return spawn ? spawn->transform().position() : engine::Vector3(0);
}

// skinName goes in and out: an unknown skin is replaced by the hero's first one, so the caller
// must store the name after this call, not before. The result is empty when no skin could be
// found, unless the override below applies.
std::string BotsController::ModelOf(const BotConfig& config, std::string& skinName) {
  std::string model;
  if (const heroes::HeroesController* heroes = heroes::HeroesController::Get()) {
    const player::HeroSkinConfig* skin = heroes->GetHeroAndSkinConfigByName(skinName).second;
    if (!skin) {
      const player::HeroConfig* heroConfig = heroes->heroConfigs().GetHeroConfig(config.heroName);
      engine::Log::Error("Bot configuration of " + config.heroName + ": no skin \"" + skinName + "\", the first is taken");
      if (heroConfig) {
        skinName = heroConfig->skins.front().skinName;
        skin = &heroConfig->skins.front();
      }
    }
    if (skin) model = skin->skin;
  }
  // For this one hero a model named in the configuration wins over that of the skin.
  if (config.heroName == "tkMage" && !config.heroModel.empty()) model = config.heroModel;
  return model;
}

void BotsController::CreateBot(std::uint8_t startLevel) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!CanHaveBots() || !client.isMasterClient()) return;
  const auto world = State().configs.find(core::WorldsData::GetCurrentWorldNumber());
  // The draws below need at least one configuration and one behaviour, so a world lacking either
  // gets no bot.
  if (world == State().configs.end() || world->second.empty() || State().behaviors.empty()) return;
  const int configId = GetBotConfigID(world->second);
  const BotConfig& config = world->second[static_cast<std::size_t>(configId)];
  int behavior = engine::Random::Range(0, behaviorsCount());
  const bool isStrong = engine::Random::value() < kStrongChance;
  // A strong bot is given the last behaviour in the list, which an ordinary one may also draw; the
  // order of the behaviours therefore matters.
  if (isStrong) behavior = behaviorsCount() - 1;
  const BotHeroConfig& hero = config.GetHeroConfig(isStrong);
  const engine::Vector3 spawn = GetSpawnPoint(startLevel);
  std::string skinName = GetSkinName(config.skins);
  const std::string model = ModelOf(config, skinName);
  const int id = NextBotId();
  // Leaving here is still harmless to the room: nothing has been written yet.
  if (id == 0) return;

  // Each value must be put with the type listed in BotPhotonProperty, hence the casts to a byte; a
  // reader asking for another type gets an empty value.
  engine::ValueDict batch;
  batch.emplace_back(engine::Value(kLastIdKey), engine::Value(static_cast<std::int32_t>(id)));
  Put(batch, id, P::isWithAds, engine::Value(engine::Random::value() < 0.5f));
  Put(batch, id, P::isStrong, engine::Value(isStrong));
  Put(batch, id, P::configID, engine::Value(static_cast<std::uint8_t>(configId)));
  Put(batch, id, P::behaviorID, engine::Value(static_cast<std::uint8_t>(behavior)));
  Put(batch, id, P::skinName, engine::Value(skinName));
  Put(batch, id, P::botName, engine::Value(GetBotName(id)));
  Put(batch, id, P::level, engine::Value(startLevel));
  Put(batch, id, P::lifes, engine::Value(static_cast<std::uint8_t>(1)));
  Put(batch, id, P::powerLevel, engine::Value(static_cast<std::uint8_t>(hero.heroPower)));
  Put(batch, id, P::perk1Level, engine::Value(static_cast<std::uint8_t>(hero.perk1Level)));
  Put(batch, id, P::perk2Level, engine::Value(static_cast<std::uint8_t>(hero.perk2Level)));
  Put(batch, id, P::passedBosses, engine::Value(GetPassedBosses(startLevel, behavior)));
  Put(batch, id, P::passedJinns, engine::Value(GetPassedJinns(startLevel, behavior)));
  Put(batch, id, P::isGirlVisited, engine::Value(startLevel > 1));
  Put(batch, id, P::bossNumber, engine::Value(static_cast<std::uint8_t>(0)));
  // The properties go out before the object is made, because the new bot reads them as it is
  // created, and as one batch, so no client sees half a bot.
  BotRoomProperties::Set(batch);
  SpawnBot(id, config, hero, model, startLevel, spawn);
}

// Respawns bots whose properties the room still holds, under their old ids and without writing the
// properties again. It gives the number made, which SpawnBots uses to skip the lucky first bot.
int BotsController::BringPartyBots() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!CanHaveBots() || !client.isMasterClient()) return 0;
  // As many as the party has room for: two with a lone player, one with two, none with three.
  const int room = std::max(0, kPartySize - client.playerCount());
  int brought = 0;
  for (int id = kFirstId; id <= kLastId && brought < room; ++id) {
    // A kept name marks an id as in use; one flagged destroy is passed over.
    if (!Kept<std::string>(id, P::botName) || Kept<bool>(id, P::destroy).value_or(false)) continue;
    const std::optional<std::uint8_t> configId = Kept<std::uint8_t>(id, P::configID);
    const BotConfig* config = configId ? GetBotConfig(*configId) : nullptr;
    if (!config) {
      engine::Log::Error("Bot " + std::to_string(id) + " of the party has no configuration here; it stays behind");
      continue;
    }
    std::string skinName = Kept<std::string>(id, P::skinName).value_or("");
    const std::string model = ModelOf(*config, skinName);
    // A bot keeps its level but starts at the spawn point of level 1, beside the heroes rather
    // than in the area for its level. A missing level counts as 1 and a missing isStrong as false.
    SpawnBot(id, *config, config->GetHeroConfig(Kept<bool>(id, P::isStrong).value_or(false)), model,
             Kept<std::uint8_t>(id, P::level).value_or(1), GetSpawnPoint(1));
    ++brought;
  }
  return brought;
}

void BotsController::SpawnBot(int id, const BotConfig& config, const BotHeroConfig& hero, const std::string& model,
                              std::uint8_t level, engine::Vector3 spawn) {
  // The values carry no names, so their order and types are a contract with the code that reads
  // them on creation; change both sides together.
  const engine::ValueArray data{engine::Value(model),
                                engine::Value(hero.heroHealth),
                                engine::Value(hero.heroDamage),
                                engine::Value(config.heroName),
                                engine::Value(static_cast<std::int32_t>(id)),
                                engine::Value(level)};
  engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(
      kBotTemplate, engine::Vector3(spawn.x, 0.25f, spawn.z), engine::Quaternion(1, 0, 0, 0), data);
  if (go) SetupBot(*go, hero);
}

// The order matters: base values first, then the configuration's changes, then the perks, then
// health filled to the maximum that results. Filling it earlier would leave the bot short of the
// health added afterwards. The stats are passed on to the other players last, when they are final.
void BotsController::SetupBot(engine::GameObject& go, const BotHeroConfig& config) {
  player::PlayerParams* params = go.GetComponent<player::PlayerParams>();
  if (!params) return;
  params->critChance.baseValue = config.heroCrit;
  params->critChance.UpdateFullVal();
  params->resist.baseValue = config.heroDefence;
  params->resist.UpdateFullVal();
  ApplyStats(config, *params);
  for (const auto& perk : config.perks) perk->Impact(go);
  if (player::PlayerHealth* health = go.GetComponent<player::PlayerHealth>()) {
    health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
  }
  params->UpdateStatsOnOtherPlayers();
}

void BotsController::OnBotCreate(Bot* const& bot) {
  std::vector<Bot*>& bots = State().bots;
  // A bot announced twice is listed once, which keeps the bot counts in SpawnBots right.
  if (std::find(bots.begin(), bots.end(), bot) == bots.end()) bots.push_back(bot);
}

void BotsController::OnBotDespawned(Bot* const& bot) { std::erase(State().bots, bot); }

void BotsController::OnBotDestroy(Bot* const& bot) {
  if (!realtime::RealtimeClient::Get().isMasterClient() || !bot) return;
  if (auto* skin = bot->GetComponent<player::HeroSkin>()) skin->DestroyBotSkin();
  // The object goes in as a Ref because it may vanish during the short wait; the routine then
  // finds null and does nothing.
  StartCoroutine(DestroyBotRoutine(engine::Ref<engine::GameObject>(bot->gameObject())));
}

engine::Routine BotsController::DestroyBotRoutine(engine::Ref<engine::GameObject> bot) {
  co_await engine::WaitForSeconds{0.1f};
  engine::GameObject* go = bot.get();
  realtime::NetworkView* view = go ? go->GetComponent<realtime::NetworkView>() : nullptr;
  if (view) realtime::RealtimeClient::Get().Destroy(*view);
}

void BotsController::OnMasterChanged(const realtime::RoomPlayer&) {
  // Comes first, so that the bots read the room's values below, not old pending writes of this
  // client.
  BotRoomProperties::ForgetWrites();
  // A copy, since a bot's reaction may change the list while it is being walked.
  const std::vector<Bot*> bots = GetAllBots();
  for (Bot* bot : bots) bot->OnMasterChanges();
}

void BotsController::OnCreateBotCheat() { CreateBot(1); }

void BotsController::OnLookAfterBotCheat() {
  const std::vector<Bot*>& bots = GetAllBots();
  if (bots.empty()) return;
  // Steps to the next bot and wraps round: with two bots the camera goes 1, 0, 1 from a start of
  // 0. The remainder also copes with a list that has shrunk since.
  curBotNumber_ = (curBotNumber_ + 1) % static_cast<int>(bots.size());
  if (hud::CameraController* camera = engine::FindObjectOfType<hud::CameraController>()) {
    camera->SetPlayer(&bots[static_cast<std::size_t>(curBotNumber_)]->gameObject());
  }
}

void BotsController::OnBossdestroyCheat() {
  const std::vector<Bot*>& bots = GetAllBots();
  if (bots.empty()) return;
  Bot* bot = bots.front();
  // The lives are set to zero before the deadly blow, so the bot has none left when it dies.
  bot->SetPhotonProperty<std::uint8_t>(P::lifes, 0);
  if (player::PlayerHealth* health = bot->GetPlayerHealth()) {
    health->Damage(1000000000, -1, nullptr, engine::Vector3(0), false, false, nullptr);
  }
}

}  // namespace bots

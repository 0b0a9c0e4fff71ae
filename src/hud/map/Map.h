#pragma once
#include <cstdint>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/WorldsData.h"

namespace bots {
class Bot;
}
namespace core {
struct NetworkPlayerCreateEventArgs;
struct PlayerCreateEventArgs;
}
namespace engine {
class GameObject;
class Image;
class RectMask2D;
class RectTransform;
class Transform;
class WidgetTable;
}  // namespace engine
namespace dungeon {
struct DungeonCreateEventArgs;
}
namespace effects {
class FogOfWar;
}
namespace mobskills {
struct OnBossPlaceAppearEventArgs;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
struct RoomPlayer;
}  // namespace realtime

namespace hud {

class JinnMapIcon;

// The level's picture map: a corner mini-map that follows the own hero and, on a tap, the whole
// picture enlarged. Over the world's picture (or the chunk pictures of a chunk-built level) it
// shows the other heroes with their names, bots, the mobs near the own hero, the boss places and
// the jinns' signs.
class Map final : public engine::Component {
 public:
  // Map units of one chunk picture.
  static constexpr float kChunkSize = 610.0f;
  static constexpr float kMiniMapScale = 1.35f;
  static constexpr float kFullMapFill = 0.9f;  // of the screen, the most a laid picture fills
  static constexpr float kMobIconScale = 0.7f;
  static constexpr float kBossIconScale = 0.8f;
  static constexpr float kJinnIconScale = 0.8f;
  static constexpr float kDefaultMobShowRadius = 20.0f;

  static void BindWidgets(engine::WidgetTable& t);
  static Map* Get();

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowMap();
  void ShowMiniMap();
  bool isFullMap() const { return isFullMap_; }
  // The map shows (in the corner or full): the own hero is there and the room map leaves it the corner.
  bool isShown() const { return shown_; }

  // (z × scale + offset.x, offset.y − x × scale, offset.z).
  engine::Vector3 TransformPositionToMapCoord(engine::Vector3 world) const;
  // One chunk picture at the anchored position (x, y); the map's extent grows to hold it.
  void AddDungeonChunk(float x, float y, const std::string& sprite, const std::string& fogSprite,
                       engine::Quaternion rotation);
  // After the last chunk: the pictures are centred on their extent, fitted into the map picture's
  // rectangle, and the world-to-map transform is taken from the last chunk and the start tile.
  void SetMapCentralPositionAndSetScale();
  void SetStartTileWorldPosition(engine::Vector3 position) { startTileWorldPosition_ = position; }
  void SetBossAsPassed(int number);
  // Every mob icon again, from the living mobs.
  void UpdateMobList();

  float scale() const { return scale_; }
  engine::Vector3 offset() const { return offset_; }
  const std::vector<engine::Ref<engine::RectTransform>>& mapChunks() const { return mapChunks_; }
  const std::map<std::string, std::string>& mapFogChunks() const { return mapFogChunks_; }
  // The icon of a mob, another player's hero, a bot or a boss place; null without one.
  engine::Image* MobIcon(const player::MobHealth* mob) const;
  engine::GameObject* PlayerIcon(const realtime::NetworkView* view) const;
  engine::GameObject* BotIcon(const engine::GameObject* bot) const;
  engine::GameObject* BossIcon(int number) const;
  JinnMapIcon* JinnIcon(const engine::GameObject* jinn) const;
  effects::FogOfWar* fog() const { return fog_.get(); }

 private:
  struct MobEntry {
    engine::Ref<player::MobHealth> mob;
    engine::Ref<engine::Image> icon;
  };
  struct PlayerEntry {
    engine::Ref<realtime::NetworkView> view;
    engine::Ref<engine::GameObject> hero;
    engine::Ref<engine::GameObject> icon;
  };
  struct BotEntry {
    engine::Ref<engine::GameObject> bot;
    engine::Ref<engine::GameObject> icon;
  };

  void LoadMapData();
  void StartFog(const core::WorldsData::MapData& data);
  void SetChunkFog(float width, float height);
  void LayFogOver(const engine::Image& picture);
  void FitLaidPicture();
  void ApplyShown(bool shown);
  void FollowCorner();
  void OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args);
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  void OnMasterChanged(const realtime::RoomPlayer& master);
  void OnPlayerRejoin(engine::GameObject* const& hero);
  void OnNewMob(player::MobHealth* const& mob);
  void OnMobRemoved(player::MobHealth* const& mob);
  void OnBotCreate(bots::Bot* const& bot);
  void OnBotDestroy(bots::Bot* const& bot);
  void OnBossPlaceAppear(mobskills::OnBossPlaceAppearEventArgs* const& args);
  void OnAngelAppear(const std::pair<engine::GameObject*, std::int32_t>& appeared);
  void OnJinnStateUpdate(const std::pair<engine::GameObject*, std::int32_t>& update);
  void AddPlayerIcon(engine::GameObject& hero, realtime::NetworkView& view);
  void AddMobIcon(player::MobHealth& mob);
  engine::GameObject* MakeIcon(const char* layout, float iconScale);
  void PlaceIcon(engine::Transform& icon, engine::Vector3 world) const;
  // Puts the mini-map on its corner's point.
  void PlaceInCorner();
  void UpdatePlayers();
  void UpdateBots();
  void UpdateMobs(engine::Vector3 hero);

  float mobShowRadius_ = kDefaultMobShowRadius;
  float mobShowRadiusSqr_ = kDefaultMobShowRadius * kDefaultMobShowRadius;
  engine::Vector3 offset_{0.0f};
  float scale_ = 1.0f;
  float contentScale_ = 1.0f;
  engine::Vector3 maskOffset_{0.0f};
  bool followForPlayer_ = true;
  bool isFullMap_ = false;
  bool shown_ = false;
  float mapTileXMin_ = 0, mapTileXMax_ = 0, mapTileYMin_ = 0, mapTileYMax_ = 0;
  engine::Vector3 startTileWorldPosition_{0.0f};

  engine::Ref<engine::GameObject> canvasObject_;
  engine::Ref<engine::GameObject> blackBg_;
  engine::Ref<engine::Transform> minimapPoint_;
  engine::Vector3 cornerAt_{0.0f};  // where the mini-map was last put on its corner
  engine::Ref<engine::RectTransform> openMapButton_;
  engine::Ref<engine::GameObject> closeMapButton_;
  engine::Ref<engine::RectMask2D> minimapMask_;
  engine::Ref<engine::GameObject> minimapBorder_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::Image> mapImage_;
  engine::Ref<engine::RectTransform> dungeonMapContent_;
  engine::Ref<engine::RectTransform> objectsRoot_;
  engine::Ref<engine::RectTransform> localPlayerUIObject_;
  engine::Ref<engine::RectTransform> mapOffsetCallibrator_;
  engine::Ref<effects::FogOfWar> fog_;
  int cornerSiblingIndex_ = -1;  // the holder's place among the HUD's panels while the full map is up
  bool laidPicture_ = false;  // the picture lies under the plan that was built (OnDungeonCreate)

  engine::Ref<engine::GameObject> localPlayer_;
  std::vector<engine::Ref<engine::RectTransform>> mapChunks_;
  std::map<std::string, std::string> mapFogChunks_;
  std::vector<engine::Ref<engine::Image>> mobsIconsPool_, eliteIconsPool_, minibossesIconsPool_;
  std::map<const player::MobHealth*, MobEntry> mobs_;
  std::vector<PlayerEntry> allPlayers_;
  std::vector<BotEntry> bots_;
  std::map<int, engine::Ref<engine::GameObject>> bossesIcons_;
  std::map<const engine::GameObject*, engine::Ref<JinnMapIcon>> jinns_;
  core::Subscriptions subs_;
};

}  // namespace hud

/*
 * Keeps icons for heroes, bots, mobs, boss places and jinns on a level picture through one linear
 * world-to-map transform, held in scale_ and offset_. LoadMapData takes that transform from the
 * world's data; in a chunk-built level the AddDungeonChunk calls, closed by
 * SetMapCentralPositionAndSetScale, work it out from the chunk layout. Events add the icons, and
 * Update then moves those of heroes, bots and mobs and drops entries whose object is gone, while
 * boss and jinn icons are placed once, at their event. ShowMap and ShowMiniMap rearrange the same
 * widgets for the full and the corner view, and FollowCorner decides in Update whether the map is
 * visible at all.
 */
#include "src/hud/map/Map.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/bots/Bot.h"
#include "src/bots/BotEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/dungeon/npcs/AngelEvents.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/hud/BossMapIcon.h"
#include "src/hud/MapEvents.h"
#include "src/hud/map/JinnMapIcon.h"
#include "src/hud/map/MapController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobType.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/mobskills/BossEvents.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"

namespace hud {

namespace {

using run::GameModeType;

// In these modes, once the tutorial is passed, LoadMapData leaves scale_ and offset_ alone and the
// chunk layout supplies them.
bool IsChunkMode(GameModeType mode) { return mode == GameModeType::expedition || mode == GameModeType::trials; }

// The room player's nickname for the view's owner; empty when that player is not in the room.
std::string OwnerNickName(const realtime::NetworkView& view) {
  for (const realtime::RoomPlayer& player : realtime::RealtimeClient::Get().players()) {
    if (player.actorNumber == view.ownerActorNr()) return player.nickName;
  }
  return {};
}

// Decides in UpdatePlayers whether a hero's icon stays: the owner is matched by actor number, so
// two players with the same nickname are not confused.
bool OwnerInRoom(const realtime::NetworkView& view) {
  const auto& players = realtime::RealtimeClient::Get().players();
  return std::ranges::any_of(players, [&](const realtime::RoomPlayer& p) { return p.actorNumber == view.ownerActorNr(); });
}

void SetLabel(engine::GameObject& icon, const std::string& name) {
  // A layout without a "Name" child, or whose child has no Text, simply stays unlabelled.
  if (engine::Transform* label = icon.transform().Find("Name")) {
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->set_text(name);
  }
}

// The map's x runs along the world's z and its y against the world's x; the run camera looks along
// the world's z, so the picture is turned a quarter to the left to lie as the view does, and the
// icons a quarter back to stand upright.
const engine::Quaternion kContentTurn = glm::angleAxis(glm::half_pi<float>(), engine::Vector3(0, 0, 1));
// The exact inverse of kContentTurn: +90 degrees on the content and -90 on a child add up to 0. If
// one of the two changes, the other must change with it, as must the hand-written turn in Update.
const engine::Quaternion kIconTurn = glm::angleAxis(-glm::half_pi<float>(), engine::Vector3(0, 0, 1));

// The corner holds one small map at a time: the room map's while it shows (its plan built and no
// fight on, or its window open), the picture map's otherwise.
bool RoomMapHoldsCorner() {
  // Without a room map the corner is free, so the picture map shows.
  const MapController* room = MapController::Get();
  return room && room->IsShown();
}

// Half to even, as the chunk grid is scanned.
float RoundEven(float v) { return std::nearbyint(v); }

}  // namespace

void Map::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &Map::canvasObject_);
  t.Widget("BlackBg", &Map::blackBg_);
  t.Widget("MinimapPoint", &Map::minimapPoint_);
  t.Widget("MapButton", &Map::openMapButton_);
  t.Widget("MapButton/Mask", &Map::minimapMask_);
  t.Widget("MapButton/Mask/Content", &Map::content_);
  t.Widget("MapButton/Mask/Content/MapImage", &Map::mapImage_);
  t.Widget("MapButton/Mask/Content/Fog", &Map::fog_);
  t.Widget("MapButton/Mask/Content/DungeonMapContent", &Map::dungeonMapContent_);
  t.Widget("MapButton/Mask/Content/ObjectsRoot", &Map::objectsRoot_);
  t.Widget("MapButton/Mask/Content/DungeonMapContent/Callibrator", &Map::mapOffsetCallibrator_);
  t.Widget("MapButton/Mask/Content/ObjectsRoot/LocalPlayer", &Map::localPlayerUIObject_);
  t.Widget("MapButton/Border", &Map::minimapBorder_);
  t.Widget("CloseButton", &Map::closeMapButton_);
  t.Click("MapButton", &Map::ShowMap);
  t.Click("CloseButton", &Map::ShowMiniMap);
}

Map* Map::Get() { return engine::Singleton<Map>::Get(); }

void Map::Awake() {
  // Survival levels have no picture map.
  if (run::GameModeController::gameMode() == GameModeType::survival) gameObject().SetActive(false);
  // Hidden, and no target for a tap or the pad, until the own hero is there.
  ApplyShown(false);
}

// Hides through the canvas group and leaves the object active, so that Update keeps running and
// FollowCorner can bring the map back. shown_ is set even when there is no group to change.
void Map::ApplyShown(bool shown) {
  shown_ = shown;
  if (auto* group = canvasObject_ ? canvasObject_->GetComponent<engine::CanvasGroup>() : nullptr) {
    group->set_alpha(shown ? 1.0f : 0.0f);
    group->set_interactable(shown);
    group->set_blocksRaycasts(shown);
  }
}

// Acts only when the answer changes, so calling it on each frame costs one comparison and does not
// restart anything.
void Map::FollowCorner() {
  const bool shown = localPlayer_ && !RoomMapHoldsCorner();
  if (shown == shown_) return;
  // The full map gives way too: the room map's window or its small map comes over the HUD.
  if (!shown && isFullMap_) ShowMiniMap();
  // Applied after ShowMiniMap, so the full map's changes to the HUD order, the background and the
  // follow flag are already undone when the map disappears.
  ApplyShown(shown);
}

void Map::Start() {
  // The turn sends a map point (x, y) to (-y, x). With scale 10 and no offset, world x 2 and z 5
  // give the map point (50, -20), which is drawn at (20, 50): world x to the right and world z
  // upwards.
  if (content_) content_->set_localRotation(kContentTurn);
  // Squared once here so that UpdateMobs can compare squared distances without a root: a radius of
  // 20 becomes 400.
  mobShowRadiusSqr_ = mobShowRadius_ * mobShowRadius_;
  LoadMapData();
  // Heroes that spawned before this point sent their creation event before the map was listening,
  // so they are collected here. The own hero is left out because it has its own mark,
  // localPlayerUIObject_.
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
    if (view && hero != run::GameManager::Get().GetCurrentPlayer()) AddPlayerIcon(*hero, *view);
  }
  subs_.Add<bots::OnBotDestroyEvent>(this, &Map::OnBotDestroy);
  subs_.Add<bots::OnBotCreateEvent>(this, &Map::OnBotCreate);
  subs_.Add<mobs::NewMobAddedEvent>(this, &Map::OnNewMob);
  subs_.Add<mobs::MobRemovedEvent>(this, &Map::OnMobRemoved);
  subs_.Add<core::PlayerCreateEvent>(this, &Map::OnPlayerCreate);
  subs_.Add<net::MasterChangedEvent>(this, &Map::OnMasterChanged);
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &Map::OnNetworkPlayerCreate);
  subs_.Add<mobskills::OnBossPlaceAppearEvent>(this, &Map::OnBossPlaceAppear);
  subs_.Add<dungeon::AngelAppearEvent>(this, &Map::OnAngelAppear);
  subs_.Add<dungeon::OnJinnStateUpdateEvent>(this, &Map::OnJinnStateUpdate);
  subs_.Add<run::OnPlayerRejoinEvent>(this, &Map::OnPlayerRejoin);
  subs_.Add<dungeon::DungeonCreateEvent>(this, &Map::OnDungeonCreate);
  // Hidden until the own hero is there.
  if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) {
    // The own hero may also be older than the subscription, so the handler is called by hand. The
    // arguments live on the stack, which is enough because the handler keeps the hero and not the
    // argument object.
    core::PlayerCreateEventArgs created(hero, false);
    OnPlayerCreate(&created);
  }
}

// Three ways through: chunk modes after the tutorial take nothing from here, a passed tutorial
// uses the current world's entry, and an unfinished tutorial uses tutorialMapData with no fog, no
// picture scale and contentScale_ left at 1.
void Map::LoadMapData() {
  const bool passed = backend::TutorialManager::IsPassed();
  if (passed && IsChunkMode(run::GameModeController::gameMode())) return;  // the chunk build lays it out
  const core::WorldsData& worlds = core::WorldsData::Get();
  const int world = core::WorldsData::GetCurrentWorldNumber();
  // The world number is used directly as an index, so with three worlds 0 to 2 are known, and -1
  // or 3 end in the error below.
  const bool known = world >= 0 && world < static_cast<int>(worlds.worlds.size());
  if (passed && !known) {
    engine::Log::Error("Map: no map data for world " + std::to_string(world));
    return;
  }
  const core::WorldsData::MapData& data = passed ? worlds.worlds[static_cast<std::size_t>(world)].mapData : worlds.tutorialMapData;
  if (passed) StartFog(data);
  offset_ = data.offset;
  scale_ = data.scale;
  maskOffset_ = data.maskOffset;
  if (passed) contentScale_ = data.mapContentScale;
  engine::Image* image = mapImage_.get();
  if (!image) return;
  image->set_sprite(data.mapImage);
  // Gives the rectangle the sprite's own size, so it has to follow set_sprite; mapScale is then a
  // factor on that size.
  image->SetNativeSize();
  if (passed) {
    image->transform().set_localScale(engine::Vector3(data.mapScale, data.mapScale, 1.0f));
    // The offset is added to the position the layout already has, so a second run of LoadMapData
    // would shift the picture twice.
    image->rectTransform().set_anchoredPosition(image->rectTransform().anchoredPosition() + data.imageOffset);
  }
}

// The fog stands upright over the turned picture, so its pixels run along the screen's axes.
// It is fitted onto the world's picture as shown; the world's fog offsets and scale are authored
// for that fit.
void Map::StartFog(const core::WorldsData::MapData& data) {
  effects::FogOfWar* fog = fog_.get();
  if (!fog) return;
  fog->transform().set_localRotation(kIconTurn);
  // The fog gets the hero's mark on the map, not the hero in the world.
  fog->set_player(localPlayerUIObject_.get());
  fog->SetSource(data.fogTexture);
  fog->SetOffsets(data.fogOffset.x, data.fogOffset.y, data.fogScale);
  fog->Run();
  // The fog is drawn on the full map only: ShowMap shows it and ShowMiniMap hides it, and this
  // brings a fog that was just started into line with the current view.
  if (!isFullMap_) fog->Hide();
  const engine::Picture* texture = fog->texture();
  // The width is a divisor below, so an empty texture has to leave before it.
  if (!texture || texture->width <= 0) return;
  const float shown = static_cast<float>(texture->width) * effects::FogOfWar::kShownEnlargement;
  // Picture width as shown over fog width as shown. A sprite 1000 wide at mapScale 2 over a fog
  // 100 wide, with an enlargement of say 4, gives 2000 / 400 = 5. The same factor is used for both
  // axes.
  const float fit = engine::Image::SpriteSize(data.mapImage).x * data.mapScale / shown;
  fog->transform().set_localScale(engine::Vector3(fit, fit, 1.0f));
}

// The chunk pictures as a grid of rooms, row along the map's width, for the fog's pieces.
void Map::SetChunkFog(float width, float height) {
  effects::FogOfWar* fog = fog_.get();
  if (!fog) return;
  // The extent counted in whole chunk pictures, at least one: a width of 1830 gives 1830 / 610 = 3
  // rows.
  const auto rows = static_cast<std::size_t>(std::max(RoundEven(width / kChunkSize), 1.0f));
  const auto columns = static_cast<std::size_t>(std::max(RoundEven(height / kChunkSize), 1.0f));
  // Cells start empty and stay so where the level has no chunk, which keeps gaps in the layout
  // distinguishable from pictures.
  effects::FogOfWar::ChunkGrid grid(rows, std::vector<std::optional<effects::FogOfWar::ChunkCell>>(columns));
  float lowX = 0.0f, lowY = 0.0f;
  // The first chunk sets the minimum outright. Starting from 0 would be wrong for a layout whose
  // positions are all above 0.
  bool first = true;
  for (const engine::Ref<engine::RectTransform>& chunk : mapChunks_) {
    if (!chunk) continue;
    const engine::Vector2 at = chunk->anchoredPosition();
    lowX = first ? at.x : std::min(lowX, at.x);
    lowY = first ? at.y : std::min(lowY, at.y);
    first = false;
  }
  for (const engine::Ref<engine::RectTransform>& chunk : mapChunks_) {
    const auto* image = chunk ? chunk->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    const engine::Vector2 at = chunk->anchoredPosition();
    // Distance from the lowest chunk in steps of one picture: with lowX at -610, a chunk at 610
    // lands in row 1220 / 610 = 2. Rounding absorbs small float errors that a plain cast would
    // turn into the row before.
    const auto r = static_cast<std::size_t>(std::max(RoundEven((at.x - lowX) / kChunkSize), 0.0f));
    const auto c = static_cast<std::size_t>(std::max(RoundEven((at.y - lowY) / kChunkSize), 0.0f));
    // Keeps the write below inside the grid should a position round past its last row or column.
    if (r >= rows || c >= columns) continue;
    // The chunk's own turn goes along in degrees, converted from the radians glm returns.
    grid[r][c] = effects::FogOfWar::ChunkCell{image->sprite(), glm::degrees(glm::eulerAngles(chunk->localRotation()).z)};
  }
  fog->transform().set_localRotation(kIconTurn);
  fog->set_player(localPlayerUIObject_.get());
  fog->SetChunks(grid, width, height, mapFogChunks_);
  fog->Run();
  if (!isFullMap_) fog->Hide();
}

// A generated level has no picture of its own plan: the world's picture is laid under the plan
// that was built, in map units.
void Map::OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args) {
  // Replaces the authored place and size of the picture by the bounding box of the built cells,
  // using the scale_ and offset_ in force when the event arrives.
  const engine::grid::GridDungeonModel* model = args ? args->dungeonGridModel.get() : nullptr;
  engine::Image* image = mapImage_.get();
  if (!model || !image) return;
  bool any = false;
  engine::Vector2 low(0.0f), high(0.0f);  // world x and z
  const engine::Vector3 cell = model->gridCellSize();
  for (const engine::grid::Cell& c : model->cells()) {
    // Unknown cells are not part of the plan and would stretch the box.
    if (c.cellType == engine::grid::CellType::Unknown) continue;
    // Grid units to world units: a cell at grid (2, 3) with a grid size of 4 by 4 starts at world
    // (8, 12), and being 5 wide and 2 long it ends at (28, 20).
    const engine::Vector2 a(static_cast<float>(c.bounds.X()) * cell.x, static_cast<float>(c.bounds.Z()) * cell.z);
    const engine::Vector2 b = a + engine::Vector2(static_cast<float>(c.bounds.width()) * cell.x,
                                                  static_cast<float>(c.bounds.length()) * cell.z);
    low = any ? glm::min(low, a) : a;
    high = any ? glm::max(high, b) : b;
    any = true;
  }
  // With no known cell the box was never set, so the picture stays as it was.
  if (!any) return;
  const engine::Vector2 middle = (low + high) * 0.5f;
  const engine::Vector3 at = TransformPositionToMapCoord(engine::Vector3(middle.x, 0.0f, middle.y));
  // The size set next is already in map units, so any mapScale left by LoadMapData has to go or it
  // would count twice.
  image->transform().set_localScale(engine::Vector3(1.0f));
  // The axes swap as in TransformPositionToMapCoord: the picture's width comes from the extent
  // along world z, which is the vector's y here, and its height from the extent along world x.
  image->rectTransform().set_sizeDelta(engine::Vector2(high.y - low.y, high.x - low.x) * scale_);
  image->transform().set_localPosition(at);
  // Tells ShowMap to centre on the picture and to shrink the full map until it fits.
  laidPicture_ = true;
  LayFogOver(*image);
}

// The world's fog offsets fit its picture where the world authored it; a picture laid under a
// built plan takes the fog along: centred on it, as wide as its longer side. Turned upright, the
// fog's columns run down the map's y and its rows along its x.
void Map::LayFogOver(const engine::Image& picture) {
  // Needs the texture that StartFog or SetChunkFog gave the fog; without one, nothing is moved.
  effects::FogOfWar* fog = fog_.get();
  const engine::Picture* texture = fog ? fog->texture() : nullptr;
  if (!texture || texture->width <= 0 || texture->height <= 0) return;
  const engine::Vector3 centre = picture.transform().localPosition();
  const engine::Vector2 size = picture.rectTransform().sizeDelta() * picture.transform().localScale().x;
  const float width = static_cast<float>(texture->width);
  const float height = static_cast<float>(texture->height);
  // The larger ratio wins so that the fog covers the picture both ways. A picture 400 by 800 under
  // a 100 by 100 fog gives max(800 / 100, 400 / 100) = 8 map units a pixel.
  const float perPixel = std::max(size.y / width, size.x / height);  // map units per fog pixel
  // A picture without size gives 0, which the offsets below would divide by; written as a
  // negation, the test turns away NaN too.
  if (!(perPixel > 0)) return;
  // With 8 units a pixel, a 100 by 100 fog and the centre at (80, 160), this passes 50 + 20 = 70,
  // 10 - 50 = -40 and -0.125.
  fog->SetOffsets(width * 0.5f + centre.y / perPixel, centre.x / perPixel - height * 0.5f, -1.0f / perPixel);
  fog->transform().set_localPosition(centre);
  const float fit = perPixel / effects::FogOfWar::kShownEnlargement;
  fog->transform().set_localScale(engine::Vector3(fit, fit, 1.0f));
}

// World height is dropped and the map's z is constant. With scale 2 and offset (10, 20), world x 3
// and z 5 become (5 * 2 + 10, 20 - 3 * 2) = (20, 14). SetMapCentralPositionAndSetScale solves the
// same formula for the offset, so the two must change together.
engine::Vector3 Map::TransformPositionToMapCoord(engine::Vector3 world) const {
  return {world.z * scale_ + offset_.x, offset_.y - world.x * scale_, offset_.z};
}

// Sets a local position, so it is right only for children of objectsRoot_, where MakeIcon puts its
// icons.
void Map::PlaceIcon(engine::Transform& icon, engine::Vector3 world) const {
  icon.set_localPosition(TransformPositionToMapCoord(world));
  icon.set_localRotation(kIconTurn);
}

void Map::Update() {
  // Stands before the early return below, so the corner is given up or taken back even outside a
  // room or without a hero.
  FollowCorner();
  // A resized or turned screen moves the corner's point: the mini-map goes with it.
  if (!isFullMap_ && minimapPoint_ && minimapPoint_->position() != cornerAt_) PlaceInCorner();
  engine::GameObject* hero = localPlayer_.get();
  if (!realtime::RealtimeClient::Get().inRoom() || !hero) return;
  const engine::Vector3 at = hero->transform().position();
  engine::RectTransform* mark = localPlayerUIObject_.get();
  // The own mark moves first, because centring the content at the end reads its new position.
  if (mark) PlaceIcon(*mark, at);
  UpdatePlayers();
  UpdateBots();
  UpdateMobs(at);
  // The own hero stays in the middle of the mini-map.
  if (followForPlayer_ && mark && content_) {
    // The content goes to minus the turned mark position. A mark at (50, -20) is drawn at (20, 50)
    // by the quarter turn, so the content moves to (-20, -50) and the two cancel out.
    const engine::Vector3 local = mark->localPosition();
    content_->set_localPosition(engine::Vector3(local.y, -local.x, 0.0f));
  }
}

// A hero whose player left the room goes with its icon.
void Map::UpdatePlayers() {
  // The predicate does the frame's work as well: it moves the icons of entries that stay and
  // destroys the icons of those it removes.
  std::erase_if(allPlayers_, [&](PlayerEntry& entry) {
    const realtime::NetworkView* view = entry.view.get();
    engine::GameObject* icon = entry.icon.get();
    if (view && entry.hero && OwnerInRoom(*view)) {
      if (icon) PlaceIcon(icon->transform(), entry.hero->transform().position());
      return false;
    }
    if (icon) engine::Destroy(*icon);
    return true;
  });
}

// An entry lives as long as the bot's object, not as long as the bot is in play: OnBotDestroy only
// hides the icon, and the entry goes here once the object is gone.
void Map::UpdateBots() {
  std::erase_if(bots_, [&](BotEntry& entry) {
    engine::GameObject* icon = entry.icon.get();
    if (entry.bot) {
      if (icon) PlaceIcon(icon->transform(), entry.bot->transform().position());
      return false;
    }
    if (icon) engine::Destroy(*icon);
    return true;
  });
}

void Map::UpdateMobs(engine::Vector3 hero) {
  std::erase_if(mobs_, [&](const auto& pair) {
    const MobEntry& entry = pair.second;
    engine::Image* icon = entry.icon.get();
    if (!entry.mob) {
      // Switched off and not destroyed: an inactive icon counts as free in its pool, and
      // AddMobIcon will hand it out again.
      if (icon) icon->gameObject().SetActive(false);
      return true;
    }
    // An entry whose icon is gone is dropped, after which OnNewMob would accept the mob again.
    if (!icon) return true;
    const engine::Vector3 at = entry.mob->transform().position();
    const engine::Vector3 d = at - hero;
    // Measured in three dimensions, height included, and exclusive at the edge: a mob 12 and 16
    // away along two axes gives 400, which is not below 400, so it stays hidden.
    const bool near = glm::dot(d, d) < mobShowRadiusSqr_;
    // Only the image is disabled, while the icon's object stays active. Deactivating it for a
    // distant mob would mark it as free and let a second mob take it.
    icon->set_enabled(near);
    if (near) PlaceIcon(icon->transform(), at);
    return false;
  });
}

// The icon comes back unplaced, and null when the layout can't be made. The caller places it, or
// leaves that to the next Update.
engine::GameObject* Map::MakeIcon(const char* layout, float iconScale) {
  engine::GameObject* icon = engine::Layouts::Instantiate(layout, objectsRoot_.get());
  if (icon) icon->transform().set_localScale(engine::Vector3(iconScale, iconScale, 1.0f));
  return icon;
}

void Map::AddPlayerIcon(engine::GameObject& hero, realtime::NetworkView& view) {
  engine::GameObject* icon = MakeIcon("MapPlayerIcon", 1.0f);
  // No entry is stored without an icon, so PlayerIcon goes on returning null and a later rejoin
  // tries again.
  if (!icon) return;
  SetLabel(*icon, OwnerNickName(view));
  allPlayers_.push_back({&view, &hero, icon});
}

void Map::AddMobIcon(player::MobHealth& mob) {
  const mobs::MobController* controller = mob.GetMobController();
  // A mob without a controller is drawn as a common one.
  const mobs::MobType type = controller ? controller->type() : mobs::MobType::common;
  // One pool for each icon layout, so that a reused icon already has the right look. Any type
  // other than elite and miniboss shares the common pool.
  auto* pool = &mobsIconsPool_;
  const char* layout = "MapMobIcon";
  if (type == mobs::MobType::elite) {
    pool = &eliteIconsPool_;
    layout = "MapEliteIcon";
  } else if (type == mobs::MobType::miniboss) {
    pool = &minibossesIconsPool_;
    layout = "MapMinibossIcon";
  }
  engine::Image* icon = nullptr;
  for (const engine::Ref<engine::Image>& pooled : *pool) {
    // Inactive means free; activating the icon on the next lines is what claims it.
    if (pooled && !pooled->gameObject().activeSelf()) {
      icon = pooled.get();
      icon->gameObject().SetActive(true);
      break;
    }
  }
  if (!icon) {
    engine::GameObject* made = MakeIcon(layout, kMobIconScale);
    icon = made ? made->GetComponent<engine::Image>() : nullptr;
    if (!icon) return;
    pool->push_back(icon);
  }
  // Shown once the per-frame pass finds it near the own hero.
  icon->set_enabled(false);
  // Callers make sure the mob has no entry yet. Overwriting one would leave its old icon active
  // with no entry, so it would never return to the pool.
  mobs_[&mob] = {&mob, icon};
}

void Map::UpdateMobList() {
  for (auto& [mob, entry] : mobs_) {
    // All icons go back to their pools before any mob is added, so the rebuild reuses them and
    // makes new ones only when there are more mobs of a kind than before.
    if (entry.icon) entry.icon->gameObject().SetActive(false);
  }
  mobs_.clear();
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) {
    if (mob) AddMobIcon(*mob);
  }
}

void Map::OnNewMob(player::MobHealth* const& mob) {
  // The same mob may already be listed, for instance through UpdateMobList, and must not claim a
  // second icon.
  if (mob && !mobs_.contains(mob)) AddMobIcon(*mob);
}

void Map::OnMobRemoved(player::MobHealth* const& mob) {
  // The pointer serves as a key only and is not dereferenced, so null or an unlisted mob simply
  // finds nothing.
  auto found = mobs_.find(mob);
  if (found == mobs_.end()) return;
  if (found->second.icon) found->second.icon->gameObject().SetActive(false);
  mobs_.erase(found);
}

// The whole list is read anew when the room's master changes, not patched mob by mob.
void Map::OnMasterChanged(const realtime::RoomPlayer&) { UpdateMobList(); }

void Map::OnPlayerCreate(core::PlayerCreateEventArgs* const& args) {
  if (!args) return;
  // The game manager's current player has precedence; the event's hero is used only when the
  // manager has none.
  localPlayer_ = run::GameManager::Get().GetCurrentPlayer();
  if (!localPlayer_) localPlayer_ = args->player;
  // Puts the widgets into their corner state before FollowCorner makes them visible. FollowCorner
  // needs localPlayer_, which is why that is set first.
  ShowMiniMap();
  FollowCorner();
}

void Map::OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args) {
  // Views owned by this client are skipped: the own hero is shown by its mark and bots come in
  // through OnBotCreate.
  if (!args || !args->player || !args->view || args->view->isMine()) return;
  if (args->player == run::GameManager::Get().GetCurrentPlayer()) return;
  if (PlayerIcon(args->view)) {
    engine::Log::Error("Player already in allPlayers list");
    return;
  }
  AddPlayerIcon(*args->player, *args->view);
}

void Map::OnPlayerRejoin(engine::GameObject* const&) {
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
    // Adds only the heroes still lacking an icon; those already listed keep theirs.
    if (view && !view->isMine() && !PlayerIcon(view)) AddPlayerIcon(*hero, *view);
  }
  UpdateMobList();
}

void Map::OnBotCreate(bots::Bot* const& bot) {
  if (!bot) return;
  const std::string name = bot->GetName();
  for (BotEntry& entry : bots_) {
    // A bot is recognised by its game object. One that comes back on the same object gets its
    // hidden icon again, with the current name, in place of a second entry.
    if (entry.bot.get() != &bot->gameObject()) continue;
    if (engine::GameObject* icon = entry.icon.get()) {
      SetLabel(*icon, name);
      icon->SetActive(true);
    }
    return;
  }
  engine::GameObject* icon = MakeIcon("MapPlayerIcon", 1.0f);
  if (!icon) return;
  SetLabel(*icon, name);
  bots_.push_back({&bot->gameObject(), icon});
}

void Map::OnBotDestroy(bots::Bot* const& bot) {
  if (!bot) return;
  for (BotEntry& entry : bots_) {
    // The entry stays so that OnBotCreate can show the same icon again.
    if (entry.bot.get() == &bot->gameObject() && entry.icon) entry.icon->SetActive(false);
  }
}

void Map::OnBossPlaceAppear(mobskills::OnBossPlaceAppearEventArgs* const& args) {
  if (!args) return;
  engine::GameObject* icon = MakeIcon("MapBossIcon", kBossIconScale);
  if (!icon) return;
  // Placed with the transform of this moment. Update does not revisit boss icons, so scale_ and
  // offset_ have to be final before the event arrives.
  PlaceIcon(icon->transform(), args->position);
  std::string name = engine::Localization::Translate("tkBoss");
  // Number 2 adds " 2" to the translated word, while 0 or less leaves the word alone.
  if (args->number > 0) name += " " + std::to_string(args->number);
  if (auto* boss = icon->GetComponent<BossMapIcon>()) boss->SetName(name);
  // One icon a boss number: a second place of the same number takes the first one's slot.
  if (engine::GameObject* old = BossIcon(args->number)) engine::Destroy(*old);
  // The old icon is looked up and destroyed before this line, since the assignment drops the only
  // reference the map holds to it.
  bossesIcons_[args->number] = icon;
}

void Map::OnAngelAppear(const std::pair<engine::GameObject*, std::int32_t>& appeared) {
  engine::GameObject* jinn = appeared.first;
  if (!jinn) return;
  const char* layout = backend::TutorialManager::IsPassed() ? "MapJinnIcon" : "MapJinnTutorIcon";
  engine::GameObject* made = MakeIcon(layout, kJinnIconScale);
  JinnMapIcon* icon = made ? made->GetComponent<JinnMapIcon>() : nullptr;
  if (!icon) {
    engine::Log::Error(std::string("Map: the layout ") + layout + " has no JinnMapIcon");
    // The object was already made under objectsRoot_, so without its component it has to be
    // removed or it would stay on the map as a sign nobody controls.
    if (made) engine::Destroy(*made);
    return;
  }
  // Like a boss place, the sign is placed once and does not follow the jinn afterwards.
  PlaceIcon(made->transform(), jinn->transform().position());
  icon->SetPlayerMark(localPlayerUIObject_.get());
  // 1 means green and any other value red; OnJinnStateUpdate reads 1 the same way but hides the
  // sign on any other value.
  if (appeared.second == 1) {
    icon->SetGreenColor();
  } else {
    icon->SetRedColor();
  }
  // A jinn that appears again keeps one sign.
  if (JinnMapIcon* old = JinnIcon(jinn)) engine::Destroy(old->gameObject());
  jinns_[jinn] = icon;
}

void Map::OnJinnStateUpdate(const std::pair<engine::GameObject*, std::int32_t>& update) {
  // Looks the jinn up by address alone; a null or unknown one has no sign and ends here.
  JinnMapIcon* icon = JinnIcon(update.first);
  if (!icon) return;
  if (update.second == 1) {
    icon->SetGreenColor();
  } else {
    icon->Hide();
  }
}

JinnMapIcon* Map::JinnIcon(const engine::GameObject* jinn) const {
  const auto found = jinns_.find(jinn);
  return found == jinns_.end() ? nullptr : found->second.get();
}

// Does nothing for a number whose place has not appeared yet, and does not remember it for an icon
// made later.
void Map::SetBossAsPassed(int number) {
  engine::GameObject* icon = BossIcon(number);
  if (auto* boss = icon ? icon->GetComponent<BossMapIcon>() : nullptr) boss->SetPassed();
}

void Map::ShowMap() {
  isFullMap_ = true;
  if (openMapButton_) {
    // Only the Button component is disabled, so a tap on the open map does not open it again. The
    // object itself must stay active, because the picture and all icons are its children.
    if (auto* button = openMapButton_->gameObject().GetComponent<engine::Button>()) button->set_enabled(false);
  }
  if (closeMapButton_) closeMapButton_->SetActive(true);
  // A picture laid under a built plan stands where the plan does, far from the content's origin:
  // the full map is centred on it.
  if (engine::Transform* content = content_.get()) {
    // Without a laid picture the centre is zero, which puts the content back at its origin and
    // undoes the mini-map's following.
    const engine::Vector3 centre = laidPicture_ && mapImage_ ? mapImage_->transform().localPosition() : engine::Vector3(0.0f);
    // The centre is scaled and turned as the content draws it, then negated: at scale 1 a centre
    // of (300, -100) is drawn at (100, 300), so the content moves to (-100, -300).
    content->set_localPosition(-(content->localRotation() * (centre * content->localScale().x)));
  }
  if (blackBg_) blackBg_->SetActive(true);
  if (engine::RectMask2D* mask = minimapMask_.get()) {
    // The mask cuts the picture to the corner window; off, the whole picture is drawn.
    mask->set_enabled(false);
    const bool chunks = backend::TutorialManager::IsPassed() && IsChunkMode(run::GameModeController::gameMode());
    mask->transform().set_localPosition(chunks ? engine::Vector3(0.0f) : maskOffset_);
  }
  if (openMapButton_) {
    openMapButton_->set_localPosition(engine::Vector3(0.0f));
    // A contentScale_ of exactly 1 means no scale of its own: the button keeps the one it has,
    // which is kMiniMapScale after ShowMiniMap.
    if (contentScale_ != 1.0f) openMapButton_->set_localScale(engine::Vector3(contentScale_, contentScale_, 1.0f));
    // Comes after the scale is set, because the fit reads it and multiplies it.
    if (laidPicture_) FitLaidPicture();
  }
  if (minimapBorder_) minimapBorder_->SetActive(false);
  // Over the rest of the HUD, as the room map's window stands; back in the corner it returns to
  // its place among them.
  if (engine::Transform* holder = transform().parent(); holder && cornerSiblingIndex_ < 0) {
    // The place is saved only while the index is negative. Otherwise a second ShowMap would record
    // the last place as the one to go back to.
    cornerSiblingIndex_ = holder->GetSiblingIndex();
    holder->SetAsLastSibling();
  }
  if (fog_) fog_->Show();
  // With following left on, the next Update would move the content back onto the hero and undo the
  // centring above.
  followForPlayer_ = false;
  core::GlobalEventManager::Get().GetEvent<OnMapOpenEvent>().Publish();
}

// A picture laid under a built plan is as large as the plan: the full map shrinks until the
// picture, and the fog square round it, stand on the screen.
void Map::FitLaidPicture() {
  const auto* area = GetComponent<engine::RectTransform>();
  if (!area || !mapImage_) return;
  const engine::Vector2 size = mapImage_->rectTransform().sizeDelta() * mapImage_->transform().localScale().x;
  const engine::Vector3 scale = openMapButton_->localScale();
  // The longer side is taken for both directions, since the fog laid over the picture is a square
  // of that side.
  const float side = std::max(size.x, size.y) * scale.x;
  if (!(side > 0.0f)) return;
  const engine::Rect room = area->rect();
  // The 1 in the list means it only ever shrinks. A side of 2000 on a 1600 by 900 area gives
  // min(1, 1440 / 2000, 810 / 2000) = 0.405.
  const float fit = std::min({1.0f, room.width * kFullMapFill / side, room.height * kFullMapFill / side});
  openMapButton_->set_localScale(engine::Vector3(scale.x * fit, scale.y * fit, scale.z));
}

void Map::PlaceInCorner() {
  if (!openMapButton_ || !minimapPoint_) return;
  // Remembered so that Update moves the button only when the corner's point differs from where it
  // was last put.
  cornerAt_ = minimapPoint_->position();
  openMapButton_->set_position(cornerAt_);
}

// Undoes ShowMap step by step, and also serves as the first set-up when the own hero appears, so
// each step has to be harmless when no full map was open.
void Map::ShowMiniMap() {
  isFullMap_ = false;
  if (openMapButton_) {
    if (auto* button = openMapButton_->gameObject().GetComponent<engine::Button>()) button->set_enabled(true);
  }
  if (closeMapButton_) closeMapButton_->SetActive(false);
  if (blackBg_) blackBg_->SetActive(false);
  if (engine::RectMask2D* mask = minimapMask_.get()) {
    mask->set_enabled(true);
    mask->transform().set_localPosition(engine::Vector3(0.0f));
  }
  if (openMapButton_) {
    PlaceInCorner();
    // An absolute scale, so both contentScale_ and the fit of a laid picture are gone at once.
    openMapButton_->set_localScale(engine::Vector3(kMiniMapScale, kMiniMapScale, 1.0f));
  }
  if (minimapBorder_) minimapBorder_->SetActive(true);
  if (engine::Transform* holder = transform().parent(); holder && cornerSiblingIndex_ >= 0) {
    holder->SetSiblingIndex(cornerSiblingIndex_);
  }
  // Back to "nothing saved", which lets the next ShowMap record the place afresh.
  cornerSiblingIndex_ = -1;
  if (fog_) fog_->Hide();
  followForPlayer_ = true;
  // Also sent by the first set-up in OnPlayerCreate, so a listener can receive a close with no
  // open before it.
  core::GlobalEventManager::Get().GetEvent<OnMapCloseEvent>().Publish();
}

void Map::AddDungeonChunk(float x, float y, const std::string& sprite, const std::string& fogSprite,
                          engine::Quaternion rotation) {
  engine::GameObject* chunk = engine::Layouts::Instantiate("MapChunk", dungeonMapContent_.get());
  if (!chunk) return;
  // The extent starts at 0 on all sides, so the minimum is never above 0 nor the maximum below it.
  // The centring relies on that, and it is also why one value can't move both ends and the else is
  // enough.
  if (x < mapTileXMin_) {
    mapTileXMin_ = x;
  } else if (x > mapTileXMax_) {
    mapTileXMax_ = x;
  }
  if (y < mapTileYMin_) {
    mapTileYMin_ = y;
  } else if (y > mapTileYMax_) {
    mapTileYMax_ = y;
  }
  auto* rect = chunk->GetComponent<engine::RectTransform>();
  rect->set_anchoredPosition(engine::Vector2(x, y));
  if (auto* image = chunk->GetComponent<engine::Image>()) image->set_sprite(sprite);
  // The order matters: SetMapCentralPositionAndSetScale takes the last entry for the start tile,
  // so that chunk has to be added last.
  mapChunks_.push_back(rect);
  rect->set_localRotation(rotation);
  // Keyed by the map sprite: chunks that share a picture share one fog sprite, and the first one
  // given stays.
  mapFogChunks_.try_emplace(sprite, fogSprite);
}

void Map::SetMapCentralPositionAndSetScale() {
  if (mapChunks_.empty()) {
    engine::Log::Error("Map: no chunks to lay out");
    return;
  }
  // Half the difference between the two arms, moved towards the shorter one. From -610 to 1220 the
  // offset is 305 and the sign -1, so the extent becomes -915 to 915.
  const float xOff = std::abs(mapTileXMax_ - std::abs(mapTileXMin_)) * 0.5f;
  const float yOff = std::abs(mapTileYMax_ - std::abs(mapTileYMin_)) * 0.5f;
  const float sx = mapTileXMax_ >= std::abs(mapTileXMin_) ? -1.0f : 1.0f;
  const float sy = mapTileYMax_ >= std::abs(mapTileYMin_) ? -1.0f : 1.0f;
  for (const engine::Ref<engine::RectTransform>& chunk : mapChunks_) {
    if (chunk) chunk->set_anchoredPosition(chunk->anchoredPosition() + engine::Vector2(sx * xOff, sy * yOff));
  }
  engine::RectTransform* mark = mapOffsetCallibrator_.get();
  const engine::RectTransform* last = mapChunks_.back().get();
  // Taken after the shift, so the mark has the chunk's final place.
  if (mark && last) mark->set_anchoredPosition(last->anchoredPosition());
  // The extent runs between chunk centres, so half a picture is added at each end: -610 to 1220 is
  // 1830, plus 610 makes 2440, four pictures. The shift above doesn't change the difference.
  const float width = std::abs(mapTileXMax_ - mapTileXMin_) + kChunkSize;
  const float height = std::abs(mapTileYMax_ - mapTileYMin_) + kChunkSize;
  const engine::Vector2 picture = mapImage_ ? mapImage_->rectTransform().rect().size() : engine::Vector2(kChunkSize);
  // The smaller ratio keeps the proportions and fits both ways: 2440 by 1830 into a picture of
  // 1220 by 1220 gives min(0.5, 0.67) = 0.5.
  const float k = std::min(picture.x / width, picture.y / height);
  if (engine::RectTransform* chunks = dungeonMapContent_.get()) {
    chunks->set_localScale(engine::Vector3(k, k, 1.0f));
    chunks->set_localRotation(glm::angleAxis(glm::pi<float>(), engine::Vector3(0, 0, 1)));
  }
  // Has to be set before offset_ is worked out below, which uses it.
  scale_ = k * 3.1f;
  // Reads the chunks' centred positions, so it follows the shift; it stands before the check on
  // the mark because the fog does not need one.
  SetChunkFog(width, height);
  if (!mark) return;
  // The mark sits where the last chunk, the start tile, is drawn.
  mark->SetParent(objectsRoot_.get(), true);
  // Read once the mark is a child of objectsRoot_, so it is in the same space as the icons. The
  // chunks' scale and turn are applied earlier, since they decide where the mark is drawn.
  const engine::Vector3 c = mark->localPosition();
  // Solves TransformPositionToMapCoord for the offset, so that the start tile lands on the mark;
  // SetStartTileWorldPosition must have been called by now. With scale 2, the mark at (100, 40)
  // and the tile at world x 3, z 5, the offset is (90, 46), and back again 10 + 90 = 100 and 46 -
  // 6 = 40.
  offset_ = engine::Vector3(c.x - startTileWorldPosition_.z * scale_, c.y + startTileWorldPosition_.x * scale_, c.z);
  engine::Log::Info("grid: " + std::to_string(static_cast<int>(RoundEven(width / kChunkSize))) + "x" +
                    std::to_string(static_cast<int>(RoundEven(height / kChunkSize))));
}

engine::Image* Map::MobIcon(const player::MobHealth* mob) const {
  auto found = mobs_.find(mob);
  return found == mobs_.end() ? nullptr : found->second.icon.get();
}

engine::GameObject* Map::PlayerIcon(const realtime::NetworkView* view) const {
  for (const PlayerEntry& entry : allPlayers_) {
    if (entry.view.get() == view) return entry.icon.get();
  }
  return nullptr;
}

// Also returns an icon that OnBotDestroy has hidden, as long as its entry exists.
engine::GameObject* Map::BotIcon(const engine::GameObject* bot) const {
  for (const BotEntry& entry : bots_) {
    if (entry.bot.get() == bot) return entry.icon.get();
  }
  return nullptr;
}

engine::GameObject* Map::BossIcon(int number) const {
  auto found = bossesIcons_.find(number);
  return found == bossesIcons_.end() ? nullptr : found->second.get();
}

}  // namespace hud

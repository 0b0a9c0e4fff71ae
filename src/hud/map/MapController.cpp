#include "src/hud/map/MapController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/run/GameManager.h"

namespace hud {

namespace {
constexpr engine::UiBuilder::Anchors kLowerLeft{{0, 0}, {0, 0}, {0, 0}};
constexpr engine::UiBuilder::Anchors kLowerLeftCentred{{0, 0}, {0, 0}, {0.5f, 0.5f}};
constexpr engine::Color kBack{0.04f, 0.05f, 0.08f, 0.45f};
constexpr engine::Color kEnteredRoom{0.78f, 0.71f, 0.55f, 1.0f};
constexpr engine::Color kViewedRoom{0.78f, 0.71f, 0.55f, 0.4f};
constexpr engine::Color kCorridor{0.48f, 0.43f, 0.35f, 0.55f};
constexpr engine::Color kHero{0.35f, 0.9f, 0.4f, 1.0f};
constexpr float kHeroMarkSize = 8.0f;
}  // namespace

MapController* MapController::Get() { return engine::Singleton<MapController>::Get(); }

void MapController::Awake() {
  subs_.Add<dungeon::DungeonCreateEvent>(this, &MapController::OnDungeonCreate);
  subs_.Add<dungeon::RoomEnterdEvent>(this, &MapController::OnRoomEnterd);
}

void MapController::OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args) {
  model_ = args ? args->dungeonGridModel : nullptr;
  Build();
}

// Every cell with geometry gets its hidden rectangle; the plan is fitted into the widget.
void MapController::Build() {
  engine::UiBuilder::Clear(transform());
  plan_.clear();
  heroMark_ = nullptr;
  if (!model_) return;
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  bool any = false;
  for (const engine::grid::Cell& cell : model_->cells()) {
    if (cell.cellType == engine::grid::CellType::Unknown) continue;
    const engine::grid::Rectangle& b = cell.bounds;
    const auto x0 = static_cast<float>(b.X()), z0 = static_cast<float>(b.Z());
    const float x1 = x0 + static_cast<float>(b.width()), z1 = z0 + static_cast<float>(b.length());
    minX = any ? std::min(minX, x0) : x0;
    minZ = any ? std::min(minZ, z0) : z0;
    maxX = any ? std::max(maxX, x1) : x1;
    maxZ = any ? std::max(maxZ, z1) : z1;
    any = true;
  }
  const auto* rect = GetComponent<engine::RectTransform>();
  const engine::Vector2 size = rect ? rect->rect().size() : engine::Vector2(200.0f);
  engine::UiBuilder("Back", &transform()).Anchor(engine::UiBuilder::kStretch).Image("MapBack", kBack);
  const float span = std::max(std::max(maxX - minX, maxZ - minZ), 1.0f);
  scale_ = std::min(size.x, size.y) / span;
  // Centred in the widget along the plan's shorter side.
  origin_ = engine::Vector2(minX, minZ) - (size / scale_ - engine::Vector2(maxX - minX, maxZ - minZ)) * 0.5f;
  for (const engine::grid::Cell& cell : model_->cells()) {
    if (cell.cellType == engine::grid::CellType::Unknown) continue;
    const bool isRoom = cell.cellType == engine::grid::CellType::Room;
    const engine::grid::Rectangle& b = cell.bounds;
    engine::UiBuilder made(isRoom ? "Room" : "Corridor", &transform());
    made.Anchor(kLowerLeft)
        .Size(engine::Vector2(static_cast<float>(b.width()), static_cast<float>(b.length())) * scale_)
        .At(ToPlan(static_cast<float>(b.X()), static_cast<float>(b.Z())))
        .Image(isRoom ? "MapRoom" : "MapCorridor", isRoom ? kViewedRoom : kCorridor)
        .Active(false);
    plan_.push_back({cell.id, isRoom, false, made.object().GetComponent<engine::Image>()});
  }
  engine::UiBuilder mark("HeroMark", &transform());
  mark.Anchor(kLowerLeftCentred).Size(engine::Vector2(kHeroMarkSize)).Image("MapHero", kHero);
  heroMark_ = &mark.rect();
}

engine::Vector2 MapController::ToPlan(float tileX, float tileZ) const {
  return (engine::Vector2(tileX, tileZ) - origin_) * scale_;
}

void MapController::OnRoomEnterd(dungeon::RoomEnterdEventArgs* const& args) {
  if (!args) return;
  for (PlanCell& cell : plan_) {
    if (cell.id != args->room.id || !cell.image) continue;
    cell.entered = true;
    cell.image->set_color(kEnteredRoom);
    cell.image->gameObject().SetActive(true);
  }
}

void MapController::GetMapView() {
  for (PlanCell& cell : plan_) {
    if (cell.image) cell.image->gameObject().SetActive(true);
  }
}

bool MapController::IsRoomShown(std::int32_t cellId) const {
  return std::ranges::any_of(plan_, [&](const PlanCell& cell) {
    return cell.id == cellId && cell.image && cell.image->gameObject().activeSelf();
  });
}

void MapController::LateUpdate() {
  engine::RectTransform* mark = heroMark_.get();
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  if (!mark || !model_) return;
  mark->gameObject().SetActive(hero != nullptr);
  if (!hero) return;
  const engine::Vector3 cellSize = model_->gridCellSize();
  const engine::Vector3 at = hero->transform().position();
  mark->set_anchoredPosition(ToPlan(at.x / cellSize.x, at.z / cellSize.z));
}

}  // namespace hud

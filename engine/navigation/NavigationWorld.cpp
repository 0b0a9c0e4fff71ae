/*
 * Keeps the enabled surfaces and obstacles, answers which mesh lies nearest a point, and maps area
 * names to indices. At each frame start it compares the current carve boxes with those of the last
 * rebuild and rebuilds surfaces when they differ. Obstacles therefore need no change notice of
 * their own: moving, resizing, toggling or removing a carving one alters the list.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

NavigationWorld::NavigationWorld(Context& context) : context_(context) {
  areaNames_[0] = "Walkable";
  areaNames_[1] = "Not Walkable";
  areaNames_[2] = "Jump";
  hook_ = context_.AddPhaseHook(FramePhase::FrameStart, [this] { BeginFrame(); });
}

// The hook captures this, so it must go before the object does.
NavigationWorld::~NavigationWorld() { context_.RemovePhaseHook(hook_); }

NavigationWorld& NavigationWorld::Get() { return ClientStatic<NavigationWorld>(); }

void NavigationWorld::AddSurface(NavMeshSurface& surface) {
  if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end()) surfaces_.emplace_back(surface);
  ++version_;
}

void NavigationWorld::RemoveSurface(NavMeshSurface& surface) {
  // Also drops references whose surface no longer exists.
  std::erase_if(surfaces_, [&](const Ref<NavMeshSurface>& r) { return !r || r.get() == &surface; });
  ++version_;
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle) {
  if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) obstacles_.emplace_back(obstacle);
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
  std::erase_if(obstacles_, [&](const Ref<NavMeshObstacle>& r) { return !r || r.get() == &obstacle; });
}

// Skips obstacles that are gone, disabled or not carving. The radius widens x and z only: with
// 0.5, a box from x 1 to 3 becomes 0.5 to 3.5 and its height stays.
std::vector<NavMeshData::Box> NavigationWorld::CarveBoxes(float agentRadius) const {
  std::vector<NavMeshData::Box> boxes;
  for (const auto& r : obstacles_) {
    const NavMeshObstacle* o = r.get();
    if (!o || !o->carving() || !o->isActiveAndEnabled()) continue;
    NavMeshData::Box box;
    o->WorldBounds(box.min, box.max);
    // Agents keep their radius from the hole as they do from walls.
    box.min -= Vector3(agentRadius, 0, agentRadius);
    box.max += Vector3(agentRadius, 0, agentRadius);
    boxes.push_back(box);
  }
  return boxes;
}

std::vector<std::shared_ptr<const NavMeshData>> NavigationWorld::Meshes() const {
  std::vector<std::shared_ptr<const NavMeshData>> meshes;
  for (const auto& r : surfaces_) {
    const NavMeshSurface* s = r.get();
    if (s && s->isActiveAndEnabled() && s->hasData()) meshes.push_back(s->data());
  }
  return meshes;
}

std::shared_ptr<const NavMeshData> NavigationWorld::NearestMesh(Vector3 position, Vector3 halfExtents, int areaMask,
                                                                NavMeshHit& hit) const {
  std::shared_ptr<const NavMeshData> best;
  hit = {};
  for (auto& mesh : Meshes()) {
    NavMeshHit h;
    // Strictly less, so a tie keeps the earlier surface: distances 0.5, 0.2, 0.2 pick the second.
    // With no match, hit stays at its defaults and the result is null.
    if (mesh->Nearest(position, halfExtents, areaMask, h) && (!best || h.distance < hit.distance)) {
      hit = h;
      best = mesh;
    }
  }
  return best;
}

void NavigationWorld::RebuildAll() {
  // Stored with radius 0, as BeginFrame compares, since each surface has its own agent radius.
  // Setting it before the builds means a failed build is not retried every frame.
  lastCarve_ = CarveBoxes(0);
  // Iterates a copy, so a change to surfaces_ during a build cannot invalidate the loop.
  const std::vector<Ref<NavMeshSurface>> walk = surfaces_;
  for (const auto& r : walk) {
    if (NavMeshSurface* s = r.get(); s && !s->geometry().indices.empty()) s->BuildNavMesh();
  }
}

void NavigationWorld::BeginFrame() {
  if (CarveBoxes(0) != lastCarve_) RebuildAll();
}

int NavigationWorld::AreaFromName(const std::string& name) const {
  for (std::size_t i = 0; i < areaNames_.size(); ++i) {
    // Unnamed slots are skipped, so an empty name gives -1 instead of the first free area.
    if (!areaNames_[i].empty() && areaNames_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

void NavigationWorld::SetAreaName(int area, std::string name) {
  if (area < 0 || area >= static_cast<int>(areaNames_.size())) {
    Log::Error("NavMesh area " + std::to_string(area) + " is out of range 0..15");
    return;
  }
  areaNames_[static_cast<std::size_t>(area)] = std::move(name);
}

}  // namespace engine

/*
 * Builds a mesh from the stored geometry and reports each replacement or removal to the navigation
 * world. Enabling and disabling change only the registration, so a built mesh outlasts a disable.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/Log.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

bool NavMeshSurface::BuildNavMesh() {
  NavigationWorld& world = NavigationWorld::Get();
  auto built = NavMeshData::Build(geometry_, settings_, world.CarveBoxes(settings_.agentRadius));
  if (!built) {
    Log::Error("NavMeshSurface \"" + gameObject().name() + "\": build failed, the previous mesh stays");
    return false;
  }
  // Replaced only after success; anyone still sharing the old mesh keeps it alive.
  data_ = std::move(built);
  world.SurfaceBuilt();
  return true;
}

void NavMeshSurface::RemoveData() {
  data_.reset();
  NavigationWorld::Get().SurfaceBuilt();
}

void NavMeshSurface::OnEnable() { NavigationWorld::Get().AddSurface(*this); }
void NavMeshSurface::OnDisable() { NavigationWorld::Get().RemoveSurface(*this); }

}  // namespace engine

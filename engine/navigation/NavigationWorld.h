#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

class Context;
class NavMeshSurface;
class NavMeshObstacle;

// The client's navigation: its enabled surfaces, carving obstacles and area names. When the carved
// boxes changed (an obstacle came, went, moved or toggled carving) the surfaces are rebuilt once, at
// the start of the next frame.
class NavigationWorld {
 public:
  explicit NavigationWorld(Context& context);
  ~NavigationWorld();
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;
  static NavigationWorld& Get();

  void AddSurface(NavMeshSurface& surface);
  void RemoveSurface(NavMeshSurface& surface);
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);
  void SurfaceBuilt() { ++version_; }

  std::vector<NavMeshData::Box> CarveBoxes(float agentRadius) const;
  // Built meshes of enabled surfaces.
  std::vector<std::shared_ptr<const NavMeshData>> Meshes() const;
  // The mesh with a polygon nearest to position within halfExtents; hit filled from it.
  std::shared_ptr<const NavMeshData> NearestMesh(Vector3 position, Vector3 halfExtents, int areaMask,
                                                 NavMeshHit& hit) const;
  void RebuildAll();
  // Grows whenever a surface's mesh changes; agents re-plan on a change.
  std::uint64_t version() const { return version_; }

  int AreaFromName(const std::string& name) const;
  void SetAreaName(int area, std::string name);

 private:
  void BeginFrame();

  Context& context_;
  std::uint64_t hook_ = 0;
  std::vector<Ref<NavMeshSurface>> surfaces_;
  std::vector<Ref<NavMeshObstacle>> obstacles_;
  std::array<std::string, 16> areaNames_{};
  std::uint64_t version_ = 0;
  std::vector<NavMeshData::Box> lastCarve_;
};

}  // namespace engine

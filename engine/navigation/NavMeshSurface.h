#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

class NavMeshData;

// A walkable mesh built at run time from the geometry given to it. Queries and agents see it while
// it is enabled and built.
class NavMeshSurface : public Component {
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  NavMeshBuildSettings& settings() { return settings_; }
  void SetGeometry(NavMeshGeometry geometry) { geometry_ = std::move(geometry); }
  const NavMeshGeometry& geometry() const { return geometry_; }

  // Builds from the geometry, cutting the carving obstacles out; false (logged) when nothing
  // walkable results, and the old mesh is kept.
  bool BuildNavMesh();
  void RemoveData();
  bool hasData() const { return data_ != nullptr; }
  std::shared_ptr<const NavMeshData> data() const { return data_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  NavMeshBuildSettings settings_;
  NavMeshGeometry geometry_;
  std::shared_ptr<NavMeshData> data_;
};

}  // namespace engine

#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine::grid {

class GridDungeonModel;

// A grid dungeon: the object that carries it also carries its GridDungeonBuilder and
// GridDungeonConfig (and optionally a FreeSpaceDecorator and DungeonEventListeners).
// Themes are templates, each instantiated at the world centre of the cells it dresses.
class Dungeon : public Component {
 public:
  // Emptied and refilled by the game per level; themeChances are weights parallel to themes
  // (when their sizes differ, or they add up to nothing, every theme is equally likely).
  std::vector<TemplateRef>& themes() { return themes_; }
  std::vector<float>& themeChances() { return themeChances_; }

  // One synchronous build: layout (GridDungeonBuilder), one theme drawn from the seeded random
  // for the dungeon and dressed on every cell with a floor (a theme override volume's theme where
  // the cell's centre lies in one), floor and wall colliders, free-space dressing, then every
  // enabled listener's OnPostDungeonBuild in component order. A built dungeon is destroyed first.
  void Build();
  // Removes the kit's objects (at the end of the frame, as every destroy), forgets the model, then
  // calls every enabled listener's OnDungeonDestroyed in component order.
  void DestroyDungeon();

  // The last build's model; null before the first build and after a destroy.
  const std::shared_ptr<const GridDungeonModel>& model() const { return model_; }
  // Floors and walls of the last build, for navigation surfaces.
  const NavMeshGeometry& navMeshGeometry() const { return navMeshGeometry_; }
  // The root of the kit's objects: colliders, theme and free-space dressing.
  GameObject* itemsRoot() const { return itemsRoot_.get(); }

 private:
  TemplateRef PickTheme();
  void DressCells(const GridDungeonModel& model, const TemplateRef& theme, Transform& root) const;

  std::vector<TemplateRef> themes_;
  std::vector<float> themeChances_;
  std::shared_ptr<const GridDungeonModel> model_;
  NavMeshGeometry navMeshGeometry_;
  Ref<GameObject> itemsRoot_;
};

}  // namespace engine::grid

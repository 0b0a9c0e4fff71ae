#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/ui/WidgetTable.h"

namespace engine {

class GameObject;
class Transform;
struct LayoutNode;

// The panel, window and screen layouts of data/ui: one file per layout, "ui/<Name>.json", each
// registered as the template <Name>. A node's "component" names a panel class registered here; the
// panel's widget table is bound as the layout is built, before the panel wakes.
class Layouts {
 public:
  // Process-wide, like the component registry; registering again is harmless.
  template <class P>
  static void RegisterPanel(std::string name) {
    ComponentRegistry::Register<P>(name);
    Panels()[std::move(name)] = &WidgetTable::Of<P>();
  }

  // Registers a template for every layout file in the current context's template registry. A file
  // that does not read is logged and left out.
  static void RegisterAll();
  // The layout names found under data/ui, sorted.
  static std::vector<std::string> Names();

  // Builds the layout under parent (the scene root when null); null, logged, when it is unknown.
  static GameObject* Instantiate(std::string_view name, Transform* parent);
  // The object at path under a built layout; null when the layout was not built or has no such object.
  static Transform* Find(GameObject* layout, std::string_view path);
  // Builds the layout and returns what did not resolve ("ui/<Name>.json: <path>: <reason>"),
  // including a file that does not read; the built object, if any, is left in the scene.
  static std::vector<std::string> Check(std::string_view name, Transform* parent);

  // The registered panel class put on every "button" node (say, the game's button, a ClickSource);
  // the composition root sets it. Empty leaves the plain Button.
  static void SetButtonClass(std::string name) { ButtonClass() = std::move(name); }

  // Builds node (and its children) on root, which has a RectTransform; failures are appended.
  static void Build(const LayoutNode& node, GameObject& root, const std::string& file, std::vector<std::string>& failures);

 private:
  static std::map<std::string, const WidgetTable*, std::less<>>& Panels();
  static std::string& ButtonClass();
  // Adds the registered panel class to root and binds its table.
  static void AddPanel(const std::string& name, GameObject& root, const std::string& file,
                       std::vector<std::string>& failures);
};

}  // namespace engine

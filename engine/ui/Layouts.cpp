/*
 * Turns layout files under ui/ into object trees. RegisterAll loads each file and registers a
 * template whose callback runs Build, and Instantiate later finds that template by name. Build
 * applies a node's rectangle and widgets, recurses into its children and binds its panel last.
 * Problems met while building are collected as strings instead of stopping the build: registered
 * templates log them, and Check returns them to its caller.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

GameObject& MakeRectRoot(std::string name, Transform* parent) {
  return GameObject::Create<RectTransform>(std::move(name), parent);
}

std::string FileOf(std::string_view name) { return "ui/" + std::string(name) + ".json"; }

void Place(const LayoutNode& node, UiBuilder& b) {
  // The preset comes first so that explicit anchors and pivot can override it one by one. The
  // dereference relies on LayoutNode::AfterRead having rejected unknown presets.
  if (node.anchor) b.Anchor(*UiBuilder::Preset(*node.anchor));
  RectTransform& rt = b.rect();
  if (node.anchorMin) rt.set_anchorMin(*node.anchorMin);
  if (node.anchorMax) rt.set_anchorMax(*node.anchorMax);
  if (node.pivot) rt.set_pivot(*node.pivot);
  if (node.size) b.Size(*node.size);
  b.At(node.position);
}

void AddWidgets(const LayoutNode& node, UiBuilder& b) {
  if (node.canvas) {
    GameObject& go = b.object();
    // The match value of 0.5 weighs screen width and height equally when scaling from the
    // reference size.
    go.AddComponent<Canvas>().set_sortingOrder(node.canvas->order);
    auto& scaler = go.AddComponent<CanvasScaler>();
    scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.set_referenceResolution(node.canvas->reference);
    scaler.set_matchWidthOrHeight(0.5f);
  }
  if (node.image) {
    b.Image(node.image->sprite, node.image->color);
    if (node.image->fill) b.Fill(*node.image->fill);
  }
  if (node.text) {
    const LayoutNode::TextSpec& t = *node.text;
    b.Text(t.size, t.color, t.align);
    auto* text = b.object().GetComponent<Text>();
    text->set_bold(t.bold);
    text->set_wrap(t.wrap);
    if (t.literal) b.Literal("");
    if (!t.term.empty()) b.Term(t.term);
  }
  if (node.button) b.Button();
  if (node.dropdown) b.Dropdown();
  if (node.group) b.Group(*node.group);
  if (const auto& g = node.layout) {
    if (g->type == "row") {
      b.Row(g->spacing, g->align, g->padding);
    } else if (g->type == "column") {
      b.Column(g->spacing, g->align, g->padding);
    } else {
      // The file has one spacing number, used here both between columns and between rows.
      b.Grid(g->cell, {g->spacing, g->spacing}, g->align, g->padding);
    }
  }
}

}  // namespace

std::map<std::string, const WidgetTable*, std::less<>>& Layouts::Panels() {
  // A function-local static is built on first use, so panels can be registered during static
  // initialisation in whatever order the files run.
  static std::map<std::string, const WidgetTable*, std::less<>> panels;
  return panels;
}

// Name of the class added to every button node; while it is empty, buttons get none.
std::string& Layouts::ButtonClass() {
  static std::string name;
  return name;
}

void Layouts::AddPanel(const std::string& name, GameObject& root, const std::string& file,
                       std::vector<std::string>& failures) {
  Component* panel = ComponentRegistry::Create(name, root);
  const auto table = Panels().find(name);
  // Two registrations are needed: the class in ComponentRegistry and its widget table in Panels.
  // If either is absent the failure is recorded and nothing is bound, but the rest of the tree is
  // still built.
  if (!panel || table == Panels().end()) {
    failures.push_back(file + ": " + root.name() + ": \"" + name + "\" is not a registered panel");
    return;
  }
  // Bind looks up widgets below root, so the children must exist by now. Each failure it returns
  // is prefixed with the file and object name.
  for (const std::string& f : table->second->Bind(*panel, root.transform())) {
    failures.push_back(file + ": " + root.name() + "/" + f);
  }
}

void Layouts::Build(const LayoutNode& node, GameObject& root, const std::string& file,
                    std::vector<std::string>& failures) {
  UiBuilder b(root);
  if (!node.name.empty()) root.set_name(node.name);
  Place(node, b);
  AddWidgets(node, b);
  // Before the node's own panel, whose table may listen to its clicks.
  if (node.button && !ButtonClass().empty() && node.component != ButtonClass()) {
    AddPanel(ButtonClass(), root, file, failures);
  }
  for (const LayoutNode& child : node.children) {
    // Build renames only nodes that have a name, so an unnamed child stays "Object".
    UiBuilder c = b.Child(child.name.empty() ? "Object" : child.name);
    Build(child, c.object(), file, failures);
  }
  // The input field and the slider follow the children because they work with child objects:
  // "Text" and "Placeholder" for the one, "Fill" for the other.
  if (node.input) b.InputField();
  if (const auto& slider = node.slider) b.Slider(slider->min, slider->max, slider->whole);
  // The panel comes last so that its widgets exist when its table binds.
  if (!node.component.empty()) AddPanel(node.component, root, file, failures);
  // Deactivated last, once its children, widgets and panel are in place.
  if (!node.active) root.SetActive(false);
}

std::vector<std::string> Layouts::Names() {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a ui directory that cannot be opened gives an empty range instead of an
  // exception, so no names are found.
  for (const auto& entry : std::filesystem::directory_iterator(DataAssets::Root() / "ui", ec)) {
    // The sprite style table lies beside the layouts (SpriteStyles).
    if (entry.path().extension() == ".json" && entry.path().stem() != "Sprites") names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified; sorting makes the result and the registration order
  // repeatable.
  std::ranges::sort(names);
  return names;
}

void Layouts::RegisterAll() {
  TemplateRegistry& registry = TemplateRegistry::Get();
  for (const std::string& name : Names()) {
    const std::string file = FileOf(name);
    try {
      // The template's callback keeps this reference, so the loaded node must stay alive and in
      // place in DataAssets as long as the template can be instantiated. The file name is captured
      // by value because it ends with the loop pass.
      const LayoutNode& node = DataAssets::Load<LayoutNode>(file);
      registry.Register(std::make_shared<const Template>(
          name,
          [&node, file](GameObject& root) {
            std::vector<std::string> failures;
            Build(node, root, file, failures);
            for (const std::string& f : failures) Log::Error("ui: " + f);
          },
          &MakeRectRoot));
    } catch (const DataError& e) {
      Log::Error(std::string("ui: layout left out: ") + e.what());
    }
  }
}

// Needs RegisterAll to have run. An unknown name is logged and gives nullptr, which callers must
// handle.
GameObject* Layouts::Instantiate(std::string_view name, Transform* parent) {
  const TemplateRef layout = TemplateRegistry::Get().Find(name);
  if (!layout) {
    Log::Error("ui: no layout named " + std::string(name));
    return nullptr;
  }
  return &layout->Instantiate(Vector3(0), Quaternion(1, 0, 0, 0), parent);
}

Transform* Layouts::Find(GameObject* layout, std::string_view path) {
  // Null passes through, so the result of a failed Instantiate can be handed straight in.
  return layout ? layout->transform().Find(path) : nullptr;
}

// Builds the layout once to gather its failures, without registering or logging it. A load error
// is returned as the only entry. The built object is left under parent, and an empty result means
// nothing failed.
std::vector<std::string> Layouts::Check(std::string_view name, Transform* parent) {
  const std::string file = FileOf(name);
  const LayoutNode* node = nullptr;
  try {
    node = &DataAssets::Load<LayoutNode>(file);
  } catch (const DataError& e) {
    return {e.what()};
  }
  std::vector<std::string> failures;
  // Capturing by reference works here because the template is local and is instantiated before the
  // function returns.
  const Template check(std::string(name), [&](GameObject& root) { Build(*node, root, file, failures); }, &MakeRectRoot);
  check.Instantiate(Vector3(0), Quaternion(1, 0, 0, 0), parent);
  return failures;
}

}  // namespace engine

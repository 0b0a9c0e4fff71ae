#pragma once
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/Panels.h"

namespace testing_support {

// A layout given as text, built under parent the way the loader builds a layout file; what did
// not resolve is appended to failures.
inline engine::GameObject& BuildLayoutText(const char* json, std::vector<std::string>& failures,
                                           engine::Transform* parent = nullptr) {
  scenes::RegisterLayouts();
  const auto node = engine::DataReader(engine::Json::parse(json), "ui/Test.json").As<engine::LayoutNode>();
  const engine::Template t(
      "Test", [&](engine::GameObject& root) { engine::Layouts::Build(node, root, "ui/Test.json", failures); },
      [](std::string name, engine::Transform* at) -> engine::GameObject& {
        return engine::GameObject::Create<engine::RectTransform>(name, at);
      });
  engine::GameObject& root = t.Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), parent);
  return root;
}

}  // namespace testing_support

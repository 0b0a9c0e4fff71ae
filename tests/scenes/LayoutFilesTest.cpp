#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/Panels.h"

namespace {

// Every layout of data/ui builds with each of its panels' widgets found where the panel looks.
TEST(LayoutFilesTest, EveryLayoutBuildsAndEveryBindingResolves) {
  engine::Context context;
  engine::ContextScope scope(context);
  scenes::RegisterLayouts();
  engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
  canvas.AddComponent<engine::Canvas>();
  const std::vector<std::string> names = engine::Layouts::Names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    for (const std::string& failure : engine::Layouts::Check(name, &canvas.transform())) ADD_FAILURE() << failure;
  }
}

}  // namespace

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

namespace engine {

class Context;
class GameObject;
class Transform;

// A named factory for an object with its components (a prefab). The builder runs on an object that
// stays asleep until the build ends, so it can set fields before Awake, as a saved object would.
class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;
  // Makes the root object (a UI layout's root has a rect transform); a plain object by default.
  using RootMaker = GameObject& (*)(std::string name, Transform* parent);

  Template(std::string name, Builder builder, RootMaker makeRoot = nullptr);
  const std::string& name() const { return name_; }

  // A copy named name + "(Clone)", at the world position and rotation, under parent when given.
  GameObject& Instantiate(Vector3 position = Vector3(0), Quaternion rotation = Quaternion(1, 0, 0, 0),
                          Transform* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
  RootMaker makeRoot_;
};

using TemplateRef = std::shared_ptr<const Template>;

GameObject& Instantiate(const Template& original, Vector3 position = Vector3(0),
                        Quaternion rotation = Quaternion(1, 0, 0, 0), Transform* parent = nullptr);

// The templates a context knows by name; the composition root registers them at start-up.
class TemplateRegistry {
 public:
  static TemplateRegistry& Get();
  // A later template of a known name replaces the earlier one.
  TemplateRef Register(TemplateRef templ);
  TemplateRef Register(std::string name, Template::Builder builder);
  // The template of that exact name, or nullptr.
  TemplateRef Find(std::string_view name) const;
  // Every registered name, sorted.
  std::vector<std::string> Names() const;

 private:
  std::unordered_map<std::string, TemplateRef> byName_;
};

}  // namespace engine

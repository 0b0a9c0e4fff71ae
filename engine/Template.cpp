/*
 * Turns stored build steps into scene objects and keeps a table of such recipes by name.
 * Instantiating makes a root, holds it inactive, poses it, runs the builder and then lets the
 * activation pass wake the finished tree. The table is reached through the current client, so
 * lookups see what was registered under that same client.
 */
#include "engine/Template.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Template::Template(std::string name, Builder builder, RootMaker makeRoot)
    : name_(std::move(name)), builder_(std::move(builder)), makeRoot_(makeRoot) {}

GameObject& Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
  GameObject& root = makeRoot_ ? makeRoot_(name_ + "(Clone)", parent) : GameObject::Create(name_ + "(Clone)", parent);
  // With this flag set, the refresh below counts the root as inactive, and objects built under it
  // inherit that through their parent.
  root.building_ = true;
  Current().world().RefreshActivation(root);
  root.transform().SetPositionAndRotation(position, rotation);
  try {
    if (builder_) builder_(root);
  } catch (const std::exception& e) {
    // A failed build is logged, and the root is still woken and returned with whatever was built
    // before the throw.
    Log::Exception(e);
  }
  root.building_ = false;
  Current().world().RefreshActivation(root);
  return root;
}

GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return original.Instantiate(position, rotation, parent);
}

TemplateRegistry& TemplateRegistry::Get() { return ClientStatic<TemplateRegistry>(); }

TemplateRef TemplateRegistry::Register(TemplateRef templ) {
  byName_[templ->name()] = templ;
  return templ;
}

TemplateRef TemplateRegistry::Register(std::string name, Template::Builder builder) {
  return Register(std::make_shared<const Template>(std::move(name), std::move(builder)));
}

TemplateRef TemplateRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::string> TemplateRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(byName_.size());
  for (const auto& [name, templ] : byName_) names.push_back(name);
  // The hash map has no dependable order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine

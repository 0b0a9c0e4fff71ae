/*
 * Resolves a panel's widget paths and collects what went wrong. Bind runs the entries in table
 * order; their binders call Resolve and return an empty string on success, and a failure does not
 * stop the loop, so one pass reports them all.
 */
#include "engine/ui/WidgetTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/ui/RectTransform.h"

namespace engine {

std::string WidgetTable::Missing(const std::type_info& widget) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free; when it fails, the raw type name is
  // used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(widget.name(), nullptr, nullptr, &status), std::free);
  return std::string("no ") + (status == 0 && name ? name.get() : widget.name()) + " on the object";
}

Transform& WidgetTable::Resolve(Transform& root, const std::string& path, std::string& failure) {
  if (path.empty()) return root;
  if (Transform* found = root.Find(path)) return *found;
  failure = "no object at this path";
  Transform* at = &root;
  std::string_view rest = path;
  // For "A/B/C" where only A exists, the first step finds A and the next two create B and C.
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string name(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    Transform* next = at->Find(name);
    at = next ? next : &GameObject::Create<RectTransform>(name, at).transform();
  }
  return *at;
}

std::vector<std::string> WidgetTable::Bind(Component& panel, Transform& root) const {
  std::vector<std::string> failures;
  for (const Entry& e : entries_) {
    if (std::string why = e.bind(panel, root); !why.empty()) failures.push_back(e.path + ": " + why);
  }
  return failures;
}

}  // namespace engine

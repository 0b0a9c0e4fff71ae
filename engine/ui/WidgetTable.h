#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/Listen.h"

namespace engine {

// The widgets and click handlers a panel drives, listed once in the panel's
//   static void BindWidgets(engine::WidgetTable& t) {
//     t.Widget("Content/Title", &Panel::title_);
//     t.Click("Content/Close", &Panel::Close);
//   }
// beside BindMethods. Paths are object names below the panel's object ("" is the object itself).
// The layout loader resolves the table before the panel wakes, so Awake sees its widgets.
class WidgetTable {
 public:
  // The member is a W* or a Ref<W>; W is a component class, or GameObject for a subtree the panel
  // shows and hides.
  template <class P, class M>
  void Widget(std::string path, M P::*member) {
    using W = typename WidgetOf<M>::type;
    Add(path, [path, member](Component& panel, Transform& root) -> std::string {
      std::string failure;
      Transform& at = Resolve(root, path, failure);
      W* widget = nullptr;
      if constexpr (std::is_same_v<W, GameObject>) {
        widget = &at.gameObject();
      } else {
        widget = at.gameObject().template GetComponent<W>();
        if (!widget) {
          if (failure.empty()) failure = Missing(typeid(W));
          widget = &at.gameObject().template AddComponent<W>();
        }
      }
      static_cast<P&>(panel).*member = widget;
      return failure;
    });
  }
  // A button at path whose clicks call method on the panel while the panel lives; the clicks come
  // from the button's ClickSource when it has one.
  template <class P>
  void Click(std::string path, void (P::*method)()) {
    Add(path, [path, method](Component& panel, Transform& root) -> std::string {
      std::string failure;
      Transform& at = Resolve(root, path, failure);
      auto* button = at.gameObject().GetComponent<Button>();
      if (!button) {
        if (failure.empty()) failure = Missing(typeid(Button));
        button = &at.gameObject().AddComponent<Button>();
      }
      auto* source = at.gameObject().GetComponent<ClickSource>();
      Listen(source ? source->onClick() : button->onClick(), &static_cast<P&>(panel), method);
      return failure;
    });
  }

  // Binds every entry of the table on panel; each failure reads "path: reason". What a failed entry
  // names is made empty in its place, so a panel never wakes with a missing widget.
  std::vector<std::string> Bind(Component& panel, Transform& root) const;
  bool empty() const { return entries_.empty(); }

  // The table of P, from its BindWidgets when it has one.
  template <class P>
  static const WidgetTable& Of() {
    static const WidgetTable table = [] {
      WidgetTable t;
      if constexpr (requires(WidgetTable& w) { P::BindWidgets(w); }) P::BindWidgets(t);
      return t;
    }();
    return table;
  }

 private:
  template <class M>
  struct WidgetOf;
  template <class W>
  struct WidgetOf<W*> {
    using type = W;
  };
  template <class W>
  struct WidgetOf<Ref<W>> {
    using type = W;
  };
  // The object at path under root; made (with its missing parents) when there is none.
  static Transform& Resolve(Transform& root, const std::string& path, std::string& failure);
  static std::string Missing(const std::type_info& widget);
  using Binder = std::function<std::string(Component& panel, Transform& root)>;
  struct Entry {
    std::string path;
    Binder bind;
  };
  void Add(std::string path, Binder bind) { entries_.push_back({std::move(path), std::move(bind)}); }
  std::vector<Entry> entries_;
};

}  // namespace engine

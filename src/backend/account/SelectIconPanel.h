#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

class AccountIconsData;

// The account picture selection: one entry per picture, shown on request, hidden once one is chosen.
class SelectIconPanel final : public engine::Component {
 public:
  // Set with the scene, before the component wakes.
  const AccountIconsData* iconsData = nullptr;
  // The template of one entry; it carries an AccountIconElement.
  engine::TemplateRef accountIconPrefab;

  engine::GameObject* content() const { return content_.get(); }
  engine::Transform* iconsContent() const { return iconsContent_.get(); }

  void Awake() override;
  void Start() override;

 private:
  void Show();
  void Hide();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Transform> iconsContent_;
  core::Subscriptions subs_;
};

}  // namespace backend

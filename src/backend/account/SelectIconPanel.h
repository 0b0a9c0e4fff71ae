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
  // Set with the scene, before the component wakes; the entry template carries an AccountIconElement.
  void Setup(const AccountIconsData& iconsData, engine::TemplateRef accountIconPrefab);

  engine::GameObject* content() const { return content_.get(); }
  engine::Transform* iconsContent() const { return iconsContent_.get(); }

  void Awake() override;
  void Start() override;

 private:
  void Show();
  void Hide();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Transform> iconsContent_;
  const AccountIconsData* iconsData_ = nullptr;
  engine::TemplateRef accountIconPrefab_;
  core::Subscriptions subs_;
};

}  // namespace backend

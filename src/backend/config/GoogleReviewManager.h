#pragma once
#include <string>

#include "engine/Component.h"

namespace backend {

// Runs the platform's in-app store review prompt: ask for a ticket, then show the dialog with it.
class GoogleReviewManager : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void ShowReview();
  // Called by name from the native side; only logs the action's number.
  void OnAndroidRatingDialogCallback(std::string userAction);

 private:
  engine::Routine ReviewCoroutine();
};

}  // namespace backend

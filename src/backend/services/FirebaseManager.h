#pragma once
#include "engine/Component.h"

namespace backend {

// Starts the analytics SDK that holds the consent settings, and passes the player's consent to it
// once per device.
class FirebaseManager final : public engine::Component {
 public:
  static void Init();
  static bool firebaseInitialized();
  // The ads mediation SDK's consent flags: whether a consent dialog was answered, and the answer.
  static void SetConsented(bool isCMPShowed, bool isGranted);

  void Awake() override;
  void Start() override;

 private:
  static void InitializeFirebase();
  engine::Routine ConsentRoutine(bool granted);
};

}  // namespace backend

#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
class ParticleSystem;
}
namespace realtime {
class NetworkView;
}

namespace settings {

// Switches the effects of a shared object on and off for every player of the room: the behaviour's
// client sends, and every client, the sender included, plays or stops the effect on arrival. The
// local operations serve purely local effects.
class ParticleController final : public engine::Component {
 public:
  struct ParticleElement {
    std::string particleName;
    engine::ParticleSystem* particle = nullptr;
  };

  static void BindMethods(engine::MethodTable& t);

  // Template values. The one-shot start effect plays for startParticlesDuration at every enable.
  void SetStartParticles(engine::ParticleSystem* particlesOnStart, float startParticlesDuration);
  void SetParticles(engine::ParticleSystem* particles);
  void SetAdditionalParticles(std::vector<ParticleElement> elements);
  // The main effect's sweep about its local x axis.
  void SetAnimation(float startDegrees, float endDegrees, float animateTime);

  void Awake() override;
  void OnEnable() override;

  void EnableParticlesNet();
  // An empty name sends nothing.
  void EnableParticlesNet(const std::string& particleName);
  void DisableParticlesNet();
  // An empty name sends nothing as well: no element can carry it.
  void DisableParticlesNet(const std::string& particleName);
  void AnimateNet();

  // Local operations, and the handlers of the remote calls.
  void EnablePaticles();
  void EnablePaticles(std::string particleName);
  void DisableParticles();
  void DisableParticles(std::string particleName);
  void Animate();
  void DisableParticlesWithDelay(float delay);

  engine::ParticleSystem* particles() const { return particles_.get(); }
  // The named effect, or nullptr.
  engine::ParticleSystem* Named(const std::string& particleName) const;

 private:
  struct Element {
    std::string particleName;
    engine::Ref<engine::ParticleSystem> particle;
  };
  realtime::NetworkView* view() const;
  engine::ParticleSystem* FindNamed(const std::string& particleName) const;
  engine::Routine StopStartParticles(float delay);
  engine::Routine StopLater(float delay);
  engine::Routine Sweep();

  engine::Ref<engine::ParticleSystem> particlesOnStart_;
  float startParticlesDuration_ = 0;
  engine::Ref<engine::ParticleSystem> particles_;
  std::vector<Element> additionalParticles_;
  float startDegrees_ = 0;
  float endDegrees_ = 0;
  float animateTime_ = 0;
  engine::Ref<realtime::NetworkView> photonView_;
};

}  // namespace settings

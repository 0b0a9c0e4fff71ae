#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/BoundMethod.h"
#include "engine/Component.h"
#include "engine/Value.h"
#include "realtime/Op.h"

namespace realtime {

class RealtimeClient;

// The networked identity of an object: its view id, owner and creation data, and the remote calls
// sent through it. Created by the realtime client when it creates the object over the network.
class NetworkView : public engine::Component {
 public:
  std::int32_t viewID() const { return viewId_; }
  // 0 for a room object, which the master client controls.
  std::int32_t ownerActorNr() const { return owner_; }
  bool isSceneView() const { return owner_ == 0; }
  // The actor that controls it: its owner, or the master for a room object.
  std::int32_t controllerActorNr() const;
  // Whether the message being handled came from the client that controls it.
  bool isSentByController() const;
  // Whether this client controls it: its owner, or the master for a room object.
  bool isMine() const;
  const engine::ValueArray& instantiationData() const { return data_; }
  // Whether the transform's position and rotation travel with the state.
  bool synchronizePosition() const { return syncPosition_; }
  void set_synchronizePosition(bool on) { syncPosition_ = on; }

  // Calls the bound method M on this object's components at target, under the name M is bound under.
  template <auto M, class... T>
    requires engine::BoundMethod<M>::template kTakes<T...>
  void RPC(RpcTarget target, T&&... args) {
    if (const std::string* method = engine::BoundMethod<M>::Name()) {
      const auto values = engine::BoundMethod<M>::Values(std::forward<T>(args)...);
      RPC(*method, target, std::span<const engine::Value>(values));
    }
  }
  // Calls method by name on this object's components at target; All runs here at once too.
  // For names that come from data; code names the member instead.
  void RPC(const std::string& method, RpcTarget target, std::span<const engine::Value> args = {});
  template <class... A>
  void RPC(const std::string& method, RpcTarget target, A&&... args) {
    const engine::Value values[] = {engine::Value(std::forward<A>(args))...};
    RPC(method, target, std::span<const engine::Value>(values, sizeof...(A)));
  }
  // Calls the bound method M on this object at one player only.
  template <auto M, class... T>
    requires engine::BoundMethod<M>::template kTakes<T...>
  void RpcToPlayer(std::int32_t actor, T&&... args) {
    if (const std::string* method = engine::BoundMethod<M>::Name()) {
      const auto values = engine::BoundMethod<M>::Values(std::forward<T>(args)...);
      RpcToPlayer(*method, actor, std::span<const engine::Value>(values));
    }
  }
  // Calls method on this object at one player only.
  void RpcToPlayer(const std::string& method, std::int32_t actor, std::span<const engine::Value> args = {});

  void OnDestroy() override;

 private:
  friend class RealtimeClient;
  void Setup(RealtimeClient& client, std::int32_t viewId, std::int32_t owner, engine::ValueArray data);

  RealtimeClient* client_ = nullptr;  // the context's client, which outlives its objects
  std::int32_t viewId_ = 0;
  std::int32_t owner_ = 0;
  bool syncPosition_ = true;
  engine::ValueArray data_;
};

}  // namespace realtime

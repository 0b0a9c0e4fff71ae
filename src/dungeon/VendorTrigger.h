#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEvent.h"

namespace dungeon {

// A trigger for what each player does on their own screen: it runs on every client.
class VendorTrigger : public engine::Component {
 public:
  using Handler = core::EventHandler<core::Untyped>;


  virtual void Run();
  void Subscribe(const Handler& handler) { onTrigger_.push_back(handler); }
  void Unsubscribe(const Handler& handler);
  template <class T, class M>
  void Subscribe(T* target, M member) { Subscribe(Handler::Bind(target, member)); }
  template <class T, class M>
  void Unsubscribe(T* target, M member) { Unsubscribe(Handler::Bind(target, member)); }
  std::string GetNameOfTriggeredPlayer() const;
  // A trader's pair of triggers: the handlers hang on both; a missing trigger is logged.
  template <class T, class Trade, class End>
  static void SubscribeTrade(VendorTrigger* trade, VendorTrigger* endTrade, T* target, Trade onTrade, End onEnd) {
    if (Present(trade, "tradeTrigger")) trade->Subscribe(target, onTrade);
    if (Present(endTrade, "endTradeTrigger")) endTrade->Subscribe(target, onEnd);
  }

 private:
  static bool Present(const VendorTrigger* trigger, const char* name);

  std::vector<Handler> onTrigger_;
  std::string triggerName_;
  bool runsOneTime_ = false;
  bool alreadyWasRun_ = false;
};

}  // namespace dungeon

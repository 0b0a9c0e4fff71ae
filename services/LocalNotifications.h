#pragma once
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace services {

// The device's local notification service, as a stand-in that records what the game asked of it.
class LocalNotifications {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
  };
  struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    engine::DateTime fireTime;  // device local time
    std::string channelId;
  };

  static LocalNotifications& Get();

  void RegisterChannel(Channel channel);
  // Returns the id the device assigns (1, 2, ...; never 0).
  int Schedule(std::string title, std::string text, engine::DateTime fireTime, std::string channelId);
  // Pending or shown; an unknown id is ignored.
  void Cancel(int id);

  const std::vector<Channel>& channels() const { return channels_; }
  // Scheduled and not cancelled, in scheduling order.
  const std::vector<Notification>& pending() const { return pending_; }
  const std::vector<int>& cancelled() const { return cancelled_; }

 private:
  std::vector<Channel> channels_;
  std::vector<Notification> pending_;
  std::vector<int> cancelled_;
  int nextId_ = 1;
};

}  // namespace services

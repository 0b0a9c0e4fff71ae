/*
 * Records channels, scheduled notifications and cancellations in memory and logs the first two.
 * Nothing here fires a notification, so an entry stays pending until it is cancelled.
 */
#include "services/LocalNotifications.h"

#include <string>

#include "engine/Context.h"
#include "engine/Log.h"

namespace services {

LocalNotifications& LocalNotifications::Get() { return engine::ClientStatic<LocalNotifications>(); }

void LocalNotifications::RegisterChannel(Channel channel) {
  engine::Log::Info("notifications: channel " + channel.id + " registered");
  channels_.push_back(std::move(channel));
}

int LocalNotifications::Schedule(std::string title, std::string text, engine::DateTime fireTime,
                                 std::string channelId) {
  const int id = nextId_++;
  // Logged before title is moved into the list.
  engine::Log::Info("notifications: #" + std::to_string(id) + " \"" + title + "\" at " + fireTime.ToString());
  pending_.push_back(Notification{id, std::move(title), std::move(text), fireTime, std::move(channelId)});
  return id;
}

void LocalNotifications::Cancel(int id) {
  // Recorded even when nothing pending has this id, so repeated and unknown ids appear in
  // cancelled() too.
  cancelled_.push_back(id);
  std::erase_if(pending_, [id](const Notification& n) { return n.id == id; });
}

}  // namespace services

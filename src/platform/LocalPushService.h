#pragma once
// The push-notification service of this build. It hands each session a fresh random registration
// token, and delivers messages dropped as JSON files into push/ in the data folder
// ({"from": "…", "data": {"key": "text", …}}), looking once a second; a delivered file is removed,
// one that does not read is renamed to end in ".bad" and named in the log.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/PushService.h"

namespace nk {

class LocalPushService : public PushService {
 public:
  static constexpr float kPollSeconds = 1.0f;

  static LocalPushService& instance();

  SubscriptionId Subscribe(PushListenerCalls calls) override;
  void Unsubscribe(SubscriptionId id) override;
  void Pump(float realSeconds) override;

  // The inbox folder: push/ in the data folder.
  static std::string Folder();
  // Looks into the inbox now.
  void DeliverInbox();
  // Forgotten: no listeners, no token (a fresh engine).
  void Reset();

 private:
  struct Subscriber {
    SubscriptionId id;
    PushListenerCalls calls;
  };
  void Broadcast(const PushMessage& message);
  const std::string& Token();
  const std::filesystem::path& Inbox();

  std::vector<Subscriber> subscribers_;
  SubscriptionId nextId_ = 1;
  std::string token_;
  float sincePoll_ = 0.0f;
  // Worked out at the first look of each engine, when the data folder is settled, so the look
  // once a second reaches the heap only when the inbox exists.
  std::filesystem::path inbox_;
};

}  // namespace nk

#pragma once
// The application's push-notification listener: from the start it hears the service's
// registration token and incoming messages, and writes their arrival to the log. The token is a
// credential for sending to this device, so the log shows only its first characters; a sender
// is outside text, so it is logged cleaned of control characters and cut short.
#include <string>

#include "platform/Component.h"
#include "platform/PushService.h"

namespace nk {

class PushListener : public Behaviour<PushListener> {
 public:
  static inline PushListener* instance = nullptr;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const PushMessage& message);
  // What the log shows of a token and of a sender.
  static std::string TokenFingerprint(const std::string& token);
  static std::string CleanSender(const std::string& from);

 private:
  PushService::SubscriptionId subscription_ = 0;
};

}  // namespace nk

#pragma once
// What the game hears from the push-notification service: the device's registration token when
// the service hands one out (and again when it changes), and each incoming message with its
// sender. Answers reach listeners on the main thread.
#include <functional>
#include <map>
#include <string>

namespace nk {

struct PushMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

struct PushListenerCalls {
  std::function<void(const std::string& token)> tokenReceived;
  std::function<void(const PushMessage& message)> messageReceived;
};

class PushService {
 public:
  using SubscriptionId = int;

  virtual ~PushService() = default;
  virtual SubscriptionId Subscribe(PushListenerCalls calls) = 0;
  virtual void Unsubscribe(SubscriptionId id) = 0;
  // A service that delivers from the game's own loop does its work here, once a frame, with the
  // real seconds since the last call; others ignore it.
  virtual void Pump(float realSeconds) = 0;

  // The service the game uses (the local stand-in unless another is installed).
  static PushService& current();
  // Borrowed; nullptr goes back to the local stand-in.
  static void Install(PushService* service);
};

}  // namespace nk

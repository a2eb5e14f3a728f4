/*
 * Keeps one listener alive across scene loads, subscribes its static handlers to the push service
 * and pumps that service each frame. The handlers log only shortened or cleaned text.
 */
#include "platform/PushListener.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace nk {

namespace {

constexpr size_t kFingerprintLength = 6;
constexpr size_t kSenderLength = 64;

}  // namespace

void PushListener::OnCreate() {
  // A second listener removes its own object and returns before subscribing, otherwise every
  // arrival would be logged twice.
  if (instance != nullptr && instance != this) {
    scene().Destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().DontDestroyOnLoad();
  subscription_ = PushService::current().Subscribe({OnTokenReceived, OnMessageReceived});
}

void PushListener::OnDestroy() {
  // A duplicate never subscribed, so its destruction must leave the first listener's subscription
  // and pointer alone.
  if (instance != this) return;
  PushService::current().Unsubscribe(subscription_);
  instance = nullptr;
}

void PushListener::OnFrame() { PushService::current().Pump(Time::unscaledDeltaTime()); }

void PushListener::OnTokenReceived(const std::string& token) {
  Log::Info("Received a registration token: {}", TokenFingerprint(token));
}

void PushListener::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received a new message from: {}", CleanSender(message.from));
}

std::string PushListener::TokenFingerprint(const std::string& token) {
  // Six bytes or fewer would be the whole token, so only the length is shown.
  if (token.size() <= kFingerprintLength) return "(" + std::to_string(token.size()) + " characters)";
  return token.substr(0, kFingerprintLength) + "… (" + std::to_string(token.size()) + " characters)";
}

std::string PushListener::CleanSender(const std::string& from) {
  std::string clean;
  for (const char c : from) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the < 0x20 test,
    // turning into '?'.
    const auto byte = static_cast<unsigned char>(c);
    // Cut only before the first byte of a character, so the log stays valid UTF-8.
    if (clean.size() >= kSenderLength && (byte & 0xC0) != 0x80) return clean + "…";
    clean += (byte < 0x20 || byte == 0x7f) ? '?' : c;
  }
  return clean;
}

}  // namespace nk

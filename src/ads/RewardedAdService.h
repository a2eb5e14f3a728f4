#pragma once
// What the game asks of the rewarded-advertising service: create an advertisement for an
// ad-unit identifier, load it, ask whether it is loaded, show it, and hear its six
// notifications. Every notification reaches the game on the main thread, at the start of a
// later frame, once per event, with opening before closed.
#include <functional>
#include <memory>
#include <string>

namespace nk {

struct RewardedAdListener {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void(const std::string& text)> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(const std::string& reward)> earned;
  std::function<void(const std::string& text)> closed;
};

class RewardedAdService {
 public:
  using AdId = int;

  virtual ~RewardedAdService() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual AdId Create(const std::string& adUnitId, RewardedAdListener listener) = 0;
  // Forgets the advertisement; it sends nothing more.
  virtual void Drop(AdId ad) = 0;
  virtual void Load(AdId ad) = 0;
  virtual bool IsLoaded(AdId ad) const = 0;
  virtual void Show(AdId ad) = 0;

  // The service the game uses (the simulated one unless another is installed).
  static RewardedAdService& current();
  // Borrowed; nullptr goes back to the simulated service.
  static void Install(RewardedAdService* service);
};

}  // namespace nk

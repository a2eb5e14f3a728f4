#pragma once
// A multicast event without arguments: any number of listeners join and leave (the game raises
// nightfall and daybreak, game over).
#include <functional>
#include <utility>
#include <vector>

namespace nk {

class Event {
 public:
  using ListenerId = int;

  ListenerId Add(std::function<void()> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void Remove(ListenerId id) { std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; }); }
  bool HasListeners() const { return !listeners_.empty(); }
  // Calls every listener in the order added; a listener that joins or leaves counts from the next raise.
  void Invoke() const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) l.call();
  }

 private:
  struct Listener {
    ListenerId id;
    std::function<void()> call;
  };
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace nk

#pragma once
// The zombies as the run's controller and the clock drive them: waves at nightfall, burning at
// daybreak, freezing while the run is paused by an advertisement or over. The spawner (above)
// answers.
namespace nk {

class GameObject;

class ZombieHorde {
 public:
  // The running stage's spawner, or nullptr.
  static inline ZombieHorde* current = nullptr;

  virtual void StartNight() = 0;
  // Every live zombie starts burning.
  virtual void BurnAll() = 0;
  // Every zombie under `container` dies at once.
  virtual void KillAllUnder(GameObject& container) = 0;
  virtual void SetZombiesEnabled(bool enabled) = 0;
  virtual void SetSpawningEnabled(bool enabled) = 0;

 protected:
  ~ZombieHorde() = default;
};

}  // namespace nk

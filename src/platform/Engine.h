#pragma once
// The runtime: the current scene, the routine scheduler, the key-value store and the platform
// services, and the frame loop (RunFrame) that sequences every step of a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/RoutineScheduler.h"

namespace nk {

class Scene;
class KeyValueStore;
class Renderer;

// What the host settled before making the engine, kept for the engine's life: the folder the store,
// the log and the saves live in, and whether the run is headless (tests, sim, bot). Application
// reads both from the current engine, so they go when the engine goes.
struct HostSetup {
  std::string dataFolder;  // empty: Application::DefaultDataFolder()
  bool headless = false;
};

// Progress of a scene loading in the background.
struct SceneLoad {
  int index = -1;
  float progress = 0.0f;
  bool done = false;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  // The store is borrowed by the engine and must outlive it.
  explicit Engine(KeyValueStore& store, HostSetup host = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine the game runs in: the one made last that still exists.
  static Engine& current();
  static bool exists() { return current_ != nullptr; }

  void RegisterScene(int index, SceneBuilder builder);
  // Loads at the end of this frame (before the first frame when no scene is loaded yet).
  void LoadScene(int index);
  // Loads over the next frames; the old scene keeps running until the new one replaces it.
  const SceneLoad& LoadSceneAsync(int index);
  Scene& scene() const { return *scene_; }
  bool hasScene() const { return scene_ != nullptr; }

  // Runs one whole frame of `realSeconds` of wall-clock time.
  void RunFrame(float realSeconds);

  // A callback from an outside service, delivered on the main thread at the start of a frame.
  void Post(std::function<void()> answer);

  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  RoutineScheduler& routines() { return routines_; }
  KeyValueStore& store() { return *store_; }
  const HostSetup& host() const { return host_; }

 private:
  void ApplySceneChange();
  void BuildScene(int index);
  void DeliverAnswers();

  static inline Engine* current_ = nullptr;
  Engine* previous_ = nullptr;
  KeyValueStore* store_;
  HostSetup host_;
  RoutineScheduler routines_;
  std::map<int, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  int pendingLoad_ = -1;
  SceneLoad backgroundLoad_;
  int backgroundFrames_ = 0;
  std::vector<std::function<void()>> answers_;
  Renderer* renderer_ = nullptr;
};

// A backend that draws the scene (the SDL front end). The headless backend has none.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(Scene& scene) = 0;
};

}  // namespace nk

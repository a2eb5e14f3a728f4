/*
 * Adds the cloud save and push listener objects to a scene, each only while its static `instance`
 * is still null.
 */
#include "scenes/AppServices.h"

#include "persistence/PlayCloudDataManager.h"
#include "platform/GameObject.h"
#include "platform/PushListener.h"
#include "platform/Scene.h"

namespace nk {

void BuildAppServices(Scene& scene) {
  if (PlayCloudDataManager::instance == nullptr) {
    scene.CreateObject("PlayGameCloudData").AddComponent<PlayCloudDataManager>();
  }
  if (PushListener::instance == nullptr) scene.CreateObject("PushListener").AddComponent<PushListener>();
}

}  // namespace nk

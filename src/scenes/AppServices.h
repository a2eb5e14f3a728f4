#pragma once
// The application's platform listeners that outlive every scene: the bridge to the cloud saved
// game and the push-notification listener. Each scene builds them; the first ones stay and later
// copies step aside.
namespace nk {

class Scene;

void BuildAppServices(Scene& scene);

}  // namespace nk

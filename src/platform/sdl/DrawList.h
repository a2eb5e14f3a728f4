#pragma once
// The world's drawings of one frame in draw order: sprites by sorting order, ties in the order they
// were shown, and each beam above the sprites of its own order. Sprites are resolved against the
// atlas and placed in the world once here, for the ground cache and the painter alike.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Camera.h"
#include "platform/Math.h"
#include "platform/sdl/AtlasTexture.h"

namespace nk {
class Scene;
class LineRenderer;
}  // namespace nk

namespace nk::sdl {

struct DrawItem {
  int order = 0;
  int seq = 0;
  const AtlasSprite* sprite = nullptr;  // nullptr for a beam
  const LineRenderer* line = nullptr;
  std::array<Vec2, 4> corners{};  // world: bottom-left, top-left, top-right, bottom-right of the image
  Color color;
  Rect bounds;
};

class DrawList {
 public:
  explicit DrawList(const AtlasTexture& atlas) : atlas_(&atlas) {}

  void Collect(Scene& scene);
  const std::vector<DrawItem>& items() const { return items_; }

 private:
  void AddSprites(Scene& scene);
  void AddLines(Scene& scene);
  const AtlasSprite* Resolve(const std::string& id);

  const AtlasTexture* atlas_;
  std::vector<DrawItem> items_;
  std::unordered_set<std::string> unknown_;  // ids already reported missing
};

}  // namespace nk::sdl

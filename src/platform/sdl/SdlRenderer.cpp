/*
 * Draws one frame: clears to the camera's colour, then queues the world and the canvases into one
 * shared batch. The painters all feed that batch, so the order of the calls decides what covers
 * what. Draw ends with a flush but does not present, which leaves the finished pixels for the
 * frame loop to capture or show.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <utility>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"

namespace nk::sdl {

namespace {

constexpr Color kNoCamera{0.05f, 0.05f, 0.07f, 1.0f};

// Tests the box around the four corners, so a turned rectangle near a screen corner may be kept
// though nothing of it shows, but one that shows is not dropped.
bool OffScreen(const RectFrame& frame, Vec2 screen) {
  const auto corners = frame.Corners();
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return hi.x < 0.0f || hi.y < 0.0f || lo.x > screen.x || lo.y > screen.y;
}

}  // namespace

// The painters are built from atlas_, batch_ and glyphs_, and members are initialised in the order
// the class declares them, so those three must stay declared ahead of their users.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SheetSource sheet, std::vector<std::string> fontFolders)
    : renderer_(renderer),
      atlas_(renderer, std::move(sheet)),
      batch_(renderer),
      glyphs_(atlas_, std::move(fontFolders)),
      text_(glyphs_, batch_),
      images_(atlas_, batch_),
      sprites_(atlas_, batch_),
      list_(atlas_),
      ground_(renderer, sprites_, batch_) {
  // Queued quads still point at glyph images in the texture, so they are drawn before the cache is
  // cleared. The hook captures this, which ties it to the object's address.
  glyphs_.SetBeforeClear([this] { batch_.Flush(); });
}

std::vector<std::string> SdlRenderer::DefaultFontFolders(const std::string& assetsDir) {
  return {assetsDir + "/fonts", "/usr/share/fonts/truetype/dejavu"};
}

// The glyphs and the ground layer both depend on the atlas texture, so it is restored before they
// are discarded.
void SdlRenderer::OnDeviceReset() {
  atlas_.Restore();
  glyphs_.Clear();
  ground_.Invalidate();
}

void SdlRenderer::Draw(Scene& scene) {
  batch_.ResetCounts();
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Camera* camera = Camera::main(scene);
  const SDL_Color clear = GeometryBatch::ToSdl(camera != nullptr ? camera->backgroundColor : kNoCamera);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  // Without a camera the world is skipped, but the canvases are still drawn over the fallback
  // colour.
  if (camera != nullptr) DrawWorld(scene, *camera, screen);
  Canvas::CollectInDrawOrder(scene, canvases_);
  for (const Canvas* canvas : canvases_) DrawCanvas(*canvas, screen);
  batch_.Flush();
}

void SdlRenderer::DrawWorld(Scene& scene, const Camera& camera, Vec2 screen) {
  const WorldView view = WorldView::Of(camera, screen);
  list_.Collect(scene);
  const std::vector<DrawItem>& items = list_.items();
  // The count covers the leading items the ground layer stands in for. If it is 40 of 100, the
  // blit replaces items 0 to 39 and the loop draws 40 to 99; at 0 every item goes through the
  // loop.
  const size_t cached = ground_.Prepare(items, view, camera.backgroundColor);
  if (cached > 0) ground_.Blit(view);
  for (size_t i = cached; i < items.size(); ++i) sprites_.Draw(items[i], view, true);
}

void SdlRenderer::DrawCanvas(const Canvas& canvas, Vec2 screen) {
  canvas.CollectElements(elements_);
  for (const CanvasElement& element : elements_) {
    if (OffScreen(element.frame, screen)) continue;
    if (const Image* image = element.rect->image(); image != nullptr && image->isActiveAndEnabled()) {
      const Button* button = image->GetComponent<Button>();
      const Color tint = button != nullptr && button->enabled() ? button->tint() : Color::White();
      images_.Draw(*image, tint, element.frame, screen.y);
    }
    // Queued after the image of the same element, so a label lies on top of its background.
    if (const Text* text = element.rect->text(); text != nullptr && text->isActiveAndEnabled()) {
      text_.Draw(*text, element.frame, screen.y);
    }
  }
}

}  // namespace nk::sdl

#pragma once
// Draws a scene through SDL_Renderer (frame step 11): the map through the main camera (the cached
// ground layer, then every other sprite and beam in draw order), then every canvas in its order,
// screen canvases scaled by the window's height from 1280×720 and world canvases (health bars,
// building panels) through the camera. Everything comes from one texture in as few
// SDL_RenderGeometry calls as the draw order allows.
#include <SDL_render.h>

#include <string>
#include <vector>

#include "platform/SpriteSheet.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/sdl/AtlasTexture.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/GroundCache.h"
#include "platform/sdl/ImagePainter.h"
#include "platform/sdl/SpritePainter.h"
#include "platform/sdl/TextPainter.h"

namespace nk::sdl {

class SdlRenderer : public Renderer {
 public:
  // The fonts are looked up in each folder in turn (the game's assets/fonts, then the system's).
  SdlRenderer(SDL_Renderer* renderer, SheetSource sheet, std::vector<std::string> fontFolders);

  static std::vector<std::string> DefaultFontFolders(const std::string& assetsDir);

  bool ok() const { return atlas_.ok(); }
  void Draw(Scene& scene) override;
  void OnTargetsReset() { ground_.Invalidate(); }
  void OnDeviceReset();

  // What the last frame took.
  const FrameCounts& counts() const { return batch_.counts(); }
  int groundRebuilds() const { return ground_.rebuilds(); }
  int groundTextureWidth() const { return ground_.textureWidth(); }
  int groundTextureHeight() const { return ground_.textureHeight(); }

 private:
  void DrawWorld(Scene& scene, const Camera& camera, Vec2 screen);
  void DrawCanvas(const Canvas& canvas, Vec2 screen);

  SDL_Renderer* renderer_;
  AtlasTexture atlas_;
  GeometryBatch batch_;
  GlyphCache glyphs_;
  TextPainter text_;
  ImagePainter images_;
  SpritePainter sprites_;
  DrawList list_;
  GroundCache ground_;
  std::vector<Canvas*> canvases_;
  std::vector<CanvasElement> elements_;
};

}  // namespace nk::sdl

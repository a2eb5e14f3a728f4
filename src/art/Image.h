#pragma once
// A plain RGBA8 pixel buffer, rows top to bottom, four bytes a pixel in the order R, G, B, A.
// Colours are stored with straight (non-premultiplied) alpha, which is what an SDL texture with
// the ordinary blend mode expects, so the atlas can be uploaded as it stands.
#include <cstdint>
#include <vector>

namespace nk::art {

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  std::uint8_t* Pixel(int x, int y) { return &pixels_[Index(x, y)]; }
  const std::uint8_t* Pixel(int x, int y) const { return &pixels_[Index(x, y)]; }
  const std::vector<std::uint8_t>& Bytes() const { return pixels_; }
  // Hands the pixels over, leaving an empty image.
  std::vector<std::uint8_t> TakeBytes();

  // Copies `source` with its top-left corner at (x, y); the source must fit.
  void Blit(const Image& source, int x, int y);
  // Copies source pixels over the destination wherever the source is not fully transparent,
  // blending partially covered ones.
  void Composite(const Image& source, int x, int y);
  void FillRect(int x, int y, int w, int h, const std::uint8_t rgba[4]);

 private:
  std::size_t Index(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace nk::art

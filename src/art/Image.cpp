/*
 * Fills, copies and blends blocks of RGBA pixels in place. Blit and Composite need the source to
 * lie wholly inside the target, whereas FillRect clips to it.
 */
#include "art/Image.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace nk::art {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {
  assert(width >= 0 && height >= 0);
}

// The size is zeroed along with the pixels, so Empty() agrees with the emptied buffer.
std::vector<std::uint8_t> Image::TakeBytes() {
  width_ = height_ = 0;
  return std::exchange(pixels_, {});
}

void Image::Blit(const Image& source, int x, int y) {
  assert(x >= 0 && y >= 0 && x + source.width_ <= width_ && y + source.height_ <= height_);
  const std::size_t rowBytes = static_cast<std::size_t>(source.width_) * 4;
  for (int row = 0; row < source.height_; ++row) {
    std::memcpy(Pixel(x, y + row), source.Pixel(0, row), rowBytes);
  }
}

void Image::Composite(const Image& source, int x, int y) {
  assert(x >= 0 && y >= 0 && x + source.width_ <= width_ && y + source.height_ <= height_);
  for (int row = 0; row < source.height_; ++row) {
    for (int col = 0; col < source.width_; ++col) {
      const std::uint8_t* s = source.Pixel(col, row);
      std::uint8_t* d = Pixel(x + col, y + row);
      const int sa = s[3];
      if (sa == 0) continue;
      // The share of the target that still shows: source alpha 128 over an opaque pixel gives 255
      // * 127 / 255 = 127, so outA is 255 and a channel of 200 over 100 becomes 38300 / 255 = 150.
      // Skipping sa == 0 keeps outA above zero for the division.
      const int da = d[3] * (255 - sa) / 255;
      const int outA = sa + da;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da) / outA);
      d[3] = static_cast<std::uint8_t>(outA);
    }
  }
}

void Image::FillRect(int x, int y, int w, int h, const std::uint8_t rgba[4]) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  for (int row = y0; row < y1; ++row) {
    for (int col = x0; col < x1; ++col) std::memcpy(Pixel(col, row), rgba, 4);
  }
}

}  // namespace nk::art

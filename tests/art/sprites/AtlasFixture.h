#pragma once
// The atlas is drawn once for the whole test program: every test reads the same pixels.
#include <cstdlib>
#include <string>

#include "art/SpriteAtlas.h"

namespace nk::art::test {

inline const SpriteAtlas& SharedAtlas() {
  static const SpriteAtlas atlas = SpriteAtlas::Build();
  return atlas;
}

// Mean absolute difference of two equally sized sprites over all channels, 0..255.
inline double MeanDifference(const Image& a, const Image& b) {
  double sum = 0;
  const auto& pa = a.Bytes();
  const auto& pb = b.Bytes();
  for (std::size_t i = 0; i < pa.size(); ++i) sum += std::abs(static_cast<int>(pa[i]) - static_cast<int>(pb[i]));
  return sum / static_cast<double>(pa.size());
}

// Pixels whose opacity is above `alpha`.
inline int PixelsAbove(const Image& image, int alpha) {
  int n = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) n += image.Pixel(x, y)[3] > alpha ? 1 : 0;
  }
  return n;
}

}  // namespace nk::art::test

/*
 * Takes PNG files apart and checks their structure, checksums, pixels and text. ReadChunks splits
 * the bytes into chunks, and the IDAT data then goes through Inflate to become rows, each led by
 * its filter byte. Both helpers compute checksums with PngWriter's own functions, so the test
 * against known values is what anchors them. They report problems as test failures and still
 * return what they read.
 */
#include "art/ArtSheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AtlasFixture.h"
#include "art/PngWriter.h"
#include "support/ScratchFile.h"

namespace nk::art {
namespace {

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
  bool crcOk;
};

// The casts come before the shifts because a byte is promoted to a signed int, and shifting 0x80
// or more by 24 would reach its sign bit.
std::uint32_t BigEndian(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) | (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Splits a PNG into chunks, checking the signature and every chunk's CRC as it goes.
std::vector<Chunk> ReadChunks(const std::vector<std::uint8_t>& png) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(png.size() > 8 && std::equal(kSignature, kSignature + 8, png.begin()));
  std::vector<Chunk> chunks;
  std::size_t pos = 8;
  // Besides its data a chunk has 12 bytes: length, type and CRC, four each. An IEND without data
  // is exactly that long, so the comparison must allow equality.
  while (pos + 12 <= png.size()) {
    const std::uint32_t length = BigEndian(&png[pos]);
    // A length that points past the end stops the loop with `pos` short of the size, and the check
    // after the loop reports it.
    if (pos + 12 + length > png.size()) break;
    Chunk c;
    c.type.assign(png.begin() + static_cast<std::ptrdiff_t>(pos + 4), png.begin() + static_cast<std::ptrdiff_t>(pos + 8));
    c.data.assign(png.begin() + static_cast<std::ptrdiff_t>(pos + 8), png.begin() + static_cast<std::ptrdiff_t>(pos + 8 + length));
    // The CRC covers the type and the data but not the length field, hence the start at pos + 4
    // and the four extra bytes.
    c.crcOk = PngWriter::Crc32(&png[pos + 4], length + 4) == BigEndian(&png[pos + 8 + length]);
    chunks.push_back(std::move(c));
    pos += 12 + length;
  }
  EXPECT_EQ(pos, png.size()) << "trailing bytes after the last chunk";
  return chunks;
}

// Undoes the stored-block zlib stream the writer produces, checking its Adler-32.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& z) {
  std::vector<std::uint8_t> out;
  // Skips the two-byte zlib header.
  std::size_t pos = 2;
  bool last = false;
  while (!last && pos + 5 <= z.size()) {
    // Bit 0 marks the final block and the next two bits give its type, 0 for stored. The first
    // byte of a stored block is therefore 0 or 1 here.
    last = z[pos] & 1;
    EXPECT_EQ(z[pos] >> 1, 0) << "only stored blocks are expected";
    // The length is little-endian and followed by its complement. With 16 bits a block holds at
    // most 65535 bytes, so larger images need several.
    const std::size_t len = z[pos + 1] | (z[pos + 2] << 8);
    EXPECT_EQ(len ^ 0xFFFFu, static_cast<std::size_t>(z[pos + 3] | (z[pos + 4] << 8)));
    out.insert(out.end(), z.begin() + static_cast<std::ptrdiff_t>(pos + 5), z.begin() + static_cast<std::ptrdiff_t>(pos + 5 + len));
    pos += 5 + len;
  }
  EXPECT_TRUE(last);
  EXPECT_EQ(pos + 4, z.size());
  // The four bytes left hold the Adler-32 of the unpacked data, big-endian unlike the block
  // lengths.
  EXPECT_EQ(BigEndian(&z[pos]), PngWriter::Adler32(out));
  return out;
}

TEST(PngWriter, RoundTripsPixelsAndText) {
  // Width and height differ, and the channels vary separately with x and y, so swapped axes or
  // channels would show.
  Image image(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 80);
      p[1] = static_cast<std::uint8_t>(y * 200);
      p[2] = 7;
      p[3] = static_cast<std::uint8_t>(255 - x);
    }
  }
  const auto chunks = ReadChunks(PngWriter::Encode(image, false, {{"Comment", "hello"}}));
  ASSERT_EQ(chunks.size(), 4u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "tEXt");
  // The length is given because the text contains a zero byte, at which the string would otherwise
  // end: 7 + 1 + 5 = 13.
  EXPECT_EQ(std::string(chunks[1].data.begin(), chunks[1].data.end()), std::string("Comment\0hello", 13));
  EXPECT_EQ(chunks[2].type, "IDAT");
  EXPECT_EQ(chunks[3].type, "IEND");
  for (const Chunk& c : chunks) EXPECT_TRUE(c.crcOk) << c.type;
  EXPECT_EQ(BigEndian(&chunks[0].data[0]), 3u);
  EXPECT_EQ(BigEndian(&chunks[0].data[4]), 2u);
  EXPECT_EQ(chunks[0].data[9], 6) << "RGBA";
  const std::vector<std::uint8_t> raw = Inflate(chunks[2].data);
  // Each row is a filter byte and three RGBA pixels, 13 bytes in all, which is the stride used
  // below.
  ASSERT_EQ(raw.size(), 2u * (1 + 3 * 4));
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(raw[y * 13], 0) << "filter none";
    EXPECT_TRUE(std::equal(raw.begin() + y * 13 + 1, raw.begin() + y * 13 + 13, image.Pixel(0, y)));
  }
}

TEST(PngWriter, ChecksumsMatchKnownValues) {
  const std::string text = "123456789";
  EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0xCBF43926u);
  EXPECT_EQ(PngWriter::Adler32(std::vector<std::uint8_t>(text.begin(), text.end())), 0x091E01DEu);
}

TEST(ArtSheet, WritesAValidPngListingEverySprite) {
  const std::string path = nk::testing::ScratchFile("nightkeep_art_sheet", ".png").string();
  ASSERT_TRUE(WriteArtSheet(path));
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Deleted before the checks, so a failed assertion leaves no file behind.
  std::remove(path.c_str());
  const auto chunks = ReadChunks(png);
  ASSERT_GE(chunks.size(), 4u);
  EXPECT_EQ(chunks.front().type, "IHDR");
  EXPECT_EQ(chunks.back().type, "IEND");
  std::map<std::string, std::string> text;
  std::vector<std::uint8_t> idat;
  for (const Chunk& c : chunks) {
    EXPECT_TRUE(c.crcOk) << c.type;
    // One zlib stream may be spread over several IDAT chunks, and only their joined data can be
    // unpacked.
    if (c.type == "IDAT") idat.insert(idat.end(), c.data.begin(), c.data.end());
    if (c.type == "tEXt") {
      // The first zero byte separates the keyword from the text.
      const auto zero = std::find(c.data.begin(), c.data.end(), 0);
      text[std::string(c.data.begin(), zero)] = std::string(zero + 1, c.data.end());
    }
  }
  const std::uint32_t width = BigEndian(&chunks[0].data[0]), height = BigEndian(&chunks[0].data[4]);
  const Image composed = ArtSheet::Compose(test::SharedAtlas());
  EXPECT_EQ(width, static_cast<std::uint32_t>(composed.Width()));
  EXPECT_EQ(height, static_cast<std::uint32_t>(composed.Height()));
  EXPECT_EQ(Inflate(idat).size(), static_cast<std::size_t>(height) * (1 + width * 3)) << "RGB rows, one filter byte each";

  std::istringstream listed(text[ArtSheet::kSpritesKeyword]);
  std::set<std::string> labels;
  for (std::string line; std::getline(listed, line);) labels.insert(line);
  for (const std::string& id : SpriteCatalog::Standard().Ids()) EXPECT_TRUE(labels.count(id)) << id << " missing from the sheet";
  // Every id was found above, so equal sizes mean that the sheet lists no label outside the
  // catalogue.
  EXPECT_EQ(labels.size(), SpriteCatalog::Standard().Ids().size());
}

}  // namespace
}  // namespace nk::art

/*
 * Packs samples into the bytes of a WAV file, all in memory. Each chunk is a name, a four-byte
 * length and a body, with the format and data chunks nested inside the RIFF one.
 */
#include "bake/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {
namespace {

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kChannels = 1;
constexpr std::uint32_t kSampleBytes = 2;

std::string LittleEndian(std::uint32_t value, std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

}  // namespace

std::string EncodeWav(const Samples& sound) {
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kSampleBytes, 4) +
                             LittleEndian(kSampleBytes, 2) + LittleEndian(8 * kSampleBytes, 2);
  std::string data;
  for (const double sample : sound) {
    // Clamped before scaling, so that a loud mix flattens instead of wrapping round: 1.5 and 1.0
    // both give 32767.
    const long level = std::lround(std::clamp(sample, -1.0, 1.0) * std::numeric_limits<std::int16_t>::max());
    data += LittleEndian(static_cast<std::uint32_t>(level), kSampleBytes);
  }
  // Both inner bodies have an even length, so neither needs RIFF's padding byte.
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace bake

#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The bytes of the printable character that `text` begins with; 0 when it begins with anything else.
std::size_t PrintableLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead >= ' ' && lead != 0x7F ? 1 : 0;
  if (length == 1 || length > 4 || length > text.size()) return 0;

  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (!IsContinuation(byte)) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  // Anything lower has a shorter form, or is a control character.
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0xA0, 0x800, 0x10000};
  const bool is_surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= kLeast[length] && code <= 0x10FFFF && !is_surrogate ? length : 0;
}

}  // namespace

std::string CleanText(std::string_view text, std::size_t most) {
  std::string clean;
  while (!text.empty() && most > 0) {
    const std::size_t length = PrintableLength(text);
    clean += text.substr(0, length);
    if (length > 0) --most;
    text.remove_prefix(length > 0 ? length : 1);
  }
  return clean;
}

void PopCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace engine

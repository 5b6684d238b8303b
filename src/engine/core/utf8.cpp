/*
 * Decodes UTF-8 one character at a time and filters text through a callback that sees only
 * well-formed code points. What is kept is copied as its original bytes, so nothing is encoded
 * again.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

struct Character {
  char32_t code;
  std::size_t bytes;
};

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool IsControl(char32_t code) { return code < ' ' || (code >= 0x7F && code < 0xA0); }

/// Nothing when `text` does not begin with UTF-8.
std::optional<Character> FirstCharacter(std::string_view text) {
  // `text` must not be empty. The number of leading one bits gives the length: 0 for ASCII, 2 to 4
  // for longer characters, while 1 marks a stray continuation byte.
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return Character{lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (!IsContinuation(byte)) return std::nullopt;
    // Each continuation byte adds six bits: for C3 A9, 3 becomes 3 << 6 | 0x29 = 0xE9.
    code = code << 6 | (byte & 0x3F);
  }
  // Anything lower has a shorter form.
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  const bool is_surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kLeast[length] || code > 0x10FFFF || is_surrogate) return std::nullopt;
  return Character{code, length};
}

}  // namespace

std::string KeepCharacters(std::string_view text, const std::function<bool(char32_t)>& keep) {
  std::string kept;
  while (!text.empty()) {
    const std::optional<Character> first = FirstCharacter(text);
    if (first && keep(first->code)) kept += text.substr(0, first->bytes);
    // A bad byte is skipped alone, so a valid character right behind it survives.
    text.remove_prefix(first ? first->bytes : 1);
  }
  return kept;
}

std::string CleanText(std::string_view text, std::size_t most) {
  std::size_t count = 0;
  // A control character fails before `++count` runs, so it does not use up the limit.
  return KeepCharacters(text, [&](char32_t code) { return !IsControl(code) && ++count <= most; });
}

void PopCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace engine

// Keeping text valid UTF-8.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The characters of `text` that `keep` wants; it is asked in order. Bytes that are not UTF-8 are dropped.
std::string KeepCharacters(std::string_view text, const std::function<bool(char32_t)>& keep);

/// The first `most` characters of `text`, without control characters and without bytes that are not UTF-8.
std::string CleanText(std::string_view text, std::size_t most);

/// Removes the last character of valid UTF-8, if there is one.
void PopCharacter(std::string& text);

}  // namespace engine

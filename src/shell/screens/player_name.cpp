/*
 * Tidies a typed name, stores it in the player's data and supplies the name to display. Blanks are
 * cut from the ends only, so a space between two words stays.
 */
#include "shell/screens/player_name.h"

#include "engine/core/utf8.h"
#include "shell/data/player_data_manager.h"
#include "shell/ui/toast_message.h"

namespace carrom {
namespace {

/// The characters that show nothing, in UTF-8.
constexpr std::array<std::string_view, 20> kBlanks{
    " ",      "\u00A0", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
    "\u2008", "\u2009", "\u200A", "\u200B", "\u200C", "\u200D", "\u202F", "\u205F", "\u3000", "\uFEFF"};

std::string_view Trimmed(std::string_view text) {
  // Each cut starts over with the shorter text, so mixed runs of blanks go too; empty text matches
  // none and ends the recursion.
  for (const std::string_view blank : kBlanks) {
    if (text.starts_with(blank)) return Trimmed(text.substr(blank.size()));
    if (text.ends_with(blank)) return Trimmed(text.substr(0, text.size() - blank.size()));
  }
  return text;
}

}  // namespace

std::string ShownPlayerName() {
  const std::string& name = PlayerDataManager::pPlayerData().Info.Name;
  return name.empty() ? "guest" : name;
}

bool RenamePlayer(std::string_view typed) {
  // Copied within the statement, because the trimmed view may point into a temporary.
  const std::string name(Trimmed(CleanText(typed, kLongestName)));
  if (name.empty()) {
    ShowToast("Please Enter Name");
    return false;
  }
  PlayerDataManager::pPlayerData().Info.Name = name;
  return true;
}

}  // namespace carrom

// All that can be said in a match, and what the opponent may answer: assets/data/Chat.json.
#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"

namespace carrom {

/// Reached through `Shared<ChatBook>()`. An emoji and a text are known by their places in these lists.
struct ChatBook {
  /// The opponent's reactions use the numbers below these.
  static constexpr std::size_t kLeastEmoji = 15;
  static constexpr std::size_t kLeastTexts = 23;

  ChatBook();

  std::vector<Picture> AllVideo;
  std::vector<std::string> AllString;
  /// For each emoji, and each text, those that may answer it.
  std::vector<std::vector<int>> EmojiRepl;
  std::vector<std::vector<int>> MsgRepl;
};

}  // namespace carrom

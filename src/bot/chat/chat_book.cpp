/*
 * Loads the chat data into parallel lists, checking numbers and replies first, so that a place in
 * one list fits the others.
 */
#include "bot/chat/chat_book.h"

#include "engine/storage/json.h"

namespace carrom {
namespace {

std::vector<std::vector<int>> ReadReplies(const Json& list, std::size_t least) {
  const std::vector<Json> entries = list.Items();
  list.Require(entries.size() >= least, "must have at least " + std::to_string(least) + " entries");

  std::vector<std::vector<int>> table;
  for (const Json& entry : entries) {
    const int number = static_cast<int>(table.size());
    // Equal bounds pin the number to the entry's own place: the third entry must say 2.
    entry["number"].Int(number, number);
    std::vector<int>& replies = table.emplace_back();
    for (const Json& reply : entry["replies"].Items()) {
      // With 15 entries a reply may be 0 to 14, so it can index the list it came from.
      replies.push_back(reply.Int(0, static_cast<int>(entries.size()) - 1));
    }
    entry["replies"].Require(!replies.empty(), "must not be empty");
  }
  return table;
}

}  // namespace

ChatBook::ChatBook() {
  const Json data = LoadData("Chat");
  EmojiRepl = ReadReplies(data["emoji"], kLeastEmoji);
  MsgRepl = ReadReplies(data["texts"], kLeastTexts);
  for (const Json& emoji : data["emoji"].Items())
    AllVideo.push_back(LoadPicture("Emoji/", emoji["number"].Int()));
  for (const Json& text : data["texts"].Items()) AllString.push_back(text["text"].Text());
}

}  // namespace carrom

/*
 * Builds a chat panel with a button for each clip and text of the shared ChatBook, and a pair of
 * bubbles for each player in the header. A choice reaches ChatMsgScript as a bare index into the
 * book's list, so buttons and lists must keep the same order. The bubbles are made before the
 * script, which takes them in its view, and the buttons after it, because they call it.
 */
#include "scenes/match/chat.h"

#include "bot/chat/chat_book.h"
#include "bot/chat/chat_msg_script.h"
#include "shell/audio/audio_ref.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

/// Cells of `pitch` in rows of `columns`, centred, from `top` down.
struct Grid {
  int columns;
  Vec2 pitch;
  float top;

  // Gives the box of one cell, counting along the rows from 0. Emoji 5 is in row 1 and column 0,
  // so its centre is at -2 * 168 = -336 across and 14 + 1.5 * 140 = 224 down. There is no upper
  // limit: further cells just go on downwards.
  Box Cell(int index, Vec2 size) const {
    const int row = index / columns;
    const float x = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    return at::Top(x * pitch.x, top + (static_cast<float>(row) + 0.5f) * pitch.y, size.x, size.y);
  }
};

// Three rows of emoji end at 14 + 3 * 140 = 434, above the texts, which begin at 462. A sixteenth
// clip would open a fourth row and run into them.
constexpr Grid kEmojiGrid{5, {168, 140}, 14};
constexpr Grid kTextGrid{3, {294, 98}, 462};

/// An emoji takes the place of the speaker's face, and a text stands above it. `out` is -1 for the left side
/// of the header and 1 for the right.
ChatMsgScript::Bubbles BuildBubbles(Node& header, float out) {
  constexpr float kAvatarX = 424;
  Node& face = kit::Art(header, "UI/Circle", at::Centre(out * kAvatarX, 0, 156, 156), theme::kPaper).node();
  face.name = out < 0 ? "PlayerEmoji" : "OpponentEmoji";
  auto& video = face.Add<ClipPlayer>(kit::Art(face, "", at::Fill(2)));

  // It grows from the tip of its tail.
  Node& speech =
      header.AddChild(out < 0 ? "PlayerText" : "OpponentText", at::Centre(out * kAvatarX, -94, 0, 0));
  // The bubble is shifted 98 towards the middle of the header, and its tail 98 back again, so the
  // tail stays over the speaker. On the left, the speech is at -424, the bubble at -326 and the
  // tail at -424 once more.
  Node& bubble = kit::Panel(speech, "UI/Bubble", at::Centre(-out * 98, -68, 392, 88));
  kit::Art(bubble, "UI/BubbleTail", at::Bottom(out * 98, 9, 56, 34));
  Label& words = kit::Text(bubble, "", at::Fill(26, 10, 26, 12), theme::kInk.Sized(38));

  // Face and speech are separate nodes, each hidden and animated by itself, so that either can be
  // shown without the other.
  for (Node* node : {&face, &speech}) {
    node->Hide();
    kit::PopIn(*node);
  }
  return {face, video, speech, words};
}

void OfferEmoji(const kit::TitledPopup& panel, ChatMsgScript& chat) {
  kit::Panel(panel.content, "UI/PaperWell", at::TopStrip(4, 440));
  const std::vector<Picture>& clips = Shared<ChatBook>().AllVideo;
  for (int number = 0; number < std::ssize(clips); ++number) {
    Button& button =
        kit::CardButton(panel.content, "Emoji" + std::to_string(number), kEmojiGrid.Cell(number, {140, 136}));
    // The button shows the clip's first frame as a still picture, and no player is needed for it.
    kit::Art(button.node(), "", at::Fill()).picture = ClipPlayer::FrameOf(clips[number], 0);
    // A click has two handlers: one passes the number to the script, the other closes the panel.
    button.OnClick(chat, &ChatMsgScript::SelectedEmojiMethod, number).OnClick(panel.popup, &Popup::Close);
  }
}

void OfferTexts(const kit::TitledPopup& panel, ChatMsgScript& chat) {
  const std::vector<std::string>& texts = Shared<ChatBook>().AllString;
  for (int number = 0; number < std::ssize(texts); ++number) {
    kit::TextButton(panel.content, "Say" + std::to_string(number), kTextGrid.Cell(number, {288, 92}),
                    kit::Tone::kNeutral, texts[number])
        .OnClick(chat, &ChatMsgScript::SelectedTextMethod, number)
        .OnClick(panel.popup, &Popup::Close);
  }
}

}  // namespace

void BuildChat(const Hud& hud, BoardGeometry& geometry) {
  const kit::TitledPopup panel = kit::Dialog(hud.overlays, "ChatPanel", "Chat", {980, 1420});
  // The script sits on the panel's own node. The first bubbles belong to the player on the left,
  // the second to the opponent on the right.
  auto& chat = panel.popup.node().Add<ChatMsgScript>(
      ChatMsgScript::View{panel.popup, BuildBubbles(hud.header, -1), BuildBubbles(hud.header, 1)});
  OfferEmoji(panel, chat);
  OfferTexts(panel, chat);

  Button& open =
      kit::RoundButton(hud.footer, "Chat", at::Right(-104, 0, 134, 134), kit::Tone::kNeutral, "Icons/Chat");
  open.OnClick(PlayClick).OnClick(chat, &ChatMsgScript::ChatAnimIn);
  // Listed with the geometry so that the button can be hidden when two people share the device.
  geometry.hidden_in_pass_and_play.emplace_back(open.node());
}

}  // namespace carrom

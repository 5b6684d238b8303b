/*
 * Typed text goes through SetText, which cleans and caps it, while backspace shortens the string
 * directly; the label catches up at the next update, which also blinks the caret.
 */
#include "engine/ui/text_field.h"

#include "engine/app.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"

namespace engine {

void TextField::SetText(std::string_view text) {
  text_ = CleanText(text, most_characters_);
  Refresh();
}

void TextField::Focus() { App::Current().input().SetFocus(this); }

void TextField::Blur() {
  Input& input = App::Current().input();
  if (input.HasFocus(*this)) input.SetFocus(nullptr);
}

void TextField::OnRelease(const Touch&, bool inside) {
  if (inside) Focus();
}

void TextField::OnText(std::string_view utf8) {
  // The limit is the input's own size, so a full field is not taken for a refused character.
  const std::string typed = CleanText(utf8, utf8.size());
  const std::string drawable = DrawableText(typed, label_->style);
  SetText(text_ + drawable);
  if (drawable != typed) CharacterRefused.Raise();
}

void TextField::OnKey(Key key) {
  if (key == Key::kBackspace) return PopCharacter(text_);
  // Blurred before the event, so that a handler may take the focus again.
  Blur();
  if (key == Key::kEnter) Submitted.Raise();
}

void TextField::Refresh() {
  const bool caret_lit = App::Current().input().HasFocus(*this) && std::fmod(Time().real_now, 1) < 0.6;
  label_->text = caret_lit ? text_ + "|" : text_;
}

}  // namespace engine

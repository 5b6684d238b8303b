// A line of text that the player can edit.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/graphics/label.h"
#include "engine/input/control.h"

namespace engine {

/// Takes the focus when tapped, and shows its text and a blinking caret on a label. The text is always valid
/// UTF-8 of at most `most_characters`.
class TextField final : public TextReceiver {
 public:
  TextField(Handle<Label> label, std::size_t most_characters)
      : label_(std::move(label)), most_characters_(most_characters) {}

  /// The enter key was pressed.
  Event<> Submitted;
  /// A character was typed that the label's font lacks, and was left out.
  Event<> CharacterRefused;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void Focus();
  void Blur();
  bool IsTappable() const override { return true; }

 private:
  void OnUpdate() override { Refresh(); }
  void OnDisable() override { Blur(); }
  void OnRelease(const Touch& touch, bool inside) override;
  void OnText(std::string_view utf8) override;
  void OnKey(Key key) override;
  void Refresh();

  Handle<Label> label_;
  std::size_t most_characters_;
  std::string text_;
};

}  // namespace engine

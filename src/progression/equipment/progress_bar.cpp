/*
 * Sets a bar at once or counts it up, keeping fill and text in step.
 */
#include "progression/equipment/progress_bar.h"

namespace carrom {

void ShowProgress(const kit::BarView& bar, Progress progress) {
  bar.fill->fill = progress.Fill();
  bar.text->text = progress.Text();
}

Tween TweenNumber(int from, int to, Handle<Label> text, int EndValue, float Time) {
  return tween::Number(static_cast<float>(from), static_cast<float>(to), Time, [text, EndValue](float value) {
    // The handle is checked at each step because the label may go before the tween ends. The cast
    // drops the fraction, so 12.9 reads 12.
    if (text) text->text = Progress{static_cast<int>(value), EndValue}.Text();
  });
}

Tween CountProgress(const kit::BarView& bar, int from, Progress to, float seconds) {
  // Sets the starting value when the tween is played, not when it is built.
  return tween::Call([bar, from, to] {
           ShowProgress(bar, {from, to.needed});
         })
      .Then(tween::Fill(bar.fill, to.Fill(), seconds))
      .With(TweenNumber(from, to.held, bar.text, to.needed, seconds));
}

}  // namespace carrom

/*
 * Feeds touches, keys, text and wheel turns into the app's input and checks which control answers,
 * or whether a touch falls through to the game. The fixture gathers both outcomes in one list: a
 * button adds its name when clicked, and a listener on the canvas adds "game" when a touch begins
 * that no control took. Frames are run after the input so that it is handled before the list is
 * compared. The last test needs no app and checks text cleaning alone.
 */
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public EngineTest {
 protected:
  UiTest() {
    app->input().TouchesBegan.Subscribe(Scene().canvas(),
                                        [this](const Touches&) { heard.emplace_back("game"); });
  }

  Button& AddButton(Node& parent, const std::string& name, const Box& box) {
    // The name is captured by copy because the handler outlives this call.
    return parent.AddChild(name, box).Add<Button>().OnClick([this, name] { heard.push_back(name); });
  }
  void Drag(Vec2 from, Vec2 to, int frames) {
    app->input().TouchDown(0, from);
    // The last move lands exactly on the end point, as the fraction reaches 1, and shares its
    // frame with the lift. With one frame and equal ends this is a tap.
    for (int frame = 1; frame <= frames; ++frame) {
      RunFrames(1);
      app->input().TouchMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    app->input().TouchUp(0, to);
    RunFrames(1);
  }
  void Tap(Vec2 at) { Drag(at, at, 1); }

  std::vector<std::string> heard;
};

TEST_F(UiTest, ATouchGoesToTheTopmostControlOrElseToTheGame) {
  Node& canvas = Scene().canvas();
  Node& popup = canvas.AddChild("Popup", at::Fill());
  popup.order = kCanvasOrder + 1;
  popup.Add<Control>();
  // The tap at x 950 misses the 40-wide box and reaches the button only through its least size of
  // 120.
  AddButton(popup, "close", at::TopLeft(900, 100, 40, 40)).least_size = {120, 120};
  AddButton(canvas, "play", at::TopLeft(100, 100, 200, 200));

  // While the popup is shown, its full-size control swallows the tap meant for "play", and only
  // "close" is heard. Once it is hidden, the same two taps reach "play" and the game.
  for (const bool shown : {true, false}) {
    popup.SetActive(shown);
    for (const Vec2 place : {Vec2{100, 100}, Vec2{950, 100}}) Tap(place);
  }
  EXPECT_THAT(heard, ElementsAre("close", "play", "game"));
}

TEST_F(UiTest, AButtonDoesNotClickWhenLeftCancelledCoveredOrDisabled) {
  Button& button = AddButton(Scene().canvas(), "play", at::TopLeft(100, 100, 200, 200));
  Node& cover = Scene().canvas().AddChild("Cover", at::Fill());
  cover.Add<Control>();
  // Disabling comes last because nothing enables the button again, and the other mishaps need a
  // press on a working button.
  const std::function<void()> mishaps[] = {[&] { app->input().CancelTouches(); }, [&] { cover.Show(); },
                                           [&] { button.SetInteractable(false); }};

  cover.Hide();
  Drag({100, 100}, {500, 500}, 3);
  for (const auto& mishap : mishaps) {
    cover.Hide();
    app->input().TouchDown(0, {100, 100});
    RunFrames(1);
    mishap();
    app->input().TouchUp(0, {100, 100});
    RunFrames(1);
  }
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UiTest, EachFingerKeepsToWhatItCameDownOn) {
  auto& toggle = Scene().canvas().AddChild("Sound", at::TopLeft(100, 100, 200, 200)).Add<Toggle>();
  std::vector<Button::Look> looks;
  toggle.LookChanged.Subscribe(toggle, [&looks](Button::Look look) { looks.push_back(look); });
  std::vector<std::int64_t> ended;
  // Only finger 2 is reported here, though it is lifted over the toggle, because it came down on
  // the game. Finger 1 belongs to the toggle, and its end stays there.
  app->input().TouchesEnded.Subscribe(Scene().canvas(), [&ended](const Touches& touches) {
    for (const Touch& touch : touches) ended.push_back(touch.id);
  });

  app->input().TouchDown(1, {150, 150});
  app->input().TouchDown(2, {600, 600});
  RunFrames(1);
  // The second finger slides over the toggle and is lifted there, and clicks nothing.
  app->input().TouchMove(2, {160, 160});
  app->input().TouchUp(2, {160, 160});
  RunFrames(1);
  EXPECT_FALSE(toggle.IsOn());
  app->input().TouchUp(1, {140, 140});
  RunFrames(1);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_THAT(heard, ElementsAre("game"));
  EXPECT_THAT(ended, ElementsAre(2));
  EXPECT_THAT(looks, ElementsAre(Button::Look::kPressed, Button::Look::kNormal));
}

TEST_F(UiTest, OnlyTheTopmostShownListenerHearsTheBackKey) {
  Scene().canvas().AddChild("Screen").Add<BackKey>([this] { heard.emplace_back("screen"); });
  Node& popup = Scene().canvas().AddChild("Popup");
  popup.Add<BackKey>([&] { popup.Hide(); });
  // The first press hides the popup, so the second finds the screen's listener on top, even with
  // no frame run in between.
  for (int press = 0; press < 2; ++press) app->input().PressKey(Key::kBack);
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("screen"));
}

TEST_F(UiTest, AScrollViewTakesADragFromItsButtonsGlidesAndComesToRestInside) {
  Node& window = Scene().canvas().AddChild("Window", at::TopStrip(0, 1000));
  Node& content = window.AddChild("Content");
  auto& view = window.Add<ScrollView>(ScrollView::Axis::kVertical, content, 3000.f);
  AddButton(content, "item", at::Fill());

  Drag({500, 800}, {500, 500}, 10);
  const float released_at = view.offset();
  RunFor(3);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_GT(view.offset(), released_at + 100);

  // The wheel pushes past the end, and the view settles at 2000: 3000 of content less the window's
  // 1000.
  app->input().TurnWheel({500, 500}, -40);
  RunFor(3);
  EXPECT_FLOAT_EQ(view.offset(), 2000);

  Tap({500, 500});
  Tap({500, 1100});
  EXPECT_THAT(heard, ElementsAre("item", "game")) << "what is clipped away takes no touch";
}

TEST_F(UiTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
  Node& node = Scene().canvas().AddChild("Name", at::TopStrip(0, 100));
  auto& field = node.Add<TextField>(node.Add<Label>("", TextStyle{.font = "Lato-Black"}), std::size_t{4});
  // Typed before the field is tapped, this must not reach it. Of the next text the limit of 4
  // characters keeps "Zoë€", and Backspace then removes the whole three-byte "€", not one byte.
  app->input().TypeText("unheard");
  Tap({50, 50});
  app->input().TypeText("Zoë€xyz");
  app->input().PressKey(Key::kBackspace);
  RunFrames(1);
  EXPECT_EQ(field.text(), "Zoë");
}

TEST(Utf8Test, DropsWhatIsNotPrintableUtf8) {
  // In turn: control characters, a sequence cut off before its last byte, an overlong form, half
  // of a surrogate pair, and a byte that UTF-8 never uses. The results all stay below the limit of
  // 10, so nothing is lost to length.
  const std::pair<std::string_view, std::string_view> cases[] = {{"a\nb\x7F", "ab"},
                                                                 {"cut\xE2\x82", "cut"},
                                                                 {"\xC0\xAFlong", "long"},
                                                                 {"\xED\xA0\x80half", "half"},
                                                                 {"\xFF😀", "😀"}};
  for (const auto& [raw, clean] : cases) EXPECT_EQ(CleanText(raw, 10), clean);
}

}  // namespace
}  // namespace engine

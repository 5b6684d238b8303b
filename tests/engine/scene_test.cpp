/*
 * Runs scenes, components, routines, events and timed calls frame by frame, and judges them by the
 * strings they leave in a journal. The test components share that journal, so the order of calls
 * across several of them shows as one sequence. Tests with more than one stage empty it in
 * between. RunFrames steps by a sixtieth of a second, which the counts of frames and seconds below
 * rely on.
 */
#include "engine/motion/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Witness : public Component {
 public:
  Witness(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void Note(std::string what) { journal_.push_back(name_ + what); }
  void Ring() { Note("ring"); }

  // Leaves "1" at once, "2" after half a second of game time and "3" a frame later, so the journal
  // tells how far it got.
  Routine Count() {
    Note("1");
    co_await Seconds(0.5f);
    co_await Rest();
    Note("3");
  }
  Routine Rest() {
    Note("2");
    co_await NextFrame();
  }
  /// Destroys its own node halfway, from inside a routine that it is waiting for.
  Routine Leave() {
    Note("1");
    co_await Depart();
    Note("never");
  }
  Routine Depart() {
    node().Destroy();
    Note("2");
    co_await NextFrame();
    Note("never");
  }
  // The step under way when the routines are stopped still leaves its note, but Rest is not
  // entered, so its "2" never appears.
  Routine StopOwnWork() {
    co_await NextFrame();
    StopAllRoutines();
    Note("finished its step");
    co_await Rest();
  }

 private:
  Journal& journal_;
  std::string name_;
};

class Chronicler final : public Witness {
 public:
  using Witness::Witness;

 private:
  void OnCreate() override { Note(" create"); }
  void OnEnable() override { Note(" enable"); }
  void OnStart() override { Note(" start"); }
  void OnUpdate() override { Note(" update"); }
  void OnLateUpdate() override { Note(" late"); }
  void OnDisable() override { Note(" disable"); }
  void OnDestroy() override { Note(" destroy"); }
};

class StepCounter final : public Component {
 public:
  int steps = 0;

 private:
  void OnFixedStep() override { ++steps; }
};

// A base named before EngineTest is built first and destroyed last, so components that note their
// end during teardown still have a journal to write to.
struct HasJournal {
  Journal journal;
};

class SceneTest : protected HasJournal, public EngineTest {
 protected:
  Witness& AddWitness() { return Scene().world().AddChild("Witness").Add<Witness>(journal, ""); }
  Journal Take() { return std::exchange(journal, {}); }
};

// The swap comes at the end of a frame, so "a" updates only once in the first two frames. "b",
// hidden while its scene is built, is created but not enabled.
TEST_F(SceneTest, ComponentsLiveThroughTheirStepsInOrder) {
  Scene().Register("A", [this](Stage& stage) {
    stage.world().AddChild("Shown").Add<Chronicler>(journal, "a");
    Node& hidden = stage.canvas().AddChild("Hidden");
    hidden.Add<Chronicler>(journal, "b");
    hidden.Hide();
  });
  Scene().Register("B", [](Stage&) {});
  Scene().SceneLoaded.Subscribe(Scene().kept(), [this](const std::string& name) { journal.push_back(name); });

  Scene().Load("A");
  RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "A", "a start", "a update", "a late"));

  Scene().Find("Hidden")->Show();
  Scene().Find("Shown")->Hide();
  // The old scene still runs this frame in full before it is torn down. "a" is disabled by then
  // and gets only its destroy.
  Scene().Load("B");
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("b enable", "a disable", "b start", "b update", "b late", "a destroy",
                                  "b disable", "b destroy", "B"));
}

TEST_F(SceneTest, AHeldLoadWaitsAndSparesWhatIsKeptAlive) {
  Scene().Register("Next", [](Stage&) {});
  const Handle<Node> passing = Scene().canvas().AddChild("Passing");
  const Handle<Node> lasting = Scene().canvas().AddChild("Lasting");
  lasting->KeepAlive();

  Scene().LoadHeld("Next");
  RunFrames(5);
  EXPECT_TRUE(passing);

  Scene().ReleaseLoad();
  RunFrames(1);
  EXPECT_EQ(Scene().scene_name(), "Next");
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
}

TEST_F(SceneTest, RoutinesWaitInGameTimeAndForOneAnother) {
  Witness& witness = AddWitness();
  const TaskHandle counting = witness.StartRoutine(witness.Count());
  EXPECT_THAT(Take(), ElementsAre("1"));

  // At scale 0 a whole second adds nothing to the wait. Half a second then takes 30 frames: 29
  // leave it waiting and the next one ends it.
  Time().scale = 0;
  RunFor(1);
  Time().scale = 1;
  RunFrames(29);
  EXPECT_THAT(Take(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("2"));
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("3"));
  EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTest, ALongStallIsNotCaughtUp) {
  Witness& witness = AddWitness();
  const StepCounter& counter = witness.node().Add<StepCounter>();
  witness.StartRoutine(witness.Count());
  RunFrames(1);
  const int steps_before = counter.steps;
  // These 30 seconds count as 0.1 for the routine too: it has then waited about 0.117 of its 0.5
  // seconds, and the 0.45 that follow see it through.
  app->Frame(30);
  EXPECT_EQ(counter.steps - steps_before, 24) << "a tenth of a second of steps";
  EXPECT_THAT(Take(), ElementsAre("1"));
  RunFor(0.45f);
  EXPECT_THAT(Take(), ElementsAre("2", "3"));
}

TEST_F(SceneTest, EverythingThatAComponentBeganEndsWithIt) {
  const Handle<Witness> witness = AddWitness();
  Event<int> event;
  witness->StartRoutine(witness->Count());
  witness->After(0.2f, &Witness::Ring);
  witness->Play(tween::Delay(0.2f).Then([&] { journal.push_back("tween"); }));
  witness->Listen(event, &Witness::Ring);
  Take();

  witness->node().Destroy();
  EXPECT_TRUE(witness) << "destruction waits for the end of the frame";
  RunFor(1);
  event.Raise(1);
  EXPECT_FALSE(witness);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneTest, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
  Witness& witness = AddWitness();
  const Handle<Witness> leaving = AddWitness();
  witness.StartRoutine(witness.Count());
  // Begun by a delayed call, Leave adds its "1" and "2" right after the other witness's "1". The
  // last "2" and "3" are the other's, whose wait goes on undisturbed.
  leaving->After(0, [&] { leaving->StartRoutine(leaving->Leave()); });
  RunFor(1);
  EXPECT_FALSE(leaving);
  EXPECT_THAT(journal, ElementsAre("1", "1", "2", "2", "3"));
}

TEST_F(SceneTest, ARoutineMayStopItself) {
  Witness& witness = AddWitness();
  witness.StartRoutine(witness.StopOwnWork());
  RunFrames(5);
  EXPECT_THAT(journal, ElementsAre("finished its step"));
}

TEST_F(SceneTest, HidingEndsRoutinesAndListeningButNotDelayedCalls) {
  Witness& witness = AddWitness();
  Event<> event;
  witness.Listen(event, [&] { witness.Note("heard"); });
  witness.StartRoutine(witness.Count());
  witness.After(0.2f, &Witness::Note, "late");

  witness.node().Hide();
  event.Raise();
  RunFor(1);
  // Showing the node restores the listening without a new Listen call. The event raised while it
  // was hidden is lost, not saved up.
  witness.node().Show();
  event.Raise();
  EXPECT_THAT(journal, ElementsAre("1", "late", "heard"));
}

TEST_F(SceneTest, CallsRepeatUntilCancelledByTheirMethod) {
  Witness& witness = AddWitness();
  // Rings at 0.1, 0.35 and 0.6 seconds. The cancel at 0.7 stops the ring due at 0.85 but spares
  // the other method's call at 0.9.
  witness.Every(0.1f, 0.25f, &Witness::Ring);
  witness.After(0.9f, &Witness::Note, "other");
  RunFor(0.7f);
  EXPECT_TRUE(witness.IsPending(&Witness::Ring));
  witness.Cancel(&Witness::Ring);
  RunFor(1);
  EXPECT_THAT(journal, ElementsAre("ring", "ring", "ring", "other"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
  Node& holder = Scene().world().AddChild("Holder", at::Point({1, 2}));
  holder.rotation = 90;
  holder.SetScale(2);
  // Doubled and turned by 90 degrees, (1, 0) becomes (0, 2), and adding the holder's (1, 2) gives
  // (1, 4).
  Node& piece = holder.AddChild("Piece", at::Point({1, 0}));

  piece.SetParent(Scene().world());
  EXPECT_LT(Distance(piece.position(), {1, 4}), 1e-5);
  EXPECT_EQ(piece.rotation, 90);
  EXPECT_EQ(piece.scale.x, 2);
}

}  // namespace
}  // namespace engine

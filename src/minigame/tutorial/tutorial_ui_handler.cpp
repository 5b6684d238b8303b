/*
 * Turns each announcement of a step into texts, buttons and an open or closed panel. SetTutMessage
 * does this whenever TutMessage is raised, with texts from the shared table. The panel opens with
 * the intro already written, closes shortly after a step without buttons, and opens again through
 * a delayed routine when the tutorial is complete.
 */
#include "minigame/tutorial/tutorial_ui_handler.h"

#include "minigame/step_machine.h"
#include "minigame/tutorial/tutorial_data.h"
#include "shell/audio/audio_ref.h"

namespace carrom {
namespace {

const TutorialData* TextsOf(TutorialType step) { return Shared<TutorialDataContainer>().Find(step); }

void Write(const TutorialUIHandler::Texts& labels, const TutorialData& texts) {
  labels._InfoTitle->text = texts._TitleText;
  labels._DescriptionText->text = texts._DescriptionText;
}

}  // namespace

void TutorialUIHandler::OnCreate() { Listen(StepMachine::TutMessage, &TutorialUIHandler::SetTutMessage); }

void TutorialUIHandler::OnStart() {
  // The first announcement is half a second away, and the panel is not to open empty.
  if (const TutorialData* intro = TextsOf(TutorialType::TutorialStart)) Write(view_.panel_texts, *intro);
  view_.TutorialCanvas->Open();
}

void TutorialUIHandler::SetTutMessage(TutorialType step, bool buttons_shown) {
  constexpr float kCloseAfter = 0.2f;
  const TutorialData* texts = TextsOf(step);
  // A step without texts changes nothing, the buttons and the panel included.
  if (texts == nullptr) return;
  Write(view_.panel_texts, *texts);

  // A step may be announced several times, so the card turns only when the title differs from the
  // one it shows. The intro stays off the card.
  if (step != TutorialType::TutorialStart && view_.card_texts._InfoTitle->text != texts->_TitleText) {
    Write(view_.card_texts, *texts);
    view_.card->SetTrigger("Turn");
  }

  if (!buttons_shown) {
    ShowButtons(false, false);
    After(kCloseAfter, &TutorialUIHandler::CloseCanvas);
  } else if (step == TutorialType::TutorialComplete) {
    StartRoutine(data());
  } else if (step == TutorialType::TutorialStart) {
    view_.TutorialCanvas->Open();
    PlaySound("TutStart");
    ShowButtons(true, false);
  }
}

Routine TutorialUIHandler::data() {
  constexpr float kOpenAfter = 2;
  co_await Seconds(kOpenAfter);
  // The pictures and buttons are swapped before the panel opens, so that it does not open on the
  // intro's.
  view_.card->node().Hide();
  view_.opening->Hide();
  view_.ending->Show();
  ShowButtons(false, true);
  view_.TutorialCanvas->Open();
}

void TutorialUIHandler::ShowButtons(bool start, bool end) const {
  view_._StartTutButton->SetActive(start);
  view_._TutCompleteButton->SetActive(end);
  view_._TutCompleteYesButton->SetActive(end);
}

void TutorialUIHandler::CloseCanvas() { view_.TutorialCanvas->HideAtOnce(); }

}  // namespace carrom

#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QWidget;

namespace tessarin {

// Button identifiers of the confirmation box, also the replies of showConfirmation.
inline constexpr int confirmationYes = 6;
inline constexpr int confirmationNo = 7;
// Reply of showConfirmation when no box could be shown.
inline constexpr int confirmationNotShown = 0;
// Box style: Yes and No buttons (4) plus the question-mark icon (32). The only style in use;
// the box always has this look.
inline constexpr int confirmationStyleYesNoQuestion = 36;

// One confirmation box: what it asks and how it answers itself.
struct ConfirmationRequest {
  QWidget* hookHwnd = nullptr;   // a window of the program (kept for the record; not needed here)
  QWidget* ownerHwnd = nullptr;  // owner of the box; null gives a box of its own
  int style = confirmationStyleYesNoQuestion;
  bool autoAnswer = false;                // whether trmMsgBox runs while the box is open
  int autoAnswerTicks = 0;                // ticks after which the box answers itself; 0 or less: never
  int tickInterval = 1000;                // interval of trmMsgBox in milliseconds
  int autoAnswerButton = confirmationNo;  // button pressed by the box itself (6 or 7)
  int tickCount = 0;                      // ticks counted since the box came up
  QString caption;
  QString text;
};

// The one request in use: the stage fills it before each box.
extern ConfirmationRequest confirmationRequest;

// The box while it is open, null when none is. Set as soon as the box is on screen; cleared by
// the auto-answer, by the callers before and after each box, and by itself when the box is gone.
extern QPointer<QMessageBox> confirmationBoxHwnd;

// Shows the modal Yes/No box described by request and returns when it has closed:
// confirmationYes (6) for "Yes"; confirmationNo (7) for "No", for Escape and for closing the window;
// confirmationNotShown (0), without a box, when form has no QTimer child named "trmMsgBox".
// That timer gets the request's tickInterval, runs while the box is open if autoAnswer is set
// (its timeout must call autoAnswerTick) and is stopped when the box closes, whatever the reply.
// Timers of every window keep ticking while the box is open.
int showConfirmation(ConfirmationRequest& request, QWidget& form);

// One tick of trmMsgBox: counts while a box is open and, at the request's autoAnswerTicks, stops
// the timer, clicks the box's autoAnswerButton and clears confirmationBoxHwnd. Does nothing while
// no box is open.
void autoAnswerTick();

// The button of box with the given identifier (6 "Yes", 7 "No"), or null.
QAbstractButton* confirmationButton(QMessageBox& box, int id);

}  // namespace tessarin

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "drill/auto_answer.h"

class QAbstractButton;
class QWidget;

namespace tessarin {

// Button identifiers of the confirmation box, also the replies of ConfirmationBox::ask.
inline constexpr int confirmationYes = 6;
inline constexpr int confirmationNo = 7;

// One confirmation: what it asks and how it answers itself.
struct ConfirmationRequest {
  bool autoAnswer = false;                // whether the self-answer timer runs while the box is open
  int autoAnswerTicks = 0;                // ticks after which the box answers itself; 0 or less: never
  int tickInterval = 1000;                // interval of the self-answer timer in milliseconds
  int autoAnswerButton = confirmationNo;  // button pressed by the box itself (6 or 7)
  QString caption;
  QString text;
};

// The modal Yes/No box of one window: its buttons read "Yes" and "No" in every language, "Yes"
// is the default, and it can answer itself after a count of timer ticks. The window that owns
// it asks through it and can tell at any time whether a box is open.
class ConfirmationBox : public QObject {
  Q_OBJECT
 public:
  // A box owned by `owner`, which the box is modal to; its self-answer timer is made here.
  explicit ConfirmationBox(QWidget& owner);
  ~ConfirmationBox() override;

  // Shows the box described by `request` and returns when it has closed: confirmationYes (6) for
  // "Yes"; confirmationNo (7) for "No", for Escape and for closing the box. While it is open the
  // self-answer timer runs (if the request asks for it) with the request's interval; it is
  // stopped when the box closes, whatever the reply. Timers of every window keep ticking.
  int ask(const ConfirmationRequest& request);

  // Whether a box is open: from its showing until it is answered.
  bool isOpen() const { return !open_.isNull(); }
  // The box on screen, null when none is open.
  QMessageBox* openBox() const { return open_.data(); }
  // The request of the box open now, or of the last one.
  const ConfirmationRequest& request() const { return request_; }
  // Ticks counted since the open box (or the last one) came up.
  int tickCount() const { return counter_.count(); }

  // The self-answer timer (trmMsgBox).
  QTimer& timer() { return timer_; }
  // One tick of the self-answer timer: counts while a box is open and, at the request's
  // autoAnswerTicks, stops the timer and clicks the box's autoAnswerButton. Does nothing while no
  // box is open.
  void tick();

  // The button of `box` with the given identifier (6 "Yes", 7 "No"), or null.
  static QAbstractButton* button(QMessageBox& box, int id);

 private:
  friend class ConfirmationDialog;
  void shown(QMessageBox* box) { open_ = box; }

  QWidget& owner_;
  QTimer timer_;
  ConfirmationRequest request_;
  AutoAnswerCounter counter_;
  QPointer<QMessageBox> open_;
};

}  // namespace tessarin

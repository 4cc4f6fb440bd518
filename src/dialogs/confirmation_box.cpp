#include "dialogs/confirmation_box.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace tessarin {

ConfirmationRequest confirmationRequest;
QPointer<QMessageBox> confirmationBoxHwnd;

namespace {

// What the auto-answer tick works on while a box is open.
ConfirmationRequest* requestInUse = nullptr;
QPointer<QTimer> timerInUse;

// A message box that announces itself as open the moment it is shown.
class ConfirmationBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    confirmationBoxHwnd = this;
  }
};

QMessageBox::ButtonRole roleOf(int id) {
  switch (id) {
    case confirmationYes:
      return QMessageBox::YesRole;
    case confirmationNo:
      return QMessageBox::NoRole;
    default:
      return QMessageBox::InvalidRole;
  }
}

}  // namespace

QAbstractButton* confirmationButton(QMessageBox& box, int id) {
  const QMessageBox::ButtonRole role = roleOf(id);
  if (role == QMessageBox::InvalidRole) return nullptr;
  for (QAbstractButton* button : box.buttons())
    if (box.buttonRole(button) == role) return button;
  return nullptr;
}

int showConfirmation(ConfirmationRequest& request, QWidget& form) {
  QPointer<QTimer> timer = form.findChild<QTimer*>(QStringLiteral("trmMsgBox"));
  if (!timer) return confirmationNotShown;

  request.tickCount = 0;
  timer->setInterval(std::max(0, request.tickInterval));
  if (request.autoAnswer)
    timer->start();
  else
    timer->stop();
  requestInUse = &request;
  timerInUse = timer;

  // On the heap: the owner may go away while the box is open, and takes the box with it.
  QPointer<QMessageBox> box = new ConfirmationBox(request.ownerHwnd);
  box->setWindowTitle(request.caption);
  box->setTextFormat(Qt::PlainText);
  box->setText(request.text);
  box->setIcon(QMessageBox::Question);
  // Our own texts, so the buttons read the same in every language.
  QPushButton* yes = box->addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
  QPushButton* no = box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
  box->setDefaultButton(yes);
  box->setEscapeButton(no);  // Escape and the window's close button answer "No"

  box->exec();
  const bool answeredYes = box && box->clickedButton() == yes;

  if (timer) timer->stop();
  requestInUse = nullptr;
  timerInUse = nullptr;
  delete box;  // also clears confirmationBoxHwnd
  return answeredYes ? confirmationYes : confirmationNo;
}

void autoAnswerTick() {
  if (!confirmationBoxHwnd || !requestInUse) return;
  ConfirmationRequest& request = *requestInUse;
  ++request.tickCount;
  if (request.tickCount != request.autoAnswerTicks) return;

  if (timerInUse) timerInUse->stop();
  // The click closes the box at once, so nobody finds the box gone from
  // confirmationBoxHwnd while it is still on screen.
  if (QAbstractButton* button = confirmationButton(*confirmationBoxHwnd, request.autoAnswerButton)) {
    button->setFocus();
    button->click();
  }
  confirmationBoxHwnd = nullptr;
}

}  // namespace tessarin

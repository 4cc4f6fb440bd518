#include "dialogs/confirmation_box.h"

#include <QPushButton>
#include <algorithm>

#include "platform/message_box_fit.h"

namespace tessarin {

// A message box that tells its ConfirmationBox the moment it is shown.
class ConfirmationDialog final : public QMessageBox {
 public:
  ConfirmationDialog(ConfirmationBox& box, QWidget* owner) : QMessageBox(owner), box_(box) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    box_.shown(this);
  }

 private:
  ConfirmationBox& box_;
};

namespace {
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

ConfirmationBox::ConfirmationBox(QWidget& owner) : owner_(owner) {
  timer_.setObjectName(QStringLiteral("trmMsgBox"));
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &ConfirmationBox::tick);
}

ConfirmationBox::~ConfirmationBox() = default;

QAbstractButton* ConfirmationBox::button(QMessageBox& box, int id) {
  const QMessageBox::ButtonRole role = roleOf(id);
  if (role == QMessageBox::InvalidRole) return nullptr;
  for (QAbstractButton* b : box.buttons())
    if (box.buttonRole(b) == role) return b;
  return nullptr;
}

int ConfirmationBox::ask(const ConfirmationRequest& request) {
  request_ = request;
  counter_.start(request.autoAnswerTicks);
  open_ = nullptr;
  timer_.setInterval(std::max(0, request.tickInterval));
  if (request.autoAnswer)
    timer_.start();
  else
    timer_.stop();

  // On the heap: the owner may go away while the box is open, and takes the box with it.
  QPointer<QMessageBox> box = new ConfirmationDialog(*this, &owner_);
  box->setWindowTitle(request.caption);
  box->setTextFormat(Qt::PlainText);
  box->setText(request.text);
  box->setIcon(QMessageBox::Question);
  // Our own texts from the program's catalogue, so the buttons read as the questions do.
  QPushButton* yes = box->addButton(tr("Yes"), QMessageBox::YesRole);
  QPushButton* no = box->addButton(tr("No"), QMessageBox::NoRole);
  box->setDefaultButton(yes);
  box->setEscapeButton(no);  // Escape and the window's close button answer "No"
  fitMessageBox(*box, owner_.window()->windowIcon());

  box->exec();
  const bool answeredYes = box && box->clickedButton() == yes;

  timer_.stop();
  open_ = nullptr;
  delete box;
  return answeredYes ? confirmationYes : confirmationNo;
}

void ConfirmationBox::tick() {
  if (!open_) return;
  if (!counter_.tick()) return;
  timer_.stop();
  // The click closes the box at once, so nobody finds the box gone from isOpen() while it is
  // still on screen.
  QPointer<QMessageBox> box = open_;
  open_ = nullptr;
  if (QAbstractButton* b = button(*box, request_.autoAnswerButton)) {
    b->setFocus();
    b->click();
  }
}

}  // namespace tessarin

#include "start/settings_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <string>

#include "design/colours.h"
#include "platform/fonts.h"
#include "platform/text_label.h"

namespace tessarin {

namespace {
const QColor kPanelColour(colours::screen);
// The column right of the lists that holds the stage code: its left edge and width, in panel
// pixels, and the width of "PLAY" in it.
constexpr int kCodeLeft = 540;
constexpr int kCodeWidth = 195;
constexpr int kPlayWidth = 70;

// The entries are shown in the user's language where they are words (the stored value is the
// position, so the settings file does not depend on the language).
template <std::size_t N>
QComboBox* makeList(QWidget* parent, const std::array<std::string_view, N>& entries) {
  auto* list = new QComboBox(parent);
  list->setEditable(false);
  for (std::string_view entry : entries)
    list->addItem(QCoreApplication::translate("Choices", std::string(entry).c_str()));
  list->resize(140, list->sizeHint().height());
  // Wider where a language's words need it, so every entry shows whole.
  QStyleOptionComboBox option;
  option.initFrom(list);
  const int field =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
  int widest = 0;
  for (int i = 0; i < list->count(); ++i)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
  if (widest > field) list->resize(list->width() + widest - field, list->height());
  return list;
}

QLabel* makeLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, QColor(colours::startTitle));
  pal.setColor(QPalette::Window, kPanelColour);
  label->setPalette(pal);
  label->setAutoFillBackground(true);
  fitToText(*label);
  return label;
}

// A list is announced with the words of the label beside it (without the label's colon).
void nameBy(QComboBox* list, QLabel* label) {
  label->setBuddy(list);
  QString name = label->text();
  if (name.endsWith(QLatin1String(" :"))) name.chop(2);
  list->setAccessibleName(name);
}

int indexOf(const QComboBox* list, int position) { return (position >= 0 && position < list->count()) ? position : 0; }
}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : PictureArea(parent) {
  setBackgroundColor(kPanelColour);
  // The labels, lists and buttons take the panel's font, Tahoma 12 points bold, as they are made:
  // a font set on a list afterwards would make it build its drop-down at once, before the
  // window's first picture.
  setFont(makeFont(Face::Tahoma, 12, true));
  lbBilgi_[3] = makeLabel(this, tr("Type the answer from :"));
  lbBilgi_[0] = makeLabel(this, tr("Question Type :"));
  lbBilgi_[1] = makeLabel(this, tr("Timer is enabled :"));
  lbBilgi_[2] = makeLabel(this, tr("Concentration Time (sec.) :"));
  cmbGirisYonu_ = makeList(this, entryDirectionTexts);
  cmbSoruTipi_ = makeList(this, questionTypeTexts);
  cmbTimer_ = makeList(this, timerTexts);
  cmbConTime_ = makeList(this, concentrationTimeTexts);
  nameBy(cmbGirisYonu_, lbBilgi_[3]);
  nameBy(cmbSoruTipi_, lbBilgi_[0]);
  nameBy(cmbTimer_, lbBilgi_[1]);
  nameBy(cmbConTime_, lbBilgi_[2]);
  btnStart_ = new QPushButton(tr("START"), this);
  btnStart_->resize(175, 45);
  btnHistory_ = new QPushButton(tr("HISTORY"), this);
  btnHistory_->resize(btnStart_->size());
  btnToday_ = new QPushButton(tr("TODAY'S STAGE"), this);
  btnToday_->resize(btnStart_->size());
  lbCode_ = makeLabel(this, "");
  lbCode_->setText(tr("Stage code :"));
  lbCode_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  txtCode_ = new QLineEdit(this);
  txtCode_->setMaxLength(40);
  txtCode_->setAccessibleName(tr("Stage code"));
  lbCode_->setBuddy(txtCode_);
  btnPlayCode_ = new QPushButton(tr("PLAY"), this);
  btnPlayCode_->setAccessibleDescription(tr("Plays the stage of the typed code"));
  lbCodeMessage_ = new QLabel(this);
  lbCodeMessage_->setFont(makeFont(Face::Tahoma, 8.25, true));
  lbCodeMessage_->setWordWrap(true);
  lbCodeMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette messagePalette = lbCodeMessage_->palette();
  messagePalette.setColor(QPalette::WindowText, QColor(colours::startTitle));
  lbCodeMessage_->setPalette(messagePalette);
  lbCodeMessage_->hide();
  // Return and Enter press the focused button, as Space does; in the code field they press "PLAY".
  for (QPushButton* button : {btnStart_, btnHistory_, btnToday_, btnPlayCode_}) button->setAutoDefault(true);
  connect(txtCode_, &QLineEdit::returnPressed, btnPlayCode_, &QPushButton::click);
  // Tab goes down the panel as it reads: direction, type, clock, concentration, START.
  setTabOrder(cmbGirisYonu_, cmbSoruTipi_);
  setTabOrder(cmbSoruTipi_, cmbTimer_);
  setTabOrder(cmbTimer_, cmbConTime_);
  setTabOrder(cmbConTime_, btnStart_);
  setTabOrder(btnStart_, btnHistory_);
  setTabOrder(btnHistory_, btnToday_);
  setTabOrder(btnToday_, txtCode_);
  setTabOrder(txtCode_, btnPlayCode_);
}

void SettingsPanel::showCodeMessage(const QString& text) {
  lbCodeMessage_->setText(text);
  lbCodeMessage_->setToolTip(text);
  lbCodeMessage_->setVisible(!text.isEmpty());
}

void SettingsPanel::showChoices(const SettingsChoices& choices) {
  cmbGirisYonu_->setCurrentIndex(indexOf(cmbGirisYonu_, choices.entryDirection));
  cmbSoruTipi_->setCurrentIndex(indexOf(cmbSoruTipi_, choices.questionType));
  cmbTimer_->setCurrentIndex(indexOf(cmbTimer_, choices.timer));
  const int concentration = cmbConTime_->findText(QString::fromStdString(choices.concentrationTime));
  cmbConTime_->setCurrentIndex(concentration >= 0 ? concentration : cmbConTime_->count() - 1);
}

SettingsChoices SettingsPanel::currentChoices() const {
  SettingsChoices choices;
  choices.entryDirection = cmbGirisYonu_->currentIndex();
  choices.questionType = cmbSoruTipi_->currentIndex();
  choices.timer = cmbTimer_->currentIndex();
  choices.concentrationTime = cmbConTime_->currentText().toStdString();
  return choices;
}

void SettingsPanel::resizeEvent(QResizeEvent* event) {
  PictureArea::resizeEvent(event);
  layOut();
}

void SettingsPanel::layOut() {
  const int pw = width();
  const int ph = height();
  btnStart_->setGeometry((pw - 175) / 2, ph - 60, 175, 45);
  btnHistory_->setGeometry(btnStart_->x() + btnStart_->width() + 20, btnStart_->y(), 175, 45);
  // The centre line of "START": its left ((PW - 175) / 2) plus half its width.
  const int c = qRound(pw / 2.0);
  // From the bottom up: concentration, clock, question type, entry direction.
  const std::array<int, 4> bottomUp = {2, 1, 0, 3};
  int above = btnStart_->y();
  for (int index : bottomUp) {
    QLabel* label = lbBilgi_[static_cast<std::size_t>(index)];
    label->move(c - 15 - label->width(), above - label->height() - 20);
    above = label->y();
  }
  const std::array<std::pair<int, QComboBox*>, 4> besides = {
      {{3, cmbGirisYonu_}, {0, cmbSoruTipi_}, {1, cmbTimer_}, {2, cmbConTime_}}};
  for (const auto& [index, list] : besides) {
    const QLabel* label = lbBilgi_[static_cast<std::size_t>(index)];
    list->move(label->x() + label->width() + 15, label->y() - 4);
  }
  btnToday_->setGeometry(btnStart_->x() - 20 - 175, btnStart_->y(), 175, 45);
  // The code column: its label in the first row, the field and "PLAY" in the second (as high as
  // a list), the reason for a refusal from the third row down to the buttons' row.
  fitToText(*lbCode_);
  lbCode_->move(kCodeLeft, lbBilgi_[3]->y());
  const int fieldHeight = cmbSoruTipi_->height();
  txtCode_->setGeometry(kCodeLeft, cmbSoruTipi_->y(), kCodeWidth - kPlayWidth - 6, fieldHeight);
  btnPlayCode_->setGeometry(kCodeLeft + kCodeWidth - kPlayWidth, cmbSoruTipi_->y(), kPlayWidth, fieldHeight);
  // Another language's longer words in a smaller font; the English ones fit as they are.
  fitCaption(*btnToday_);
  fitCaption(*btnPlayCode_);
  const int messageTop = cmbTimer_->y();
  lbCodeMessage_->setGeometry(kCodeLeft, messageTop, kCodeWidth, btnStart_->y() - 6 - messageTop);
}

}  // namespace tessarin

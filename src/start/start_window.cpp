#include "start/start_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "design/colours.h"
#include "design/template_regions.h"
#include "engine/number_format.h"
#include "platform/fonts.h"
#include "platform/message_box_fit.h"
#include "platform/screen_info.h"
#include "platform/text_label.h"
#include "settings/settings_file.h"
#include "skin/asset_picture.h"
#include "skin/hand_pointer.h"
#include "skin/screen_fit.h"
#include "skin/screen_frame.h"
#include "skin/template_picture.h"
#include "start/background_window.h"
#include "start/control_strip.h"
#include "start/settings_panel.h"

namespace tessarin {

namespace {
QLabel* makeAddressLabel(QWidget* parent, QColor colour) {
  auto* label = new QLabel(QString::fromLatin1(StartWindow::kWebAddress), parent);
  label->setFont(makeFont(Face::Tahoma, 9, false, true));
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
  // Drawn straight over the window's own picture, without a background of its own: a
  // translucent background would be cleared to black wherever the window system exposes the
  // top band alone (a restore with a screen over the window).
  label->setAutoFillBackground(false);
  fitToText(*label);
  return label;
}
}  // namespace

StartWindow::StartWindow(std::filesystem::path folder) : SkinnedScreen(nullptr), folder_(std::move(folder)) {
  // Created at its design size, centred on the screen.
  const QSize screen = ScreenInfo::screenSize();
  setGeometry((screen.width() - 934) / 2, (screen.height() - 389) / 2, 934, 389);

  picAyarlar_ = new SettingsPanel(this);
  picAyarlar_->hide();
  pFormKontrol_ = new ControlStrip(this);
  pFormKontrol_->onToggleBackground = [this] { toggleBackground(); };
  pFormKontrol_->onMinimise = [this] { minimiseFromStrip(); };
  pFormKontrol_->onClose = [this] { unloadAllForms(); };
  lbKucukURLGolge_ = makeAddressLabel(this, QColor(colours::addressShadow));
  lbKucukURL_ = makeAddressLabel(this, Qt::black);
  connect(picAyarlar_->startButton(), &QPushButton::clicked, this, &StartWindow::onStart);
  connect(picAyarlar_->historyButton(), &QPushButton::clicked, this, &StartWindow::onHistory);
  connect(picAyarlar_->todayButton(), &QPushButton::clicked, this, &StartWindow::onToday);
  connect(picAyarlar_->playCodeButton(), &QPushButton::clicked, this, &StartWindow::onPlayCode);
}

StartWindow::~StartWindow() { delete frmZFon_.data(); }

BackgroundWindow* StartWindow::backgroundWindow() const { return frmZFon_.data(); }

bool StartWindow::load() {
  loadSettings(settingsDoc_, folder_);  // defaults that cannot be written live on in memory
  picAyarlar_->showChoices(readSettings(settingsDoc_));

  const QSize screen = ScreenInfo::screenSize();
  if (screen.height() < 768) {
    QMessageBox box(QMessageBox::NoIcon, titleText(), tr(kScreenTooSmall), QMessageBox::Ok);
    fitMessageBox(box, QIcon(QStringLiteral(":/assets/icon.png")));
    box.exec();
    return false;
  }
  if (screen.height() < 800) {
    setGeometry(0, 0, screen.width(), screen.height());
  } else {
    // A 1280 x 800 window, centred in the work area so it does not hang off to one side; never
    // wider than the screen, so the control strip in its top-right corner stays within reach.
    const QRect work = ScreenInfo::workArea();
    const int width = std::min(kStartWindowWidth, screen.width());
    setGeometry(std::max(0, roundEven((work.width() - width) / 2.0 + work.left())),
                std::max(0, roundEven((work.height() - 800) / 2.0 + work.top())), width, 800);
  }
  pFormKontrol_->paintResting();
  stageActive_ = 0;
  placeSettingsPanel();
  return true;
}

void StartWindow::showNotice(const QString& line) {
  if (lbNotice_ == nullptr) {
    lbNotice_ = new QLabel(this);
    lbNotice_->setFont(makeFont(Face::Tahoma, 10, true));
    QPalette pal = lbNotice_->palette();
    pal.setColor(QPalette::WindowText, QColor(colours::startTitle));
    lbNotice_->setPalette(pal);
  }
  lbNotice_->setText(line);
  fitToText(*lbNotice_);
  // Centred under the settings panel, above the frame's lower edge.
  lbNotice_->move((width() - lbNotice_->width()) / 2, picAyarlar_->geometry().bottom() + 12);
  lbNotice_->setVisible(!line.isEmpty());
}

void StartWindow::placeSettingsPanel() {
  if (isMinimized()) showNormal();
  picAyarlar_->setGeometry((width() - SettingsPanel::kWidth) / 2, height() - 290, SettingsPanel::kWidth,
                           SettingsPanel::kHeight);
  picAyarlar_->show();
}

void StartWindow::paintScreen() {
  pFormKontrol_->setGeometry(width() - 72, 4, ControlStrip::kWidth, ControlStrip::kHeight);
  temelYarismaEkraniCiz();
}

void StartWindow::temelYarismaEkraniCiz() {
  setPersistentDrawing(true);
  clear();
  paintFrame(*this, stageActive_ == 0 ? FrameLook::Start : FrameLook::StartStage);
  if (stageActive_ == 0) paintStartLook();
  placeWebAddress();
  refresh();
  setPersistentDrawing(false);
}

void StartWindow::paintStartLook() {
  const int w = width();
  const int h = height();
  const QImage& t = templatePicture(devicePixelRatioF());
  const QString title = QStringLiteral("QUORVEL TESSARIN");
  setFont(makeFont(Face::Arial, 28, true));
  setTextColor(Qt::white);
  drawTextLine(QRect(QPoint(4, 47), QPoint(w, h)), title, Qt::AlignHCenter | Qt::AlignTop);
  setTextColor(QColor(colours::startTitle));
  drawTextLine(QRect(QPoint(0, 45), QPoint(w, h)), title, Qt::AlignHCenter | Qt::AlignTop);

  const int titleHeight = lineHeight();
  const int a = roundEven(h - 342 - titleHeight);
  const int logoTop = roundEven((a - regions::logo.height()) / 2.0 + titleHeight + 80);
  copyFrom(t, regions::logo, QPoint(roundEven((w - regions::logo.width()) / 2.0), logoTop));
  const QPoint bannerAt(roundEven((w - regions::banner.width()) / 2.0), logoTop - 60);
  copyFrom(t, regions::banner, bannerAt);
  paintBannerWords(t, bannerAt);
  drawControlFrame(*this, *picAyarlar_);
}

void StartWindow::paintBannerWords(const QImage& sheet, QPoint at) {
  static constexpr const char* kWords = QT_TR_NOOP("MENTAL DIVISION DRILL");
  const QString words = tr(kWords);
  if (words == QLatin1String(kWords)) return;  // the template's own words
  // The ribbon's colours change only from top to bottom: a plain column of it, left of the words,
  // copied over them wipes them out.
  constexpr int kEnd = 30;  // the rounded ends lie within this many pixels of the banner's sides
  const int width = regions::banner.width();
  const QRect column(regions::banner.x() + kEnd, regions::banner.y(), 1, regions::banner.height());
  for (int x = kEnd + 1; x < width - kEnd; ++x) copyFrom(sheet, column, at + QPoint(x, 0));
  // As the template draws them: Arial bold 17 pixels, 4 pixels between letters, a shadow a pixel
  // right and down, the baseline 28 pixels down, centred 2 pixels right of the middle; smaller
  // where the words are wider than the ribbon.
  QFont font = makeFont(Face::Arial, 12.75, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  font = fittedFont(font, words, width - 2 * kEnd - 4);
  // The spacing must not reach the controls, which take their fonts' unset parts from the window.
  const QFont before = this->font();
  setFont(font);
  const int top = at.y() + 28 - QFontMetrics(font).ascent();
  const QRect room(at.x() + kEnd + 2, top, width - 2 * kEnd, QFontMetrics(font).height());
  setTextColor(QColor(8, 24, 60, 150));
  drawTextLine(room.translated(1, 1), words, Qt::AlignHCenter | Qt::AlignTop);
  setTextColor(Qt::white);
  drawTextLine(room, words, Qt::AlignHCenter | Qt::AlignTop);
  setFont(before);
}

void StartWindow::placeWebAddress() {
  lbKucukURL_->raise();
  lbKucukURL_->move(pFormKontrol_->x() - lbKucukURL_->width() - 20, 3);
  lbKucukURLGolge_->move(lbKucukURL_->x() + 1, lbKucukURL_->y() + 1);
  lbKucukURLGolge_->stackUnder(lbKucukURL_);
}

void StartWindow::paintEvent(QPaintEvent* event) {
  SkinnedScreen::paintEvent(event);
  // The window icon (and the stage and results screens', which inherit it) and the address's
  // hand pointer are decoded and sent once the window is on the screen, so that they do not hold
  // up the first picture.
  if (!iconRequested_) {
    iconRequested_ = true;
    QTimer::singleShot(0, this, [this] {
      setWindowIcon(programIcon());
      lbKucukURL_->setCursor(handPointer());
    });
  }
}

void StartWindow::changeEvent(QEvent* event) {
  // Active, so on the screen: a minimised state left over from a restore that overtook the
  // toolkit's notice of the minimise is put right, which restores the screens over it too.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isMinimized())
    setWindowState(windowState() & ~Qt::WindowMinimized);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (stageActive_ == 0)
      picAyarlar_->startButton()->setFocus();
    else
      activateScreenOver();
  }
  if (event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized()) restoreScreensOver();
    // Minimised by any route (the strip, a task bar, the window manager): the background goes too.
    if (!(change->oldState() & Qt::WindowMinimized) && isMinimized() && frmZFon_) frmZFon_->hide();
    // Restored after the strip minimised it: the background comes back with the program.
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized() && backgroundShown_ && frmZFon_ &&
        !frmZFon_->isVisible()) {
      frmZFon_->show();
      frmZFon_->handFocusOn();
    }
  }
  SkinnedScreen::changeEvent(event);
}

void StartWindow::beginStage(const std::function<void(const SettingsChoices&)>& request) {
  // While a stage or its results are open "START" lies under them; should anything reach it all
  // the same, it must not throw the open stage away.
  if (stageActive_ != 0) return;
  stageActive_ = 1;
  storeSettings(settingsDoc_, picAyarlar_->currentChoices(), folder_);  // a failed write changes nothing shown
  request(readSettings(settingsDoc_));
  temelYarismaEkraniCiz();
}

void StartWindow::onStart() {
  beginStage([this](const SettingsChoices& choices) { emit stageRequested(screenGeometry(), choices); });
}

void StartWindow::onPlayCode() {
  if (stageActive_ != 0) return;
  // A code that cannot be played is never played as another stage: its reason shows, the field
  // keeps the keyboard so it can be put right.
  const StageCodeReading reading = readStageCode(picAyarlar_->codeField()->text().toStdString());
  if (!reading.code) {
    picAyarlar_->showCodeMessage(QString::fromStdString(reading.message));
    picAyarlar_->codeField()->setFocus();
    picAyarlar_->codeField()->selectAll();
    return;
  }
  picAyarlar_->showCodeMessage({});
  const StageCode code = *reading.code;
  beginStage(
      [this, code](const SettingsChoices& choices) { emit codeStageRequested(screenGeometry(), choices, code); });
}

void StartWindow::onToday() {
  beginStage([this](const SettingsChoices& choices) { emit dailyStageRequested(screenGeometry(), choices); });
}

void StartWindow::onHistory() {
  // The history stands over this window as a stage does: the stage look, and "START" out of reach.
  if (stageActive_ != 0) return;
  stageActive_ = 1;
  emit historyRequested(screenGeometry(), picAyarlar_->currentChoices().questionType);
  temelYarismaEkraniCiz();
}

void StartWindow::returnToStart() {
  stageActive_ = 0;
  temelYarismaEkraniCiz();
  activateWindow();
}

QRect StartWindow::screenGeometry() const { return QRect(x(), y() + 25, width(), height() - 25); }

std::vector<SkinnedScreen*> StartWindow::screensOver() const {
  std::vector<SkinnedScreen*> loaded;
  for (SkinnedScreen* screen : findChildren<SkinnedScreen*>(Qt::FindDirectChildrenOnly))
    if (screen->isLoaded()) loaded.push_back(screen);
  return loaded;
}

void StartWindow::activateScreenOver() {
  for (SkinnedScreen* screen : screensOver()) {
    if (!screen->isVisible()) continue;
    screen->raise();
    screen->activateWindow();
    return;
  }
}

void StartWindow::restoreScreensOver() {
  // The window manager minimises and restores the screens this window owns together with it;
  // the keyboard goes back to the one in front.
  for (SkinnedScreen* screen : screensOver())
    if (screen->isMinimized()) screen->showNormal();
  activateScreenOver();
}

void StartWindow::minimiseFromStrip() {
  // The strip was clicked, so the window is on the screen: a minimised state left over from a
  // restore the toolkit did not see (a quick one) would make showMinimized() do nothing, now and
  // for the rest of the run.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  showMinimized();
  if (backgroundShown_ && frmZFon_) frmZFon_->hide();
}

void StartWindow::toggleBackground() {
  backgroundShown_ = !backgroundShown_;
  if (!backgroundShown_) {
    if (frmZFon_) frmZFon_->hide();
    return;
  }
  centerInWorkArea();
  if (!frmZFon_) frmZFon_ = new BackgroundWindow(*this);
  frmZFon_->show();
  frmZFon_->handFocusOn();
}

void StartWindow::centerInWorkArea() {
  const QRect outer = frameGeometry();
  const QRect work = ScreenInfo::workArea();
  // The work area's right and bottom are the first pixels past it.
  const int right = work.left() + work.width();
  const int bottom = work.top() + work.height();
  const int x = std::max(0, roundEven((right - work.left() - outer.width()) / 2.0 + work.left()));
  const int y = std::max(0, roundEven((bottom - work.top() - outer.height()) / 2.0 + work.top()));
  move(x, y);
  for (SkinnedScreen* screen : screensOver()) screen->setGeometry(screenGeometry());
}

void StartWindow::unloadAllForms() {
  if (unloading_) return;
  unloading_ = true;
  for (SkinnedScreen* screen : screensOver()) screen->close();
  if (frmZFon_) frmZFon_->hide();
  hide();
  emit programEnded();
  QCoreApplication::quit();
}

void StartWindow::closeEvent(QCloseEvent* event) {
  unloadAllForms();
  event->accept();
}

}  // namespace tessarin

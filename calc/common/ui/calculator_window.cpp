#include "calc/common/ui/calculator_window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>

namespace vk::ui {

namespace {

// The look shared by every calculator: 12-pixel text and rounded corner buttons.
constexpr int kButtonRadius = 6;
QString calculatorStyle() {
  return QStringLiteral(R"(
QWidget { font-size: 12px; }
QPushButton {
  border: 1px solid #6f8fa8; border-radius: %1px; padding: 0px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe8ef);
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9dceb); }
QPushButton:pressed { background: #b9cfe0; }
QPushButton:disabled { color: #9a9a9a; }
QGroupBox { font-weight: bold; }
)")
      .arg(kButtonRadius);
}

// The pages that take the keyboard focus when they come into view: the input
// page, the warning panel that the research calculators show before it, and
// the result page, whose button "结果" opens it would otherwise keep the keys
// hidden behind it.
constexpr const char* kInputPage = "MainFormLayer";
constexpr const char* kWarningPanel = "AlertLayer";
constexpr const char* kResultPage = "JieGuo_DocLayer";
constexpr const char* kFocusPages[] = {kInputPage, kWarningPanel, kResultPage};
// The optimisation page, which keeps the focus it is given.
constexpr const char* kOptimisationPage = "YouHuaFormLayer";
// On the input page: "计算", "结果" in its place, and the status label.
constexpr const char* kCompute = "cbt_compute";
constexpr const char* kStatusLabel = "lb_shuoming";
// On the optimisation page: its status line, the buttons that write it (run,
// screen, save) and the result grids whose header clicks sort.
constexpr const char* kRunStatusLabel = "lb_YHxingxi";
constexpr const char* kRunActions[] = {"cbt_YHcompute", "cbt_YHsaixuan", "cbt_YHsave"};
constexpr const char* kSortedGrids[] = {"Grid2_Youhuajieguo", "Grid3_Youhuasaixuan"};

void paintGradient(QWidget* widget, const QColor& top) {
  QPainter p(widget);
  QLinearGradient g(0, 0, 0, widget->height());
  g.setColorAt(0, top);
  g.setColorAt(1, Qt::white);
  p.fillRect(widget->rect(), g);
}

// A field that takes text typed at the keyboard.
bool takesTypedText(const QWidget* w) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(w))
    return !edit->isReadOnly() && !qobject_cast<const QComboBox*>(edit->parentWidget());
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return !memo->isReadOnly();
  return false;
}

bool reachable(const QWidget* w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }

}  // namespace

CalculatorWindow::CalculatorWindow(std::unique_ptr<CalculatorForm> form, QRgb gradientTop)
    : QWidget(nullptr), form_(std::move(form)), top_(QColor::fromRgba(gradientTop)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setStyleSheet(calculatorStyle());
}

CalculatorWindow::~CalculatorWindow() {
  // The widgets and grid models look into the form until they are gone, and
  // the form (a member) dies before QWidget's destructor would delete them.
  form_->onCloseRequested = nullptr;
  hide();
  delete binding_;
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

QString CalculatorWindow::sheetFontFamily() {
  const QStringList families = QFontDatabase::families();
  for (const char* f : {"SimHei", "Noto Sans Mono CJK SC", "Noto Sans Mono CJK", "WenQuanYi Zen Hei Mono"})
    if (families.contains(QString::fromUtf8(f))) return QString::fromUtf8(f);
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

void CalculatorWindow::bindForm() {
  setFixedSize(size());
  fit_ = new ScreenFit(this, [top = top_](QWidget* pages) { paintGradient(pages, top); });
  for (const char* name : kFocusPages) {
    if (auto* page = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
      page->installEventFilter(this);
      focusPages_.emplace_back(page);
    }
  }
  if (auto* page = findChild<QWidget*>(QString::fromLatin1(kOptimisationPage), Qt::FindDirectChildrenOnly)) {
    page->installEventFilter(this);
    optimisationPage_ = page;
  }
  const QString family = sheetFontFamily();
  for (auto* memo : findChildren<QPlainTextEdit*>()) {
    QFont f = memo->font();
    f.setFamily(family);
    f.setStyleHint(QFont::Monospace);
    memo->setFont(f);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  }
  for (auto* table : findChildren<QTableView*>()) {
    // Fixed row heights: the view never measures all rows of a large grid.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
  }
  binding_ = new FormBinding(*form_, this);
  form_->onCloseRequested = [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); };
  for (auto* button : findChildren<QAbstractButton*>()) {
    button->installEventFilter(this);
    // For the frame that marks the focused button (focus_mark.h): rounded as the style rounds it.
    if (qobject_cast<QPushButton*>(button)) button->setProperty("cornerRadius", kButtonRadius);
  }
  connect(binding_, &FormBinding::refreshed, this, &CalculatorWindow::refocusFallenButton);
  // After the calculation, which the binding runs on the same click; so for
  // whatever writes the optimisation page's status line.
  if (auto* compute = findChild<QAbstractButton*>(QString::fromLatin1(kCompute)))
    connect(compute, &QAbstractButton::clicked, this, [this] { showOutcome(kStatusLabel); });
  for (const char* name : kRunActions)
    if (auto* action = findChild<QAbstractButton*>(QString::fromLatin1(name)))
      connect(action, &QAbstractButton::clicked, this, [this] { showOutcome(kRunStatusLabel); });
  for (const char* name : kSortedGrids)
    if (auto* grid = findChild<QTableView*>(QString::fromLatin1(name)))
      connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { showOutcome(kRunStatusLabel); });
  fitToScreen();
}

void CalculatorWindow::fitToScreen() { fit_->fit(); }

void CalculatorWindow::setVisible(bool visible) {
  if (visible && !isVisible()) fitToScreen();
  QWidget::setVisible(visible);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    for (const QPointer<QWidget>& page : focusPages_)
      if (page == watched) pageShown(page);
    if (optimisationPage_ && optimisationPage_ == watched) {
      // The keys go with the page, to its first stop (its ranges), unless
      // they are on it already; the page shows from its top.
      QWidget* keys = focusWidget();
      if (!keys || !optimisationPage_->isAncestorOf(keys) || !keys->isVisible()) {
        for (QWidget* w = optimisationPage_->nextInFocusChain(); w != optimisationPage_; w = w->nextInFocusChain()) {
          if (optimisationPage_->isAncestorOf(w) && reachable(w)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
          }
        }
      }
      fit_->keepInView({optimisationPage_, focusWidget()});
    }
  } else if (event->type() == QEvent::FocusOut) {
    // Qt moves the focus on as a focused button is hidden, just before the
    // button learns that it is.
    leaving_ = qobject_cast<QWidget*>(watched);
  } else if (event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange) {
    // A button that the form hides or disables while it has the focus (its
    // page stays). Qt has given the keys to the next button in Tab order,
    // which may be one that leaves the page: "返回" beside "计算", which a
    // run disables as it ends.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && (button->isHidden() || !button->isEnabled()) && (focusWidget() == button || leaving_ == button)) {
      fallenParent_ = button->parentWidget();
      fallenPlace_ = button->geometry();
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::vector<QWidget*> CalculatorWindow::redFields() const {
  std::vector<QWidget*> red;
  QWidget* page = findChild<QWidget*>(QString::fromLatin1(kInputPage));
  // Only while the status label shows a refusal: a calculator that judges
  // compliance also colours a choice beyond the code red.
  const Control* status = form_->find(kStatusLabel);
  const auto* label = dynamic_cast<const Label*>(status);
  if (!page || !label || label->fontColor() != colors::Red || label->text().empty()) return red;
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w) || !w->isVisibleTo(page) || !w->isEnabled() || !takesTypedText(w)) continue;
    const Control* control = form_->find(w->objectName().toStdString());
    if (control && control->fontColor() == colors::Red) red.push_back(w);
  }
  return red;
}

void CalculatorWindow::pageShown(QWidget* page) {
  // Back from a refusal (an optimisation run that stopped): the field to
  // mend, with the message that says why.
  const std::vector<QWidget*> red = page->objectName() == QLatin1String(kInputPage) ? redFields() : std::vector<QWidget*>{};
  if (!red.empty()) {
    focusField(red.front());
    fit_->keepInView({findChild<QWidget*>(QString::fromLatin1(kStatusLabel)), red.front()});
    return;
  }
  // A page reads from its top: its heading, and on the input page the
  // section type that decides which sizes apply, show as far as the height
  // allows with the widget that has the keys.
  focusFirstField(page);
  // A warning is read before it is agreed to. Where the panel is too low to
  // show its heading together with "我同意", the panel itself takes the keys
  // and opens at its heading: Return agrees to nothing unseen, the arrow and
  // page keys scroll it, and Tab brings the button into view with the last
  // lines above it.
  QWidget* keys = focusWidget();
  if (page->objectName() == QLatin1String(kWarningPanel) && keys && page->isAncestorOf(keys) &&
      !fit_->fitTogether(page, keys)) {
    page->setFocus(Qt::OtherFocusReason);
  }
  fit_->keepInView({page, focusWidget()});
}

void CalculatorWindow::showOutcome(const char* statusLabel) {
  auto* status = findChild<QWidget*>(QString::fromLatin1(statusLabel));
  if (qstrcmp(statusLabel, kStatusLabel) != 0) {
    // The optimisation page's line under its buttons says what the click
    // did; the widget that has the keys shows with it where the height allows.
    fit_->keepInView({focusWidget(), status});
    return;
  }
  const std::vector<QWidget*> red = redFields();
  fit_->keepInView({red.empty() ? nullptr : red.front(), status, focusWidget()});
}

void CalculatorWindow::refocusFallenButton() {
  QWidget* parent = fallenParent_;
  fallenParent_ = nullptr;
  leaving_ = nullptr;
  if (!parent || !parent->isVisible()) return;
  for (auto* b : parent->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (b->geometry() == fallenPlace_ && reachable(b)) {
      b->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  QWidget* page = parent;
  const QWidget* pages = scrollArea() ? scrollArea()->widget() : this;
  while (page->parentWidget() && page->parentWidget() != pages && page->parentWidget() != this)
    page = page->parentWidget();
  // Else the rows the page shows, where it has any: a run that ends leaves
  // the keys with what it made, and a second Return there does nothing.
  for (const char* name : kSortedGrids) {
    auto* grid = page->findChild<QTableView*>(QString::fromLatin1(name));
    if (grid && reachable(grid) && grid->model() && grid->model()->rowCount() > 0) {
      grid->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  // Else the first field of the page it was on.
  focusFirstField(page);
}

void CalculatorWindow::focusFirstField(QWidget* page) {
  QWidget* firstButton = nullptr;
  // The focus chain holds the widgets in the order Tab visits them.
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w) || !reachable(w)) continue;
    if (takesTypedText(w)) {
      focusField(w);
      return;
    }
    if (!firstButton && qobject_cast<QAbstractButton*>(w)) firstButton = w;
  }
  if (firstButton) firstButton->setFocus(Qt::TabFocusReason);
}

void CalculatorWindow::focusField(QWidget* w) {
  w->setFocus(Qt::TabFocusReason);
  // As Tab into it would: the field's text is selected, so typing replaces
  // it (also when the window gets the focus only later).
  if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) spin->selectAll();
}

void CalculatorWindow::paintEvent(QPaintEvent*) { paintGradient(this, top_); }

}  // namespace vk::ui

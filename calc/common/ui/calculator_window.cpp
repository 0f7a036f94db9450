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
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

namespace vk::ui {

namespace {

// The look shared by every calculator: 12-pixel text and rounded corner buttons.
constexpr const char* kCalculatorStyle = R"(
QWidget { font-size: 12px; }
QPushButton {
  border: 1px solid #6f8fa8; border-radius: 6px; padding: 0px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe8ef);
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9dceb); }
QPushButton:pressed { background: #b9cfe0; }
QPushButton:disabled { color: #9a9a9a; }
QGroupBox { font-weight: bold; }
)";

// The pages that take the keyboard focus when they come into view: the input
// page, and the warning panel that the research calculators show before it.
constexpr const char* kFocusPages[] = {"MainFormLayer", "AlertLayer"};

// Never shorter than this, however low the screen: the pages scroll anyway.
constexpr int kLowestWindow = 240;

void paintGradient(QWidget* widget, const QColor& top) {
  QPainter p(widget);
  QLinearGradient g(0, 0, 0, widget->height());
  g.setColorAt(0, top);
  g.setColorAt(1, Qt::white);
  p.fillRect(widget->rect(), g);
}

// Carries the pages inside the scroll area, with the window's background.
class ScrolledPages final : public QWidget {
 public:
  ScrolledPages(const QColor& top, QWidget* parent) : QWidget(parent), top_(top) {}

 protected:
  void paintEvent(QPaintEvent*) override { paintGradient(this, top_); }

 private:
  QColor top_;
};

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

QMargins frameAllowance(const QWidget* window) {
  if (window->isVisible()) {
    if (const QWindow* handle = window->windowHandle()) {
      const QMargins known = handle->frameMargins();
      if (!known.isNull()) return known;
    }
  }
  // A common title bar and a thin border, until the window system has said.
  return {4, 32, 4, 4};
}

CalculatorWindow::CalculatorWindow(std::unique_ptr<CalculatorForm> form, QRgb gradientTop)
    : QWidget(nullptr), form_(std::move(form)), top_(QColor::fromRgba(gradientTop)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setStyleSheet(kCalculatorStyle);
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
  formSize_ = size();
  setFixedSize(formSize_);
  for (const char* name : kFocusPages) {
    if (auto* page = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
      page->installEventFilter(this);
      focusPages_.emplace_back(page);
    }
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
  fitToScreen();
}

void CalculatorWindow::fitToScreen() {
  const QScreen* shownOn = screen();
  if (formSize_.isEmpty() || !shownOn) return;
  const QRect area = shownOn->availableGeometry();
  const QMargins frame = frameAllowance(this);
  const int room = area.height() - frame.top() - frame.bottom();
  if (formSize_.height() <= room) {
    if (scroller_) scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(formSize_);
    return;
  }
  wrapInScrollArea();
  scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The scroll bar comes beside the pages, never over them.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_->verticalScrollBar());
  const QSize fitted(formSize_.width() + bar, std::max(room, kLowestWindow));
  if (fitted == size()) return;  // where the user put it, it stays
  setFixedSize(fitted);
  // Lower now, the window may have to come up to stay on the screen.
  // Before it shows, a window's position is where its frame will be.
  const QRect outer = isVisible() ? frameGeometry() : QRect(pos(), size().grownBy(frame));
  if (outer.bottom() > area.bottom()) move(outer.left(), std::max(area.top(), area.bottom() + 1 - outer.height()));
}

void CalculatorWindow::setVisible(bool visible) {
  if (visible && !isVisible()) fitToScreen();
  QWidget::setVisible(visible);
}

void CalculatorWindow::wrapInScrollArea() {
  if (scroller_) return;
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* pages = new ScrolledPages(top_, scroller_);
  pages->setFixedSize(formSize_);
  // Moved in their order of creation, so Tab still walks the fields as before.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child == scroller_ || child->isWindow()) continue;
    const bool hidden = child->isHidden();
    const QRect place = child->geometry();
    child->setParent(pages);
    child->setGeometry(place);
    child->setVisible(!hidden);
  }
  scroller_->setWidget(pages);
  scroller_->setGeometry(rect());
  scroller_->setVisible(true);
  // A wheel turned over a list or a number field that the user is not
  // working in scrolls the window instead of changing the value.
  for (QWidget* w : pages->findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
      w->setFocusPolicy(Qt::StrongFocus);
      w->installEventFilter(this);
    }
  }
}

bool CalculatorWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      if (scroller_) scroller_->setGeometry(rect());
      break;
    case QEvent::ScreenChangeInternal:
      fitToScreen();
      break;
    case QEvent::Show:
    case QEvent::Move:
      // Once shown, the window system tells the window's real frame.
      if (isVisible()) fitToScreen();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    for (const QPointer<QWidget>& page : focusPages_)
      if (page == watched) focusFirstField(page);
  } else if (event->type() == QEvent::Wheel && scroller_) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && !w->hasFocus()) {
      QCoreApplication::sendEvent(scroller_->verticalScrollBar(), event);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::focusFirstField(QWidget* page) {
  QWidget* firstButton = nullptr;
  // The focus chain holds the widgets in the order Tab visits them.
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w) || !reachable(w)) continue;
    if (takesTypedText(w)) {
      w->setFocus(Qt::TabFocusReason);
      // As Tab into it would: the field's text is selected, so typing
      // replaces it (also when the window gets the focus only later).
      if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
      if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) spin->selectAll();
      return;
    }
    if (!firstButton && qobject_cast<QAbstractButton*>(w)) firstButton = w;
  }
  if (firstButton) firstButton->setFocus(Qt::TabFocusReason);
}

void CalculatorWindow::paintEvent(QPaintEvent*) { paintGradient(this, top_); }

}  // namespace vk::ui

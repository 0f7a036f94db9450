#include "calc/common/ui/screen_fit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace vk::ui {

namespace {

// Never shorter than this, however low the screen: the content scrolls anyway.
constexpr int kLowestWindow = 240;
// Room left above and below a widget scrolled into view, so its frame shows.
constexpr int kViewMargin = 6;

// Carries the window's content inside the scroll area, with its background.
class ScrolledContent final : public QWidget {
 public:
  ScrolledContent(ScreenFit::Background background, QWidget* parent)
      : QWidget(parent), background_(std::move(background)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (background_) background_(this);
  }

 private:
  ScreenFit::Background background_;
};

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

ScreenFit::ScreenFit(QWidget* window, Background background)
    : QObject(window), window_(window), background_(std::move(background)), formSize_(window->size()) {
  window_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &ScreenFit::followFocus);
}

void ScreenFit::fit() {
  const QScreen* shownOn = window_->screen();
  if (formSize_.isEmpty() || !shownOn) return;
  const QRect area = shownOn->availableGeometry();
  const QMargins frame = frameAllowance(window_);
  const int room = area.height() - frame.top() - frame.bottom();
  if (formSize_.height() <= room) {
    if (scroller_) scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window_->setFixedSize(formSize_);
    return;
  }
  wrapInScrollArea();
  scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The scroll bar comes beside the content, never over it.
  const int bar =
      window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_->verticalScrollBar());
  const QSize fitted(formSize_.width() + bar, std::max(room, kLowestWindow));
  if (fitted == window_->size()) return;  // where the user put it, it stays
  window_->setFixedSize(fitted);
  // Lower now, the window may have to come up to stay on the screen.
  // Before it shows, a window's position is where its frame will be.
  const QRect outer =
      window_->isVisible() ? window_->frameGeometry() : QRect(window_->pos(), window_->size().grownBy(frame));
  if (outer.bottom() > area.bottom())
    window_->move(outer.left(), std::max(area.top(), area.bottom() + 1 - outer.height()));
}

void ScreenFit::wrapInScrollArea() {
  if (scroller_) return;
  scroller_ = new QScrollArea(window_);
  scroller_->setFrameShape(QFrame::NoFrame);
  // Nothing would show that the scroll area itself has the keys: Tab passes
  // it by, from the last widget before it to the first within.
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new ScrolledContent(background_, scroller_);
  content->setFixedSize(formSize_);
  // Moved in their order of creation, so Tab still walks the fields as before.
  for (QWidget* child : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child == scroller_ || child->isWindow()) continue;
    const bool hidden = child->isHidden();
    const QRect place = child->geometry();
    child->setParent(content);
    child->setGeometry(place);
    child->setVisible(!hidden);
  }
  scroller_->setWidget(content);
  content_ = content;
  scroller_->setGeometry(window_->rect());
  scroller_->setVisible(true);
  // A wheel turned over a list or a number field that the user is not
  // working in scrolls the window instead of changing the value.
  for (QWidget* w : content->findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
      w->setFocusPolicy(Qt::StrongFocus);
      w->installEventFilter(this);
    }
  }
}

void ScreenFit::keepInView(std::initializer_list<QWidget*> widgets) {
  inView_.assign(widgets.begin(), widgets.end());
  reapply();
}

void ScreenFit::reapply() {
  for (const QPointer<QWidget>& w : inView_) scrollTo(w);
}

QRect ScreenFit::placeInView(const QWidget* widget) const {
  const QRect place(widget->mapTo(content_.data(), QPoint(0, 0)), widget->size());
  // Near an edge of the content, the edge itself comes into view.
  int top = place.top() - kViewMargin;
  if (top < kViewMargin) top = 0;
  int bottom = place.bottom() + 1 + kViewMargin;
  if (content_->height() - bottom < kViewMargin) bottom = content_->height();
  return QRect(QPoint(0, top), QPoint(content_->width() - 1, bottom - 1));
}

void ScreenFit::scrollTo(QWidget* widget) {
  if (!scroller_ || !content_ || !widget || !content_->isAncestorOf(widget) || !widget->isVisibleTo(content_))
    return;
  QScrollBar* bar = scroller_->verticalScrollBar();
  const int seen = scroller_->viewport()->height();
  const QRect place = placeInView(widget);
  const int top = place.top();
  const int bottom = place.bottom() + 1;
  if (bottom - top > seen || top < bar->value()) {
    bar->setValue(top);  // a widget taller than the view shows its top
  } else if (bottom > bar->value() + seen) {
    bar->setValue(bottom - seen);
  }
}

bool ScreenFit::fitTogether(const QWidget* first, const QWidget* last) const {
  if (!scroller_ || !content_ || !first || !last || !content_->isAncestorOf(first) ||
      !content_->isAncestorOf(last))
    return true;  // all of the window shows
  return placeInView(last).bottom() + 1 - placeInView(first).top() <= scroller_->viewport()->height();
}

void ScreenFit::followFocus(QWidget*, QWidget* now) {
  if (!now || !content_ || !content_->isAncestorOf(now)) return;
  keepInView({now});
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Resize:
        if (scroller_) {
          scroller_->setGeometry(window_->rect());
          reapply();
        }
        break;
      case QEvent::ScreenChangeInternal:
        fit();
        break;
      case QEvent::Show:
      case QEvent::Move:
        // Once shown, the window system tells the window's real frame.
        if (window_->isVisible()) fit();
        break;
      default:
        break;
    }
    return false;
  }
  if (event->type() == QEvent::Wheel && scroller_) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && !w->hasFocus()) {
      QCoreApplication::sendEvent(scroller_->verticalScrollBar(), event);
      return true;
    }
  }
  return false;
}

}  // namespace vk::ui

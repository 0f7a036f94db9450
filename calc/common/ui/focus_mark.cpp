#include "calc/common/ui/focus_mark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace vk::ui {

namespace {

// Dark navy: at least 4:1 against the buttons' borders and over 10:1 against
// their light fills, so the frame stands out whatever it covers.
constexpr QRgb kMarkColor = 0xFF0A246A;
constexpr int kMarkWidth = 2;
// The corners of a button that says nothing of its own.
constexpr int kPlainRadius = 2;

// The buttons that Return presses: push buttons and tool buttons. Check
// boxes and radio buttons keep the style's own focus look.
QAbstractButton* pushButton(QWidget* w) {
  if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) return static_cast<QAbstractButton*>(w);
  return nullptr;
}

// A grid with the keys whose cells show none as theirs: one without rows,
// or whose rows have no current cell yet (after a run's new rows).
QTableView* unmarkedGrid(QWidget* w) {
  auto* grid = qobject_cast<QTableView*>(w);
  return grid && !grid->currentIndex().isValid() ? grid : nullptr;
}

// A frame over the edge of its parent button (or grid).
class FocusFrame final : public QWidget {
 public:
  explicit FocusFrame(QWidget* marked) : QWidget(marked) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QWidget* button = parentWidget();
    const QVariant own = button->property("cornerRadius");
    const int radius = own.isValid() ? own.toInt() : kPlainRadius;
    // The pen runs along the middle of the frame: its outer edge lies on the
    // button's outer edge, with the button's rounding there.
    const qreal half = kMarkWidth / 2.0;
    const QRectF middle = QRectF(rect()).adjusted(half, half, -half, -half);
    const qreal outer = std::min<qreal>(radius, std::min(width(), height()) / 2.0);
    const qreal r = std::max<qreal>(0, outer - half);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kMarkColor), kMarkWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(middle, r, r);
  }
};

class FocusMark final : public QObject {
 public:
  explicit FocusMark(QApplication& app) : QObject(&app) {
    app.installEventFilter(this);
    connect(&app, &QApplication::focusChanged, this, [this] { follow(); });
  }

  // Whether the user's last input came from the keyboard.
  bool keyboard() const { return keyboard_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      // A key that goes down. A shortcut override comes first of all, even
      // where a window's own filter takes the key press itself (the main
      // window's paging keys).
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
        if (!isModifierAlone(static_cast<QKeyEvent*>(event))) setKeyboard(true);
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::TabletPress:
        setKeyboard(false);
        break;
      case QEvent::Resize:
        if (frame_ && watched == frame_->parentWidget()) frame_->setGeometry(frame_->parentWidget()->rect());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Shift, Ctrl, Alt held alone (say, on the way to a window switch) are no
  // sign of a keyboard user.
  static bool isModifierAlone(const QKeyEvent* key) {
    switch (key->key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_AltGr:
      case Qt::Key_Meta:
      case Qt::Key_Super_L:
      case Qt::Key_Super_R:
        return true;
      default:
        return false;
    }
  }

  void setKeyboard(bool on) {
    if (keyboard_ == on) return;
    keyboard_ = on;
    follow();
    // A focused grid's current cell is marked only while the keyboard is in use.
    if (watched_) watched_->viewport()->update();
  }

  void follow() {
    QWidget* keys = QApplication::focusWidget();
    watch(qobject_cast<QTableView*>(keys));
    QWidget* marked = nullptr;
    if (keyboard_) marked = pushButton(keys);
    if (keyboard_ && !marked) marked = unmarkedGrid(keys);
    if (!marked) {
      if (frame_) frame_->hide();
      return;
    }
    if (!frame_) {
      frame_ = new FocusFrame(marked);
    } else if (frame_->parentWidget() != marked) {
      frame_->hide();
      frame_->setParent(marked);
    }
    frame_->setGeometry(marked->rect());
    frame_->raise();
    frame_->show();
  }

  // A grid with the keys gains or loses its rows or its current cell while
  // it keeps them: the frame follows.
  void watch(QTableView* grid) {
    if (grid == watched_) return;
    for (const QMetaObject::Connection& c : watching_) disconnect(c);
    watching_.clear();
    watched_ = grid;
    if (!grid) return;
    const auto again = [this] { follow(); };
    if (QAbstractItemModel* m = grid->model()) {
      watching_.push_back(connect(m, &QAbstractItemModel::modelReset, this, again));
      watching_.push_back(connect(m, &QAbstractItemModel::rowsInserted, this, again));
      watching_.push_back(connect(m, &QAbstractItemModel::rowsRemoved, this, again));
    }
    if (QItemSelectionModel* s = grid->selectionModel()) {
      watching_.push_back(connect(s, &QItemSelectionModel::currentChanged, this, again));
      // The current cell's mark (grid_tabs.h) spans a row the view repaints
      // only in part as the current cell moves or a selection comes or goes.
      const auto repaint = [grid] { grid->viewport()->update(); };
      watching_.push_back(connect(s, &QItemSelectionModel::currentChanged, grid, repaint));
      watching_.push_back(connect(s, &QItemSelectionModel::selectionChanged, grid, repaint));
    }
  }

  bool keyboard_ = false;
  // Dies with the button (or grid) it was last on.
  QPointer<FocusFrame> frame_;
  QPointer<QTableView> watched_;
  std::vector<QMetaObject::Connection> watching_;
};

QPointer<FocusMark>& installed() {
  static QPointer<FocusMark> mark;
  return mark;
}

}  // namespace

void installFocusMark(QApplication& app) {
  if (!installed()) installed() = new FocusMark(app);
}

bool KeyboardInUse() { return installed() && installed()->keyboard(); }

}  // namespace vk::ui

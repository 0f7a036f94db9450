#include "calc/common/ui/calculator_window.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>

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

}  // namespace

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
  setFixedSize(size());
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
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, top_);
  g.setColorAt(1, Qt::white);
  p.fillRect(rect(), g);
}

}  // namespace vk::ui

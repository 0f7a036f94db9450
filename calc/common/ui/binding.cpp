#include "calc/common/ui/binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTableView>
#include <QTextCursor>
#include <QWidget>

#include "calc/common/page/result_table.h"
#include "calc/common/ui/grid_model.h"
#include "calc/common/ui/grid_tabs.h"
#include "calc/common/ui/input_filter.h"
#include "calc/common/ui/pick_list.h"
#include "calc/common/ui/share_bar.h"

namespace vk::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QStringList qitems(const std::vector<std::string>& items) {
  QStringList l;
  l.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& s : items) l << q(s);
  return l;
}

void setItemsIfDifferent(QComboBox* cb, const std::vector<std::string>& items) {
  QStringList want = qitems(items);
  bool same = cb->count() == want.size();
  for (int i = 0; same && i < cb->count(); ++i) same = cb->itemText(i) == want[i];
  if (!same) {
    cb->clear();
    cb->addItems(want);
  }
}

// The width a line edit leaves for its text, as its own painting computes it.
int textRoom(QLineEdit* le) {
  QStyleOptionFrame opt;
  opt.initFrom(le);
  opt.rect = le->rect();
  opt.lineWidth = le->hasFrame() ? le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, le) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  QRect r = le->style()->subElementRect(QStyle::SE_LineEditContents, &opt, le);
  r = r.marginsRemoved(le->textMargins());
  constexpr int kInnerMargin = 2;  // QLineEdit's own margin on either side of the text
  return r.width() - 2 * kInnerMargin;
}

// A widget's own style sheet (plain declarations, as the forms write them)
// with one more declaration, which wins over an earlier one of its property.
QString withDeclaration(const QString& formSheet, const QString& declaration) {
  QString sheet = formSheet.trimmed();
  if (!sheet.isEmpty() && !sheet.endsWith(QLatin1Char(';'))) sheet += QLatin1Char(';');
  return sheet.isEmpty() ? declaration : sheet + QLatin1Char(' ') + declaration;
}

// The style sheet a bound widget wears: its form's own declarations, a font
// size in pixels when one is given (0: the form's own), and the control's
// font colour.
//
// The colour lives in the style sheet, not in the palette: Qt puts a
// widget's palette back as it was whenever the widget is restyled, so a
// colour set in the palette is lost to the next style change (a result's
// font shrunk to fit its text). And it holds for the enabled states only: a
// disabled control keeps the disabled look whatever its font colour.
QString styleSheetFor(const QWidget* w, const QString& formSheet, int fontPx, Color colour) {
  QString sheet = formSheet.trimmed();
  if (fontPx > 0) sheet = withDeclaration(sheet, QStringLiteral("font-size: %1px;").arg(fontPx));
  if (colour == colors::Default) return sheet;
  // The form's declarations, like any plain ones, hold for the widget and
  // what it is made of (a combo box's field); the colour for the widget,
  // which hands it to its own field.
  QString out;
  if (!sheet.isEmpty()) out = QStringLiteral("* { %1 } ").arg(sheet);
  return out + QStringLiteral("#%1:enabled { color: %2; }")
                   .arg(w->objectName(), QColor::fromRgba(colour).name(QColor::HexRgb));
}

void setStyleSheetIfDifferent(QWidget* w, const QString& sheet) {
  if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

// Shrinks the font of `w` from its form's size one pixel at a time until
// `fits` holds (never below 6 pixels); the form's size when it fits already.
// `sheetFor(px)` is the widget's style sheet at a font of px pixels (0: the
// form's size).
void shrinkToFit(QWidget* w, const std::function<QString(int)>& sheetFor, const std::function<bool()>& fits) {
  setStyleSheetIfDifferent(w, sheetFor(0));
  w->ensurePolished();
  if (fits()) return;
  const QFont f = w->font();
  int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
  while (px > 6) {
    w->setStyleSheet(sheetFor(--px));
    if (fits()) break;
  }
}

// A result field shows its whole text: when the text is wider than the field
// at the form's font, the font shrinks until it fits.
void fitText(QLineEdit* le, const std::function<QString(int)>& sheetFor) {
  const int room = textRoom(le);
  shrinkToFit(le, sheetFor, [le, room] {
    return le->text().isEmpty() || QFontMetrics(le->font()).horizontalAdvance(le->text()) + 2 <= room;
  });
}

// A wrapped label (a status label's long hint) shows all its lines: when they
// are taller than the label at the form's font, the font shrinks until they fit.
void fitLines(QLabel* lb, const std::function<QString(int)>& sheetFor) {
  shrinkToFit(lb, sheetFor,
              [lb] { return lb->text().isEmpty() || lb->heightForWidth(lb->width()) <= lb->height(); });
}

// The width a cell of `tv` needs to show `text` whole: the text, the
// margins the style leaves on either side of it, and the grid line.
int cellWidthFor(const QTableView* tv, const QString& text) {
  const int margin = tv->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tv) + 1;
  return QFontMetrics(tv->font()).horizontalAdvance(text) + 2 * margin + (tv->showGrid() ? 1 : 0) + 2;
}

// A cell editor of a grid goes through the same input filter as a field.
class CellEditorDelegate : public GridCellDelegate {
 public:
  using GridCellDelegate::GridCellDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = GridCellDelegate::createEditor(parent, option, index);
    if (auto* le = qobject_cast<QLineEdit*>(editor)) InputFilter::attach(le);
    return editor;
  }
};

// While it is installed on the application, the user's input goes nowhere.
class InputSwallower : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
        return true;
      case QEvent::Close:
        // The window manager's close button; the program's own closes pass.
        return event->spontaneous();
      default:
        return false;
    }
  }
};

// How long a handler may take before the input made meanwhile is dropped,
// also when it has shown no progress.
constexpr qint64 kLongHandlerMs = 250;

}  // namespace

FormBinding::FormBinding(Form& form, QWidget* root) : QObject(root), form_(form) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (w->objectName().isEmpty()) continue;
    if (Control* c = form_.find(w->objectName().toStdString())) bind(c, w);
  }
  form_.onChanged = [this] {
    refresh();
    emit refreshed();
    endBusy();
  };
  form_.onProgress = [this] { showProgress(); };
  form_.onShowNow = [this] { showNow(); };
  refresh();
}

FormBinding::~FormBinding() {
  form_.onChanged = nullptr;
  form_.onProgress = nullptr;
  form_.onShowNow = nullptr;
  if (busy_) QApplication::restoreOverrideCursor();
}

// Mid-handler, only labels are brought up to date and painted at once: the
// grids hold rows still being made, and no event is processed. The busy
// cursor shows until the handler ends, and what the user clicks or types
// meanwhile is dropped then (endBusy), not replayed.
void FormBinding::showProgress() {
  if (!busy_) {
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  for (auto& b : bindings_) {
    if (!b.widget || b.model || !dynamic_cast<Label*>(b.control)) continue;
    if (b.control->revision() == b.seen) continue;
    apply(b);
    if (b.widget->isVisible()) b.widget->repaint();
  }
}

// Mid-handler, every widget is brought up to date and painted at once; no
// event is processed, so the user's input waits as it does for progress.
void FormBinding::showNow() {
  refresh();
  if (auto* root = qobject_cast<QWidget*>(parent()); root && root->isVisible()) root->repaint();
}

void FormBinding::dispatch(const std::function<void()>& handler) {
  QElapsedTimer took;
  took.start();
  if (depth_ == 0) inputDropped_ = false;
  ++depth_;
  form_.dispatch([this, &handler] {
    try {
      handler();
    } catch (...) {
      // Before the error box: a click queued during a long run must not
      // land on it.
      if (busy_) dropInputMadeMeanwhile();
      throw;
    }
  });
  --depth_;
  if (depth_ == 0 && !inputDropped_ && took.elapsed() >= kLongHandlerMs) dropInputMadeMeanwhile();
}

void FormBinding::endBusy() {
  if (!busy_) return;
  busy_ = false;
  QApplication::restoreOverrideCursor();
  dropInputMadeMeanwhile();
}

// The events waiting now arrived while the handler ran: they are delivered
// once with the user's input swallowed (clicks, keys, the wheel, a close
// from the window's title bar), so that paints, timers and the window
// system's own events go on and nothing the user did is replayed.
void FormBinding::dropInputMadeMeanwhile() {
  const QPointer<FormBinding> alive(this);
  InputSwallower swallower;
  QCoreApplication::instance()->installEventFilter(&swallower);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QCoreApplication::instance()->removeEventFilter(&swallower);
  if (alive) inputDropped_ = true;
}

QWidget* FormBinding::widget(std::string_view controlName) const {
  for (const auto& b : bindings_)
    if (b.control->name() == controlName) return b.widget;
  return nullptr;
}

GridModel* FormBinding::model(std::string_view gridName) const {
  for (const auto& b : bindings_)
    if (b.control->name() == gridName) return b.model;
  return nullptr;
}

void FormBinding::bind(Control* c, QWidget* w) {
  Binding b{c, w, 0, nullptr, {}, {}, w->styleSheet()};

  if (auto* edit = dynamic_cast<Edit*>(c)) {
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
      InputFilter::attach(le);
      connect(le, &QLineEdit::editingFinished, this, [this, edit, le] {
        std::string t = le->text().toStdString();
        dispatch([edit, t] { edit->setText(t); });
      });
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      cb->setEditable(true);
      cb->setInsertPolicy(QComboBox::NoInsert);
      // What the user types is what the form reads: no completion from the
      // list, no change of case (an editable combo box completes by default).
      cb->setCompleter(nullptr);
      InputFilter::attach(cb->lineEdit());
      connect(cb->lineEdit(), &QLineEdit::editingFinished, this, [this, edit, cb] {
        std::string t = cb->currentText().toStdString();
        dispatch([edit, t] { edit->setText(t); });
      });
      connect(cb, &QComboBox::activated, this, [this, edit, cb](int i) {
        std::string t = cb->itemText(i).toStdString();
        dispatch([edit, t] { edit->setText(t); });
      });
    }
  } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
      // A list that the form gives its own number of visible items drops down
      // as a plain list of that many rows; the style would otherwise show
      // every item over the box.
      constexpr int kQtVisibleItems = 10;  // what a combo box shows unless its form says otherwise
      if (cb->maxVisibleItems() != kQtVisibleItems && !cb->styleSheet().contains(QLatin1Char('{'))) {
        cb->setStyleSheet(withDeclaration(cb->styleSheet(), QStringLiteral("combobox-popup: 0;")));
        b.styleSheet = cb->styleSheet();
      }
      connect(cb, &QComboBox::activated, this, [this, combo](int i) {
        dispatch([combo, i] { combo->setItemIndex(i); });
      });
    }
  } else if (auto* check = dynamic_cast<CheckBox*>(c)) {
    if (auto* ab = qobject_cast<QAbstractButton*>(w)) {
      connect(ab, &QAbstractButton::clicked, this, [this, check](bool on) {
        dispatch([check, on] { check->setChecked(on); });
      });
    }
  } else if (auto* radio = dynamic_cast<RadioButton*>(c)) {
    if (auto* rb = qobject_cast<QRadioButton*>(w)) {
      rb->setAutoExclusive(false);  // the form keeps the groups
      connect(rb, &QAbstractButton::clicked, this, [this, radio] {
        dispatch([radio] { radio->setChecked(true); });
      });
    }
  } else if (auto* button = dynamic_cast<Button*>(c)) {
    if (auto* ab = qobject_cast<QAbstractButton*>(w)) {
      connect(ab, &QAbstractButton::clicked, this, [this, button] { dispatch([button] { button->click(); }); });
    }
  } else if (auto* track = dynamic_cast<TrackBar*>(c)) {
    if (auto* sl = qobject_cast<QSlider*>(w)) {
      sl->setRange(track->min(), track->max());
      connect(sl, &QSlider::valueChanged, this, [this, track](int v) {
        dispatch([track, v] { track->setValue(v); });
      });
    }
  } else if (dynamic_cast<Memo*>(c)) {
    // A sheet's lines are laid out to the memo's width: no room is lost to
    // a margin inside its frame.
    if (auto* pt = qobject_cast<QPlainTextEdit*>(w)) pt->document()->setDocumentMargin(0);
  } else if (dynamic_cast<Label*>(c)) {
    // A label that answers a double click (the event filter asks the label).
    if (qobject_cast<QLabel*>(w)) w->installEventFilter(this);
  } else if (auto* grid = dynamic_cast<Table*>(c)) {
    if (auto* tv = qobject_cast<QTableView*>(w)) {
      b.model = new GridModel(*grid, [this](std::function<void()> f) { dispatch(f); }, tv);
      tv->setModel(b.model);
      tv->setItemDelegate(new CellEditorDelegate(tv));
      TabThroughGrid(tv, dynamic_cast<Grid*>(grid) != nullptr);
      tv->horizontalHeader()->setSectionsMovable(true);
      tv->horizontalHeader()->setSectionsClickable(true);
      // A form may ask for its own row height (the dynamic property "rowHeight").
      const QVariant rowHeight = tv->property("rowHeight");
      tv->verticalHeader()->setDefaultSectionSize(rowHeight.isValid() ? rowHeight.toInt()
                                                                      : tv->fontMetrics().height() + 6);
      connect(tv->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, grid, tv](int logical) {
        dispatch([grid, logical] {
          if (grid->onHeaderClick) grid->onHeaderClick(logical);
        });
        // The form may pick a row after a header click: the clicked column's
        // cell in that row becomes the current, selected cell. The view only
        // scrolls up or down to it: the header the user clicked stays under
        // the pointer, so a second click turns the same column round.
        const int row = grid->selectedRow();
        if (row >= 0 && row < tv->model()->rowCount() && tv->selectionModel()) {
          const QModelIndex at = tv->model()->index(row, logical);
          QScrollBar* across = tv->horizontalScrollBar();
          const int left = across->value();
          tv->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
          tv->scrollTo(at);
          across->setValue(left);
        }
      });
      // A locked column goes back to its place when the user moves it or
      // moves another column in front of it.
      connect(tv->horizontalHeader(), &QHeaderView::sectionMoved, this, [grid, tv] {
        QHeaderView* h = tv->horizontalHeader();
        for (int k = 0; k < grid->columnCount() && k < h->count(); ++k)
          if (grid->column(k).locked && h->visualIndex(k) != k) h->moveSection(h->visualIndex(k), k);
      });
      connect(tv, &QTableView::doubleClicked, this, [this, grid](const QModelIndex& idx) {
        dispatch([grid, idx] {
          grid->setSelectedRow(idx.row());
          if (grid->onCellDblClick) grid->onCellDblClick(idx.column(), idx.row());
        });
      });
    }
  }
  bindings_.push_back(std::move(b));
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (const auto& b : bindings_) {
      if (b.widget != watched) continue;
      if (auto* label = dynamic_cast<Label*>(b.control); label && label->onDblClick)
        dispatch([label] { label->dblClick(); });
      break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void FormBinding::refresh() {
  for (auto& b : bindings_) {
    if (!b.widget) continue;
    if (b.control->revision() == b.seen && !b.model) continue;
    apply(b);
  }
}

void FormBinding::apply(Binding& b) {
  QWidget* w = b.widget;
  Control* c = b.control;
  const bool changed = c->revision() != b.seen;
  b.seen = c->revision();
  if (b.model) b.model->sync();
  if (!changed) {
    if (auto* tv = qobject_cast<QTableView*>(w); tv && b.model) fitPileNumbers(b, tv);
    return;
  }

  QSignalBlocker block(w);
  w->setEnabled(c->enabled());
  if (const auto& r = c->bounds()) w->setGeometry(r->x, r->y, r->width, r->height);
  if (!c->hint().empty()) w->setToolTip(q(c->hint()));
  const Color colour = c->fontColor();
  const QString formSheet = b.styleSheet;
  const auto sheetFor = [w, formSheet, colour](int px) { return styleSheetFor(w, formSheet, px, colour); };
  bool styled = false;  // whether the widget's style sheet is already set below

  if (auto* edit = dynamic_cast<Edit*>(c)) {
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
      if (le->text() != q(edit->text())) le->setText(q(edit->text()));
      le->setReadOnly(edit->readOnly());
      if (le->isReadOnly()) {
        fitText(le, sheetFor);
        styled = true;
      }
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      if (auto* ce = dynamic_cast<ComboEdit*>(c)) setItemsIfDifferent(cb, ce->items());
      QSignalBlocker inner(cb->lineEdit());
      if (cb->currentText() != q(edit->text())) cb->setEditText(q(edit->text()));
    }
  } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
      setItemsIfDifferent(cb, combo->items());
      cb->setCurrentIndex(combo->itemIndex());
    }
  } else if (auto* check = dynamic_cast<CheckBox*>(c)) {
    if (auto* ab = qobject_cast<QAbstractButton*>(w)) ab->setChecked(check->checked());
  } else if (auto* radio = dynamic_cast<RadioButton*>(c)) {
    if (auto* ab = qobject_cast<QAbstractButton*>(w)) ab->setChecked(radio->checked());
  } else if (auto* button = dynamic_cast<Button*>(c)) {
    if (auto* ab = qobject_cast<QAbstractButton*>(w)) ab->setText(q(button->text()));
  } else if (auto* label = dynamic_cast<Label*>(c)) {
    // Captions keep their lines apart with a carriage return; labels break at line feeds.
    if (auto* lb = qobject_cast<QLabel*>(w)) {
      lb->setText(q(label->text()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
      if (lb->wordWrap()) {
        fitLines(lb, sheetFor);
        styled = true;
      }
    } else if (auto* gb = qobject_cast<QGroupBox*>(w)) gb->setTitle(q(label->text()));
  } else if (auto* track = dynamic_cast<TrackBar*>(c)) {
    if (auto* sl = qobject_cast<QSlider*>(w)) sl->setValue(track->value());
  } else if (auto* memo = dynamic_cast<Memo*>(c)) {
    if (auto* pt = qobject_cast<QPlainTextEdit*>(w)) {
      // The memo's font size in its own style sheet, which the window's
      // style sheet would otherwise override; in pixels, as every size of
      // the forms is.
      setStyleSheetIfDifferent(pt, sheetFor(std::max(1, qRound(memo->fontSize()))));
      styled = true;
      QString text;
      for (size_t i = 0; i < memo->lines().size(); ++i) {
        if (i) text += QLatin1Char('\n');
        text += q(memo->lines()[i]);
      }
      if (pt->toPlainText() != text) pt->setPlainText(text);
      pt->moveCursor(memo->scrolledToEnd() ? QTextCursor::End : QTextCursor::Start);
    }
  } else if (auto* grid = dynamic_cast<Table*>(c)) {
    if (auto* tv = qobject_cast<QTableView*>(w)) {
      ShareBarDelegate* bar = nullptr;
      for (int i = 0; i < grid->columnCount(); ++i) {
        const bool drawsBar = grid->column(i).kind == Table::ColumnKind::ShareBar;
        const bool hasBar = qobject_cast<ShareBarDelegate*>(tv->itemDelegateForColumn(i)) != nullptr;
        if (drawsBar && !hasBar) {
          if (!bar) bar = tv->findChild<ShareBarDelegate*>(QString(), Qt::FindDirectChildrenOnly);
          if (!bar) bar = new ShareBarDelegate(tv);
          tv->setItemDelegateForColumn(i, bar);
        } else if (!drawsBar && hasBar) {
          tv->setItemDelegateForColumn(i, nullptr);
        }
        if (grid->column(i).kind == Table::ColumnKind::PickList &&
            !qobject_cast<PickListDelegate*>(tv->itemDelegateForColumn(i))) {
          QStringList items;
          for (const std::string& item : grid->column(i).items) items << q(item);
          tv->setItemDelegateForColumn(i, new PickListDelegate(items, tv));
        }
        tv->setColumnHidden(i, !grid->column(i).visible);
        // A width the form sets reaches the view once; after that the user's
        // own widths stay through sorts, screenings and runs.
        const size_t k = static_cast<size_t>(i);
        if (b.columnWidths.size() <= k) b.columnWidths.resize(k + 1, -1);
        if (b.columnWidths[k] != grid->column(i).width) {
          b.columnWidths[k] = grid->column(i).width;
          tv->setColumnWidth(i, grid->column(i).width);
        }
      }
      fitPileNumbers(b, tv);
    }
  }
  if (!styled) setStyleSheetIfDifferent(w, sheetFor(0));
  if (w->isHidden() == c->visible()) w->setVisible(c->visible());
}

// The pile numbers of a run are as wide as the digit count of its total
// (7 digits for a run of a million piles), every row of a table alike, so the
// first and the last row tell how wide the table's pile number column must be
// to show them whole; no other row is read. The column is never narrower than
// its form width, and a width the user dragged stays unless it cuts the numbers.
void FormBinding::fitPileNumbers(Binding& b, QTableView* tv) {
  const auto* table = dynamic_cast<const ResultTable*>(b.control);
  if (!table) return;
  const int c = table->pileNumberColumn();
  const QAbstractItemModel* m = tv->model();
  const int rows = m->rowCount();
  if (rows == 0 || c < 0 || c >= m->columnCount() || static_cast<std::size_t>(c) >= b.columnWidths.size() ||
      tv->isColumnHidden(c))
    return;
  if (b.fittedWidths.size() < b.columnWidths.size()) b.fittedWidths.resize(b.columnWidths.size(), -1);
  const QString first = m->index(0, c).data().toString();
  const QString last = m->index(rows - 1, c).data().toString();
  const int needed = std::max(cellWidthFor(tv, first), cellWidthFor(tv, last));
  const std::size_t k = static_cast<std::size_t>(c);
  const int now = tv->columnWidth(c);
  const bool userWidth = now != b.columnWidths[k] && now != b.fittedWidths[k];
  const int want = userWidth ? std::max(now, needed) : std::max(b.columnWidths[k], needed);
  if (want != now) tv->setColumnWidth(c, want);
  b.fittedWidths[k] = want;
}

}  // namespace vk::ui

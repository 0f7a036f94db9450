/*
 * Builds the net capacity calculator's window: the Designer form is set up on a new calculator and
 * bound to it. The two soil grids then get a bar painter for their share column and fixed row
 * heights, the coefficient table loses its heading row, and the note labels turn carriage returns
 * into line breaks.
 */
#include "calc/jgj94/ui/gbzj1_1_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "ui_TZKW_FRM_GBZJ1_1.h"

namespace vk::ui {

namespace {

// Draws a layer's share (a number on the 0 … 100 scale) as a bar across its cell.
class ShareBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    base.text.clear();
    // Only the background and selection come from the base painter, because the text was removed
    // from the options.
    QStyledItemDelegate::paint(painter, base, QModelIndex());
    const QString text = index.data(Qt::DisplayRole).toString();
    bool ok = false;
    const double share = text.toDouble(&ok);
    // A cell whose text is not a number, such as an empty one, gets no bar.
    if (!ok) return;
    const QRect frame = option.rect.adjusted(3, 6, -3, -6);
    const double fraction = std::clamp(share, 0.0, 100.0) / 100.0;
    painter->save();
    painter->setPen(QColor(0x6f, 0x8f, 0xa8));
    painter->setBrush(Qt::white);
    painter->drawRect(frame);
    QRect filled = frame.adjusted(1, 1, 0, 0);
    // A share of 50 on a frame 101 px wide fills 0.5 · 100 + 0.5 → 50 px; values outside 0 … 100
    // are clamped first.
    filled.setWidth(static_cast<int>(fraction * (frame.width() - 1) + 0.5));
    painter->fillRect(filled, QColor(0x1E, 0x90, 0xFF));
    painter->restore();
  }
};

void DrawShareAsBar(QTableView* view, int column) {
  // The view parents the delegate and so deletes it; a null view is skipped.
  if (view) view->setItemDelegateForColumn(column, new ShareBarDelegate(view));
}

// Notes keep their lines apart with a carriage return; the label breaks at line feeds.
void ShowNoteLines(QLabel* note) {
  if (note) note->setText(note->text().replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

}  // namespace

TZKW_FRM_GBZJ1_1::TZKW_FRM_GBZJ1_1()
    : CalculatorWindow(std::make_unique<vk::TZKW_FRM_GBZJ1_1>(), kNationalBlue), ui_(new Ui::TZKW_FRM_GBZJ1_1) {
  ui_->setupUi(this);
  bindForm();
  DrawShareAsBar(ui_->Grid1_Zhengmozhulijisuan, SoilSidePage::kShareBar);
  DrawShareAsBar(ui_->Grid1_Fumozhulijisuan, SoilDowndragPage::kShareBar);
  for (QTableView* layers : {ui_->Grid1_Zhengmozhulijisuan, ui_->Grid1_Fumozhulijisuan})
    layers->verticalHeader()->setDefaultSectionSize(32);
  for (QTableView* reference : {ui_->Grid2_Zhengmozhulizhibiao, ui_->Grid2_Fumozhulixishubiao})
    reference->verticalHeader()->setDefaultSectionSize(22);
  // The coefficient table's first row is its heading.
  ui_->Grid2_Fumozhulixishubiao->horizontalHeader()->hide();
  ShowNoteLines(ui_->lb_Zmzlzsm);
  ShowNoteLines(ui_->lb_fmzlxssm);
}

// Defined here, where Ui::TZKW_FRM_GBZJ1_1 is complete, so the unique_ptr can delete it.
TZKW_FRM_GBZJ1_1::~TZKW_FRM_GBZJ1_1() = default;

}  // namespace vk::ui

#include "app/main_window.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <span>

#include "app/about_box.h"
#include "app/launcher.h"
#include "app/page_dots.h"
#include "app/pictures.h"
#include "app/shell_button.h"
#include "app/shell_style.h"
#include "app/shell_texts.h"
#include "calc/common/ui/grid_tabs.h"
#include "calc/common/ui/screen_fit.h"
#include "ui_shell_main_window.h"

namespace vk {

namespace {

constexpr int kAboutPage = 5;

const PageDots::Item kTabItems[] = {
    {QStringLiteral("TabItem1_Begin"), QStringLiteral("首页")},
    {QStringLiteral("TabItem2_HY"), QStringLiteral("行业标准")},
    {QStringLiteral("TabItem3_DB"), QStringLiteral("地方标准")},
    {QStringLiteral("TabItem4_GJ"), QStringLiteral("实用工具")},
    {QStringLiteral("TabItem5_Context"), QStringLiteral("使用说明")},
    {QStringLiteral("TabItem6_About"), QStringLiteral("版权")},
};

// The side buttons of the Instructions page and the sub-page each shows.
struct SideButton {
  const char* button;
  const char* subPage;
};
constexpr SideButton kSideButtons[] = {
    {"bt_chengxujianjie", "ChenXujianJie_Form"},
    {"bt_jishutiaojian", "JiShutiaoJian_Form"},
    {"bt_shiyongshuoming", "ShiYongShuoMing_Form"},
    {"bt_LiShiGuiJi", "LiShiGuiJi_Form"},
};

// The legend buttons with a word for a caption use a smaller font than the
// ones with a symbol; "★" is highlighted in red, the others in dark blue.
constexpr int kWordLegendButtons = 5;
const char* const kRedLegendButton = "cbt_YH_TXT";

void paintBackground(QWidget* widget) {
  paintVerticalGradient(widget, {{0.0, argb(colors::kTitleBlue)}, {1.0, argb(colors::kWhite)}});
}

void fillGrid(QTableWidget* grid, std::span<const texts::GridColumn> columns, int rowCount,
              const char* const* cells, std::span<const int> centredColumns) {
  const int columnCount = static_cast<int>(columns.size());
  grid->setColumnCount(columnCount);
  grid->setRowCount(rowCount);
  grid->setFont(pixelFont(11, false, QStringLiteral("SimHei")));
  grid->horizontalHeader()->setFont(grid->font());
  // The code columns are narrower than a header section may be by default.
  grid->horizontalHeader()->setMinimumSectionSize(16);
  for (int c = 0; c < columnCount; ++c) {
    auto* header = new QTableWidgetItem(QString::fromUtf8(columns[c].header));
    header->setData(Qt::UserRole, QString::fromLatin1(columns[c].name));
    grid->setHorizontalHeaderItem(c, header);
    grid->setColumnWidth(c, columns[c].width);
  }
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < columnCount; ++c) {
      auto* item = new QTableWidgetItem(QString::fromUtf8(cells[r * columnCount + c]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (std::find(centredColumns.begin(), centredColumns.end(), c) != centredColumns.end())
        item->setTextAlignment(Qt::AlignCenter);
      grid->setItem(r, c, item);
    }
  }
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setAlternatingRowColors(true);
  grid->setShowGrid(true);
  // Read only: a single stop of Tab, its rows stepped through with the arrows.
  ui::TabThroughGrid(grid, false);
  grid->setSortingEnabled(false);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(21);
  grid->horizontalHeader()->setSectionsMovable(true);
  grid->horizontalHeader()->setSectionsClickable(true);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->horizontalHeader()->setFixedHeight(22);
  grid->horizontalHeader()->setStretchLastSection(false);
  // The selected row stays visible when the grid loses the focus.
  QPalette palette = grid->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  grid->setPalette(palette);
}

// A release far outside every widget: the control that got the press lets
// go of it without taking it as a click.
void cancelPress(QObject* receiver, const QMouseEvent* release) {
  const QPointF nowhere(-100000, -100000);
  QMouseEvent cancel(QEvent::MouseButtonRelease, nowhere, nowhere, release->button(), release->buttons(),
                     release->modifiers());
  QCoreApplication::sendEvent(receiver, &cancel);
}

}  // namespace

TZKW_FRM::TZKW_FRM(Launcher& launcher, UrlOpener& links, QWidget* parent)
    : QWidget(parent), ui_(new Ui::TZKW_FRM), launcher_(launcher), links_(links) {
  installFontSubstitutes();
  ui_->setupUi(this);
  setFixedFrame(this, QSize(400, 740));
  pages_ = {ui_->Begin_FormLayer_Mid, ui_->HY_FormLayer_Mid,      ui_->DB_FormLayer_Mid,
            ui_->GJ_FormLayer_Mid,    ui_->Context_FormLayer_Mid, ui_->About_FormLayer_Mid};
  ui_->Tab_Pages->setItems({std::begin(kTabItems), std::end(kTabItems)});
  ui_->ImageControl1_begin->setPixmap(homePicture());

  connect(ui_->Tab_Pages, &PageDots::currentChanged, this, &TZKW_FRM::Tab_PagesChange);
  connect(ui_->bt_Close, &QAbstractButton::clicked, this, &TZKW_FRM::bt_CloseClick);
  for (int i = 0; i < std::ssize(kSideButtons); ++i) {
    auto* button = findChild<QAbstractButton*>(QString::fromLatin1(kSideButtons[i].button));
    connect(button, &QAbstractButton::clicked, this, [this, i] { showSubPage(i); });
  }
  for (int i = 0; i < texts::kHelpButtonCount; ++i) {
    auto* button = findChild<QAbstractButton*>(QString::fromLatin1(texts::kHelpButtons[i].button));
    connect(button, &QAbstractButton::clicked, this, [this, i] { helpButtonClick(i); });
    // Within reach of Tab, as every button that does something.
    button->setFocusPolicy(Qt::TabFocus);
  }

  FormCreate();
  // On a screen lower than the window, its pages scroll within the screen.
  fit_ = new ui::ScreenFit(this, paintBackground);
  fit_->fit();
  centreOnScreen(this);
  // The keys start with the window itself. Qt would give them to the first
  // button it finds, the "X" at the bottom, and a low screen would scroll to
  // it: the window opens showing its top, its name whole.
  setFocus(Qt::OtherFocusReason);
  // The window watches wheel turns and swipes over all its controls.
  QCoreApplication::instance()->installEventFilter(this);
}

TZKW_FRM::~TZKW_FRM() = default;

int TZKW_FRM::currentPage() const { return ui_->Tab_Pages->currentIndex(); }

PageDots* TZKW_FRM::pageDots() const { return ui_->Tab_Pages; }

void TZKW_FRM::FormCreate() {
  for (const texts::LaunchButton& launch : texts::kLaunchButtons) {
    auto* button = findChild<QAbstractButton*>(QString::fromLatin1(launch.button));
    button->setText(QString::fromUtf8(launch.caption));
    const QString windowClass = QString::fromLatin1(launch.windowClass);
    connect(button, &QAbstractButton::clicked, this, [this, windowClass] { launcher_.launch(windowClass); });
  }

  ui_->Lab11_ZKWdingyi->setText(QString::fromUtf8(texts::kOverviewTerm));
  ui_->Lab21_gongnengmiaoshu->setText(QString::fromUtf8(texts::kOverviewFunction));
  ui_->Lab31_chaozuomiaoshu->setText(QString::fromUtf8(texts::kOverviewOperation));
  ui_->Lab41_chaozuomiaoshu->setText(QString::fromUtf8(texts::kOverviewStatement));
  ui_->Lab51_jinshimiaoshu->setText(QString::fromUtf8(texts::kOverviewWarning));

  ui_->Label10_liuchengTXT->setText(QString::fromUtf8(texts::kCalculationFlow));
  ui_->Label30_shuomingTXT->setText(QString::fromUtf8(texts::kSpecialNotes));
  for (int i = 0; i < texts::kHelpButtonCount; ++i) {
    auto* button = findChild<ShellButton*>(QString::fromLatin1(texts::kHelpButtons[i].button));
    button->setFont(pixelFont(i < kWordLegendButtons ? 10 : 14));
  }
  helpButtonClick(0);

  const int centreAll[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  fillGrid(ui_->strg_shiyongfanwei, texts::kMatrixColumns, texts::kMatrixRowCount, &texts::kMatrix[0][0], centreAll);
  ui_->lb_guifandaihao->setText(QString::fromUtf8(texts::kCodeLegend));
  ui_->lb_fuhaohanyi->setText(QString::fromUtf8(texts::kMarkLegend));
  const int centreNumber[] = {0};
  fillGrid(ui_->strg_lishiguiji, texts::kHistoryColumns, texts::kHistoryRowCount, &texts::kHistory[0][0],
           centreNumber);

  showSubPage(0);
  // The Home page, without a change event: the dots start on it.
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == 0);
}

void TZKW_FRM::Tab_PagesChange(int index) {
  if (index < 0 || index >= pages_.size()) return;
  ui_->MainFormLayer->show();
  ui_->ZKW_FormLayer_PoragamName_Top->show();
  // Keys held by a button of the page going out go to the window itself,
  // rather than on to whatever control Qt would pick, which a low screen
  // would scroll to.
  const QWidget* focus = QApplication::focusWidget();
  if (focus && std::any_of(pages_.begin(), pages_.end(), [focus](const QWidget* page) { return page->isAncestorOf(focus); }))
    setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
  // Paged with the pointer (a dot, the wheel, a swipe), the view stays where
  // it is, so the dots stay under the pointer for the next click. Paged from
  // the keyboard, the keys go to the page's first button, which a low screen
  // scrolls into view; on a page without one, the window shows its top.
  if (pagingByKey_) {
    QWidget* first = nullptr;
    for (QWidget* w = pages_[index]->nextInFocusChain(); !first && w != pages_[index]; w = w->nextInFocusChain()) {
      if (pages_[index]->isAncestorOf(w) && qobject_cast<QAbstractButton*>(w) && w->isVisible() && w->isEnabled() &&
          (w->focusPolicy() & Qt::TabFocus))
        first = w;
    }
    if (first) {
      first->setFocus(Qt::TabFocusReason);
    } else {
      fit_->keepInView({ui_->ZKW_FormLayer_PoragamName_Top});
    }
  }
  if (index == kAboutPage) {
    if (!aboutBox_) aboutBox_ = std::make_unique<TZKW_FRM_CopyRight>(links_);
    aboutBox_->showBox();
  } else if (aboutBox_) {
    aboutBox_->close();  // only hides it
  }
}

void TZKW_FRM::turnTo(const PageTurn& turn) {
  PageDots* dots = ui_->Tab_Pages;
  // A slide steps to the neighbouring dot; the pages change at once either way.
  if (turn.slide && turn.page == dots->currentIndex() + 1) {
    dots->next();
  } else if (turn.slide && turn.page == dots->currentIndex() - 1) {
    dots->previous();
  } else {
    dots->setCurrentIndex(turn.page);
  }
}

bool TZKW_FRM::FormMouseWheel(QWheelEvent* event) {
  // While a button is held the control that has the mouse gets the turn.
  if (event->buttons() != Qt::NoButton) return false;
  // The start and end of a touchpad scroll carry no turn.
  if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) return false;
  QPoint turn = event->angleDelta();
  if (turn.isNull()) turn = event->pixelDelta();
  if (turn.y() == 0 && turn.x() != 0) return false;  // a sideways tilt is no turn of the wheel

  const std::optional<PageTurn> next = turnPage(currentPage(), wheelStep(turn.y()));
  if (!next) return false;
  turnTo(*next);

  // The turn then goes on to the control under the pointer on the page now
  // shown, as if the window had not looked at it.
  const QPointF global = event->globalPosition();
  if (QWidget* target = childAt(mapFromGlobal(global.toPoint()))) {
    QWheelEvent passed(target->mapFromGlobal(global), global, event->pixelDelta(), event->angleDelta(),
                       event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
    redispatchingWheel_ = true;
    QCoreApplication::sendEvent(target, &passed);
    redispatchingWheel_ = false;
  }
  return true;
}

bool TZKW_FRM::FormGesture(Swipe swipe) {
  if (const std::optional<PageTurn> next = turnPage(currentPage(), swipeStep(swipe))) turnTo(*next);
  return true;
}

bool TZKW_FRM::trackSwipe(QObject* watched, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    // Dragging a column header or a scroll bar is not a swipe.
    for (auto* w = qobject_cast<QWidget*>(watched); w && w != this; w = w->parentWidget()) {
      if (qobject_cast<QHeaderView*>(w) || qobject_cast<QAbstractSlider*>(w)) {
        swipeStart_.reset();
        return false;
      }
    }
    swipeStart_ = mouse->globalPosition();
    return false;
  }
  if (!swipeStart_) return false;
  const QPointF from = *swipeStart_;
  swipeStart_.reset();
  const std::optional<Swipe> swipe = recogniseSwipe(from, mouse->globalPosition());
  if (!swipe || !FormGesture(*swipe)) return false;
  cancelPress(watched, mouse);
  return true;
}

bool TZKW_FRM::pageKey(const QKeyEvent* key) {
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  // A grid moves through its cells with the arrow keys.
  const bool inGrid = qobject_cast<QAbstractItemView*>(QApplication::focusWidget()) != nullptr;
  PageDots* dots = ui_->Tab_Pages;
  switch (key->key()) {
    case Qt::Key_PageDown:
      dots->next();
      return true;
    case Qt::Key_PageUp:
      dots->previous();
      return true;
    case Qt::Key_Right:
      if (inGrid) return false;
      dots->next();
      return true;
    case Qt::Key_Left:
      if (inGrid) return false;
      dots->previous();
      return true;
    default:
      return false;
  }
}

bool TZKW_FRM::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Wheel && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::KeyPress)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  if (type == QEvent::KeyPress) {
    pagingByKey_ = true;
    const bool paged = pageKey(static_cast<QKeyEvent*>(event));
    pagingByKey_ = false;
    return paged;
  }
  if (type == QEvent::Wheel) {
    // The scroll bar of a low screen scrolls; every other turn pages. A turn
    // over the bar at its end goes on to the bar's parents, and still only
    // scrolls: it does nothing.
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QScrollArea* scroller = fit_ ? fit_->scrollArea() : nullptr;
    if (const QScrollBar* bar = scroller ? scroller->verticalScrollBar() : nullptr;
        bar && bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(wheel->globalPosition()).toPoint()))
      return false;
    return !redispatchingWheel_ && FormMouseWheel(wheel);
  }
  return trackSwipe(watched, event);
}

void TZKW_FRM::paintEvent(QPaintEvent*) { paintBackground(this); }

void TZKW_FRM::showSubPage(int index) {
  for (int i = 0; i < std::ssize(kSideButtons); ++i) {
    findChild<QWidget*>(QString::fromLatin1(kSideButtons[i].subPage))->setVisible(i == index);
    findChild<ShellButton*>(QString::fromLatin1(kSideButtons[i].button))
        ->setTextColor(argb(i == index ? colors::kMidnightBlue : colors::kGrey));
  }
}

void TZKW_FRM::ResetHelpButtons() {
  for (const texts::HelpButton& help : texts::kHelpButtons) {
    auto* button = findChild<ShellButton*>(QString::fromLatin1(help.button));
    QFont font = button->font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    button->setFont(font);
    button->setTextColor(argb(colors::kGrey));
  }
}

void TZKW_FRM::helpButtonClick(int index) {
  const texts::HelpButton& help = texts::kHelpButtons[index];
  ResetHelpButtons();
  auto* button = findChild<ShellButton*>(QString::fromLatin1(help.button));
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  const bool red = qstrcmp(help.button, kRedLegendButton) == 0;
  button->setTextColor(argb(red ? colors::kRed : colors::kDarkBlue));
  ui_->Label20_gongnengTXT->setText(QString::fromUtf8(help.helpText));
}

void TZKW_FRM::bt_CloseClick() { close(); }

void TZKW_FRM::closeEvent(QCloseEvent* event) {
  // However the window is closed, closing it ends the program.
  endProgram();
  event->accept();
}

void TZKW_FRM::endProgram() {
  if (ending_) return;
  ending_ = true;
  aboutBox_.reset();
  launcher_.closeAll();
  // Nothing is asked and nothing is saved: every other window goes too.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->close();
  }
  emit programEnded();
}

}  // namespace vk

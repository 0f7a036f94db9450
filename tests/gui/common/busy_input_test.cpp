// While a long handler runs (an optimisation run of millions of rows, a
// large save), the window shows its progress and the busy cursor; what the
// user clicks or types meanwhile is dropped when the handler ends, never
// replayed after it. Input made after the handler works again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <optional>
#include <stdexcept>

#include "calc/common/controls/form.h"
#include "calc/common/ui/binding.h"
#include "tests/support/fakes.h"

namespace {

// A page with a long run, a screening button, a result grid and a field.
class LongRun : public vk::Form {
 public:
  vk::Button cbt_YHcompute{this, "cbt_YHcompute", "计算"};
  vk::Button cbt_YHsaixuan{this, "cbt_YHsaixuan", "筛选"};
  vk::Label lb_YHxingxi{this, "lb_YHxingxi"};
  vk::Edit edt_frk{this, "edt_frk", "25"};
  vk::Grid grid{this, "Grid2_Youhuajieguo", {{"d(mm)", 70, true, true}, {"Ra(kN)", 70, true, true}}};
  enum class End { Completes, SilentAbort, Error };
  End end = End::Completes;
  std::function<void()> duringProgress;  // what the user does while the run shows its progress
  int screenings = 0, headerClicks = 0;

  LongRun() : Form("LongRun") {
    grid.onHeaderClick = [this](int) { ++headerClicks; };
    cbt_YHsaixuan.onClick = [this] { ++screenings; };
    cbt_YHcompute.onClick = [this] {
      grid.clearRows();
      for (int i = 1; i <= 3; ++i) {
        grid.addRow({std::to_string(1000 * i), std::to_string(i)});
        lb_YHxingxi.setText("计算完成 " + std::to_string(i * 33) + " %");
        progress();
        if (duringProgress) duringProgress();
      }
      if (end == End::SilentAbort) vk::Abort();
      if (end == End::Error) throw std::invalid_argument("不能读取");
      lb_YHxingxi.setText("计算完成，桩数：3 根");
    };
  }
};

struct Page {
  QWidget root;
  QPushButton* compute = new QPushButton(&root);
  QPushButton* screen = new QPushButton(&root);
  QLabel* status = new QLabel(&root);
  QLineEdit* frk = new QLineEdit(&root);
  QTableView* grid = new QTableView(&root);
  Page() {
    compute->setObjectName("cbt_YHcompute");
    screen->setObjectName("cbt_YHsaixuan");
    status->setObjectName("lb_YHxingxi");
    frk->setObjectName("edt_frk");
    grid->setObjectName("Grid2_Youhuajieguo");
    root.resize(400, 300);
    compute->setGeometry(8, 8, 70, 30);
    screen->setGeometry(88, 8, 70, 30);
    status->setGeometry(8, 44, 300, 30);
    frk->setGeometry(8, 80, 100, 30);
    grid->setGeometry(8, 120, 300, 150);
  }
};

// Queues a click as the window system queues the user's: delivered when the
// event loop next runs.
void queueClick(QWidget* w, QPoint at) {
  const QPointF global = w->mapToGlobal(QPointF(at));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}
void queueKey(QWidget* w, Qt::Key key, const QString& text) {
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

TEST(BusyInputTest, InputMadeDuringARunIsDroppedAndTheBusyCursorShows) {
  const struct {
    LongRun::End end;
    const char* status;
    std::size_t errors;
  } cases[] = {
      {LongRun::End::Completes, "计算完成，桩数：3 根", 0},
      {LongRun::End::SilentAbort, "计算完成 99 %", 0},
      {LongRun::End::Error, "计算完成 99 %", 1},
  };
  for (const auto& c : cases) {
    vk::test::FakePlatform fakes;
    auto& dialogs = fakes.dialogs;
    LongRun form;
    form.end = c.end;
    Page page;
    vk::ui::FormBinding binding(form, &page.root);
    page.root.show();
    page.root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page.root));
    QHeaderView* header = page.grid->horizontalHeader();

    std::vector<std::optional<Qt::CursorShape>> cursors;
    std::vector<QString> shownStatus;
    form.duringProgress = [&] {
      const QCursor* busy = QApplication::overrideCursor();
      cursors.push_back(busy ? std::optional(busy->shape()) : std::nullopt);
      shownStatus.push_back(page.status->text());
      queueClick(page.screen, page.screen->rect().center());
      queueClick(header->viewport(), QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
      queueKey(page.frk, Qt::Key_7, QStringLiteral("7"));
      queueKey(page.frk, Qt::Key_Return, QStringLiteral("\r"));
    };
    page.frk->setFocus();
    QTest::mouseClick(page.compute, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(page.status->text(), c.status);
    EXPECT_EQ(dialogs.errors.size(), c.errors);
    ASSERT_EQ(cursors.size(), 3u);
    for (const auto& shape : cursors) EXPECT_EQ(shape, Qt::WaitCursor);
    EXPECT_EQ(shownStatus.front(), "计算完成 33 %");  // the progress reached the label as it ran
    // Nothing the user did meanwhile happened after the run.
    EXPECT_EQ(form.screenings, 0);
    EXPECT_EQ(form.headerClicks, 0);
    EXPECT_EQ(page.frk->text(), "25");
    EXPECT_EQ(form.edt_frk.text(), "25");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // After it, the window answers again.
    form.duringProgress = nullptr;
    QTest::mouseClick(page.screen, Qt::LeftButton);
    EXPECT_EQ(form.screenings, 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(form.headerClicks, 1);
  }
}

}  // namespace

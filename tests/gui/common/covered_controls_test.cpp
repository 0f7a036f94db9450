// No button lies over a part of another control that a click works on: a
// field, a list, a sheet's text or its scroll bars, a grid's cells, header or
// scroll bars. A click meant for the scroll bar must never delete a pile.
// Every calculator window is walked page by page as a user opens them (the
// warning panel, the input page, both sheets on the result page, the
// optimisation page with its run and its screening), and so is the main
// window with every page and every sub-page of its instructions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <vector>

#include "app/calculator_windows.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/page_dots.h"
#include "app/shell_service.h"
#include "platform/qt_shell.h"
#include "tests/support/registered_window_fixture.h"

namespace {

QRect inWindow(const QWidget* w, const QRect& r) {
  return QRect(w->mapTo(w->window(), r.topLeft()), r.size());
}

// The part of a control that takes the user's clicks, in window coordinates;
// empty for a widget that has none. A scrolled control's part is everything
// inside its frame, where its viewport, its header and its scroll bars lie,
// whether or not the bars show now: they show as soon as the text or the
// rows outgrow the control.
QRect activePart(const QWidget* w) {
  if (auto* area = qobject_cast<const QAbstractScrollArea*>(w)) return inWindow(w, area->contentsRect());
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QAbstractSpinBox*>(w) ||
      (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w)))
    return inWindow(w, w->rect());
  return {};
}

QString nameOf(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// "button over control" for every visible button that covers an active part
// of a visible control of `window`. A control's own inner buttons (a grid's
// corner button) and a control's place inside a scrolling page are its own.
QStringList coveredControls(const QWidget* window) {
  QStringList found;
  const QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (const QWidget* control : widgets) {
    if (!control->isVisible()) continue;
    const QRect part = activePart(control);
    if (part.isEmpty()) continue;
    // Only the outermost active control: a list's own field, a grid's cell
    // editor and the scroll area a window may scroll in are not walked.
    bool inner = false;
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
      if (!activePart(p).isEmpty() && !p->inherits("QScrollArea")) inner = true;
    if (inner || control->inherits("QScrollArea")) continue;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || control->isAncestorOf(button) || button->isAncestorOf(control)) continue;
      if (inWindow(button, button->rect()).intersects(part))
        found << nameOf(button) + QStringLiteral(" over ") + nameOf(control);
    }
  }
  return found;
}

class CoveredControls : public vk::test::RegisteredWindowTest {
 protected:
  bool passWarningPanel() const override { return false; }

  QWidget* find(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
  bool shown(const char* name) const {
    QWidget* w = find(name);
    return w && w->isVisible();
  }
  void click(const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  void expectNoneCovered(const char* page) {
    EXPECT_EQ(coveredControls(window).join(QStringLiteral("; ")).toStdString(), "") << page;
  }
};

TEST_P(CoveredControls, NoButtonLiesOverAFieldASheetOrAGridOnAnyPage) {
  if (shown("cbt_tongyi")) {
    expectNoneCovered("warning panel");
    click("cbt_tongyi");
  }
  expectNoneCovered("input page");

  click("cbt_compute");
  ASSERT_TRUE(shown("cbt_View")) << "the defaults did not compute";
  click("cbt_View");
  // The largest font: both sheets outgrow their width and show the scroll bar
  // along their bottom edge, next to which "x" lies.
  auto* size = window->findChild<QSlider*>("tcb_meoFontSize");
  ASSERT_NE(size, nullptr);
  size->setFocus();
  QTest::keyClick(size, Qt::Key_End);
  QCoreApplication::processEvents();
  for (const char* sheet : {"meo_jisuanjieguo_Doc", "meo_jisuanjieguo_Xls"}) {
    auto* text = window->findChild<QPlainTextEdit*>(QString::fromLatin1(sheet));
    ASSERT_NE(text, nullptr) << sheet;
    ASSERT_TRUE(text->isVisible()) << sheet;
    EXPECT_TRUE(text->horizontalScrollBar()->isVisible()) << sheet;
    expectNoneCovered(sheet);
    click("cbt_PageBook");
  }
  click("cbt_Exit");

  if (!find("cbt_YouHua")) return;  // no optimisation page
  click("cbt_YouHua");
  expectNoneCovered("optimisation page");
  click("cbt_YHcompute");
  expectNoneCovered("optimisation page after a run");
  click("cbt_zhangkai");
  expectNoneCovered("optimisation page, unfolded");
  auto* screen = window->findChild<QAbstractButton*>("cbt_YHsaixuan");
  if (screen && screen->isEnabled()) {
    click("cbt_YHsaixuan");
    expectNoneCovered("optimisation page after a screening");
  }
}

VK_FOR_EVERY_REGISTERED_WINDOW(CoveredControls);

class NullOpener final : public vk::UrlOpener {
 public:
  void open(const QString&) override {}
};

TEST(CoveredControlsOfTheMainWindow, NoButtonLiesOverAGridOnAnyPage) {
  vk::Launcher launcher;
  NullOpener links;
  vk::TZKW_FRM window(launcher, links);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  vk::PageDots* dots = window.pageDots();
  for (int page = 0; page < 6; ++page) {
    QTest::mouseClick(dots, Qt::LeftButton, {}, dots->dotRect(page).center());
    QCoreApplication::processEvents();
    const QStringList subPages = page == 4 ? QStringList{"bt_chengxujianjie", "bt_jishutiaojian",
                                                         "bt_shiyongshuoming", "bt_LiShiGuiJi"}
                                           : QStringList{QString()};
    for (const QString& side : subPages) {
      if (!side.isEmpty()) {
        auto* button = window.findChild<QAbstractButton*>(side);
        ASSERT_NE(button, nullptr) << side.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
      }
      EXPECT_EQ(coveredControls(&window).join(QStringLiteral("; ")).toStdString(), "")
          << "page " << page << " " << side.toStdString();
    }
  }
  launcher.closeAll();
}

}  // namespace

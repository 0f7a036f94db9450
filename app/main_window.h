#pragma once
// The main window: a portrait launcher with a title strip, six pages of which
// one is on show, page dots and the "X" that ends the program.
//
// Pages: 0 Home, 1 Industry standards, 2 Local standards (launch buttons),
// 3 Tools, 4 Instructions (four sub-pages), 5 About (with the main about box).
// The user pages with the dots, the mouse wheel or a sideways swipe (see
// app/paging.h), and from the keyboard with PageUp/PageDown and the arrow
// keys. The window sees every wheel turn before its controls do, so a turn
// over a grid of the Instructions page pages instead of scrolling it. On a
// screen lower than the window its content scrolls (ui::ScreenFit); its
// scroll bar takes the wheel. The window opens showing its top, the keys
// with the window itself. Paged with the pointer, the view stays where it
// is, under the pointer; paged from the keyboard, the keys go to the page's
// first button, which comes into view.
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/paging.h"

namespace Ui {
class TZKW_FRM;
}
class QKeyEvent;
class QWheelEvent;

namespace vk {

namespace ui {
class ScreenFit;
}
class Launcher;
class PageDots;
class TZKW_FRM_CopyRight;
class UrlOpener;

class TZKW_FRM : public QWidget {
  Q_OBJECT
 public:
  TZKW_FRM(Launcher& launcher, UrlOpener& links, QWidget* parent = nullptr);
  ~TZKW_FRM() override;

  int currentPage() const;
  PageDots* pageDots() const;
  // The main about box, once the About page has been chosen.
  TZKW_FRM_CopyRight* mainAboutBox() const { return aboutBox_.get(); }

 signals:
  // "X" closed every window of the program; the program should end now.
  void programEnded();

 public slots:
  void bt_CloseClick();
  // Every legend button of the usage notes plain and grey.
  void ResetHelpButtons();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void Tab_PagesChange(int index);
  // Returns whether the turn was used for paging.
  bool FormMouseWheel(QWheelEvent* event);
  // Handles both swipes on every page, the Tools page included.
  bool FormGesture(Swipe swipe);
  void turnTo(const PageTurn& turn);
  bool trackSwipe(QObject* watched, QEvent* event);
  // PageUp/PageDown and the Left/Right arrow keys step to the neighbouring
  // page; returns whether the key was used for paging.
  bool pageKey(const QKeyEvent* key);
  void showSubPage(int index);
  void helpButtonClick(int index);
  void endProgram();

  std::unique_ptr<Ui::TZKW_FRM> ui_;
  Launcher& launcher_;
  UrlOpener& links_;
  std::unique_ptr<TZKW_FRM_CopyRight> aboutBox_;
  QList<QWidget*> pages_;
  ui::ScreenFit* fit_ = nullptr;
  std::optional<QPointF> swipeStart_;
  bool redispatchingWheel_ = false;
  // While a key press pages: the page's first button then takes the keys.
  bool pagingByKey_ = false;
  bool ending_ = false;
};

}  // namespace vk

#pragma once
// The method choosers of the three codes that have several calculation
// methods. Each method button opens its calculator through the launcher (open
// once, like every launch button); the chooser stays open until its own exit
// button closes it, and closing it leaves the calculators open.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>
#include <span>
#include <vector>

#include "app/shell_texts.h"
#include "calc/common/window/design_code.h"

namespace Ui {
class TZKW_FRM_GBZJ0;
class TZKW_FRM_CQZJ0;
class TZKW_FRM_GZZJ0;
}  // namespace Ui

namespace vk {

class Launcher;

class MethodChooser : public QWidget {
  Q_OBJECT
 public slots:
  // The exit button.
  void cbt_guanbiClick();

 protected:
  MethodChooser(Launcher& launcher, quint32 gradientTop);
  // Sets the method buttons' captions and lets each open its calculator;
  // captions the chooser by its calculators' code, its number set on as
  // `caption` says.
  void FormCreate(std::span<const texts::LaunchButton> methods, CaptionForm caption);
  void paintEvent(QPaintEvent* event) override;

 private:
  Launcher& launcher_;
  QColor gradientTop_;
};

// Building pile code (JGJ 94-2008): four methods.
class TZKW_FRM_GBZJ0 : public MethodChooser {
  Q_OBJECT
 public:
  explicit TZKW_FRM_GBZJ0(Launcher& launcher);
  ~TZKW_FRM_GBZJ0() override;

 private:
  std::unique_ptr<Ui::TZKW_FRM_GBZJ0> ui_;
};

// Chongqing pile code (DBJ 50-200-2014): two methods.
class TZKW_FRM_CQZJ0 : public MethodChooser {
  Q_OBJECT
 public:
  explicit TZKW_FRM_CQZJ0(Launcher& launcher);
  ~TZKW_FRM_CQZJ0() override;

 private:
  std::unique_ptr<Ui::TZKW_FRM_CQZJ0> ui_;
};

// Guizhou pile code (DBJ 52/T088-2018): three methods.
class TZKW_FRM_GZZJ0 : public MethodChooser {
  Q_OBJECT
 public:
  explicit TZKW_FRM_GZZJ0(Launcher& launcher);
  ~TZKW_FRM_GZZJ0() override;

 private:
  std::unique_ptr<Ui::TZKW_FRM_GZZJ0> ui_;
};

// Registers every chooser, whose buttons launch through `launcher`.
void registerMethodChoosers(Launcher& launcher);

// The method buttons of the chooser of window class `windowClass`, top to
// bottom; none for a window that is no chooser.
std::span<const texts::LaunchButton> chooserMethods(const QString& windowClass);

// A button that opens a window through the launcher: a launch button of the
// main window, or a method button of a chooser.
struct LaunchPath {
  QString chooser;  // window class of the chooser that holds the button; empty: the main window
  QString button;   // object name
  QString caption;  // the caption the button is given
  QString opens;    // window class of what it opens
};

// Every launch button of the main window, each followed by the method
// buttons of the chooser it opens (if it opens one), in the order a user
// meets them.
std::vector<LaunchPath> everyLaunchButton();

}  // namespace vk

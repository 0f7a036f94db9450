/*
 * Builds the three method choosers and the tables that describe them: each chooser's method array
 * captions its buttons, wires them to the launcher and is also listed in kChoosers, so
 * registration, chooserMethods and everyLaunchButton read the same buttons the windows show. A
 * chooser's constructor runs setupUi before FormCreate, because FormCreate finds the buttons among
 * the children that setupUi creates. registerMethodChoosers must run before the launcher is asked
 * for a chooser's window class.
 */
#include "app/method_chooser.h"

#include <QAbstractButton>

#include "app/launcher.h"
#include "app/shell_style.h"
#include "calc/registry/calculators.h"
#include "ui_shell_chooser_cqzj0.h"
#include "ui_shell_chooser_gbzj0.h"
#include "ui_shell_chooser_gzzj0.h"

namespace vk {

namespace {

// Captions break with CR LF here, unlike the main window's launch buttons.
const texts::LaunchButton kBuildingPileMethods[] = {
    {"cbt_Gongshi1", "侧阻端阻综合计算\r\n(单层基岩)", "TZKW_FRM_GBZJ1"},
    {"cbt_Gongshi1_1", "侧阻端阻综合计算\r\n(考虑摩阻力)", "TZKW_FRM_GBZJ1_1"},
    {"cbt_Gongshi2", "侧阻端阻分解计算\r\n(单层基岩)", "TZKW_FRM_GBZJ2"},
    {"cbt_Gongshi3", "侧阻端阻分解计算\r\n(拓展研究)", "TZKW_FRM_GBZJ3"},
};

const texts::LaunchButton kChongqingPileMethods[] = {
    {"cbt_Gongshi1", "不考虑土层摩阻力", "TZKW_FRM_CQZJ1"},
    {"cbt_Gongshi2", "考虑土层摩阻力", "TZKW_FRM_CQZJ2"},
};

const texts::LaunchButton kGuizhouPileMethods[] = {
    {"cbt_Gongshi1", "侧阻端阻综合计算\r\n(单层基岩)", "TZKW_FRM_GZZJ1"},
    {"cbt_Gongshi2", "侧阻端阻分解计算\r\n(多层基岩)", "TZKW_FRM_GZZJ2"},
    {"cbt_Gongshi3", "侧阻端阻综合计算\r\n(拓展研究)", "TZKW_FRM_GZZJ3"},
};

}  // namespace

MethodChooser::MethodChooser(Launcher& launcher, quint32 gradientTop)
    : launcher_(launcher), gradientTop_(argb(gradientTop)) {}

// With no methods, or no calculator registered for the first method's window class, the title is
// left as setupUi set it.
void MethodChooser::FormCreate(std::span<const texts::LaunchButton> methods, CaptionForm caption) {
  // Captioned by the code of the calculators it opens, as they are.
  if (const CalculatorEntry* opened = methods.empty() ? nullptr : FindCalculator(methods.front().windowClass))
    setWindowTitle(QString::fromStdString(WindowCaption(opened->code, caption)));
  // size() here is the size the form has after setupUi, since every constructor calls FormCreate
  // right after it.
  setFixedFrame(this, size());
  for (const texts::LaunchButton& method : methods) {
    auto* button = findChild<QAbstractButton*>(QString::fromLatin1(method.button));
    // A method whose button is not in the form is skipped without a caption or a connection.
    if (!button) continue;
    button->setText(QString::fromUtf8(method.caption));
    // Copied into a QString so that the lambda holds its own value, not the table's char pointer.
    const QString windowClass = QString::fromLatin1(method.windowClass);
    // The calculator opens centred, where it would cover the chooser: the
    // chooser steps aside so that its other methods stay within reach.
    connect(button, &QAbstractButton::clicked, this, [this, windowClass] {
      // Steps aside only when launch returns a window; a null return leaves the chooser where it
      // is.
      if (QWidget* calculator = launcher_.launch(windowClass)) stepAside(this, calculator);
    });
  }
  // Without a button of this name the chooser has no exit of its own.
  if (auto* exit = findChild<QAbstractButton*>(QStringLiteral("cbt_guanbi")))
    connect(exit, &QAbstractButton::clicked, this, &MethodChooser::cbt_guanbiClick);
}

void MethodChooser::cbt_guanbiClick() { close(); }

void MethodChooser::paintEvent(QPaintEvent*) {
  // The gradient runs from the chooser's own top colour at stop 0 to white at stop 1.
  paintVerticalGradient(this, {{0.0, gradientTop_}, {1.0, argb(colors::kWhite)}});
}

// Button names such as "cbt_Gongshi1" recur across the three tables; this is harmless because each
// lookup searches only its own chooser's children.
TZKW_FRM_GBZJ0::TZKW_FRM_GBZJ0(Launcher& launcher)
    : MethodChooser(launcher, colors::kTitleBlue), ui_(new Ui::TZKW_FRM_GBZJ0) {
  ui_->setupUi(this);
  FormCreate(kBuildingPileMethods, {.spaced = false});
}

// Defined here, where Ui::TZKW_FRM_GBZJ0 is a complete type, so that the unique_ptr can delete it.
TZKW_FRM_GBZJ0::~TZKW_FRM_GBZJ0() = default;

TZKW_FRM_CQZJ0::TZKW_FRM_CQZJ0(Launcher& launcher)
    : MethodChooser(launcher, colors::kDodgerBlue), ui_(new Ui::TZKW_FRM_CQZJ0) {
  ui_->setupUi(this);
  FormCreate(kChongqingPileMethods, {.spaced = true});
}

TZKW_FRM_CQZJ0::~TZKW_FRM_CQZJ0() = default;

TZKW_FRM_GZZJ0::TZKW_FRM_GZZJ0(Launcher& launcher)
    : MethodChooser(launcher, colors::kDodgerBlue), ui_(new Ui::TZKW_FRM_GZZJ0) {
  ui_->setupUi(this);
  FormCreate(kGuizhouPileMethods, {.spaced = false});
}

TZKW_FRM_GZZJ0::~TZKW_FRM_GZZJ0() = default;

namespace {

// Each chooser once: its window class, its methods and its window.
struct Chooser {
  const char* windowClass;
  std::span<const texts::LaunchButton> methods;
  QWidget* (*make)(Launcher&);
};

// One factory per chooser type, so that kChoosers can hold a plain function pointer.
template <class W>
QWidget* Make(Launcher& launcher) {
  return new W(launcher);
}

const Chooser kChoosers[] = {
    {"TZKW_FRM_GBZJ0", kBuildingPileMethods, &Make<TZKW_FRM_GBZJ0>},
    {"TZKW_FRM_CQZJ0", kChongqingPileMethods, &Make<TZKW_FRM_CQZJ0>},
    {"TZKW_FRM_GZZJ0", kGuizhouPileMethods, &Make<TZKW_FRM_GZZJ0>},
};

}  // namespace

void registerMethodChoosers(Launcher& launcher) {
  // The factories keep this pointer, so the launcher must outlive every window they are asked for;
  // each call makes a new window.
  Launcher* l = &launcher;
  for (const Chooser& chooser : kChoosers) {
    auto* make = chooser.make;
    launcher.registerWindow(QString::fromLatin1(chooser.windowClass), [l, make] { return make(*l); });
  }
}

// A linear search over the three entries; an unknown class yields an empty span, so callers can
// loop over the result without a check.
std::span<const texts::LaunchButton> chooserMethods(const QString& windowClass) {
  for (const Chooser& chooser : kChoosers)
    if (windowClass == QLatin1String(chooser.windowClass)) return chooser.methods;
  return {};
}

// For example, a main button that opens TZKW_FRM_CQZJ0 adds three entries: itself with an empty
// chooser, then its two method buttons with "TZKW_FRM_CQZJ0" as their chooser.
std::vector<LaunchPath> everyLaunchButton() {
  std::vector<LaunchPath> all;
  for (const texts::LaunchButton& launch : texts::kLaunchButtons) {
    const QString opens = QString::fromLatin1(launch.windowClass);
    all.push_back({QString(), QString::fromLatin1(launch.button), QString::fromUtf8(launch.caption), opens});
    for (const texts::LaunchButton& method : chooserMethods(opens))
      all.push_back({opens, QString::fromLatin1(method.button), QString::fromUtf8(method.caption),
                     QString::fromLatin1(method.windowClass)});
  }
  return all;
}

}  // namespace vk

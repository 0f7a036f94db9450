#pragma once
// What every calculator window shares: pages, the buttons of the input and
// result pages, the window state, the status label, the input change reset,
// the silent abort, the display precision, both calculation sheets and the
// storage-permission save flow. A calculator derives from it, adds its own
// inputs and result fields and implements cbt_computeClick.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/controls/services.h"
#include "calc/common/rules/findings.h"
#include "calc/common/rules/integrity.h"
#include "calc/common/rules/sections.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/design_code.h"
#include "calc/common/window/sheet.h"

namespace vk {

// The optimisation status label's words for a run that a refusal stopped.
inline constexpr const char kRunAborted[] = "运行中止，主界面可查看中止位置、原因";

// The lines one pile adds to the two sheets, built before either changes.
struct PileLines {
  std::string tableRow;
  std::vector<std::string> block;  // ends with the block's closing rule
};

struct CalculatorConfig {
  std::string className;      // "TZKW_FRM_GBZJ1"
  DesignCode code;            // the code it calculates by; its tag names the result files
  int sheetFontSize = 14;     // the track bar's value at creation
  bool hasOptimisation = true;
  bool disableComputeAfterCalculation = true;
  std::vector<std::string> tableHeader;  // the table sheet's header lines (written with pile 1)
  std::vector<std::string> tableFooter;  // the footer lines before the time line
  std::string blockRule = std::string(50, '=');  // closing rule of every pile block

  // The table sheet's header and footer from its frame.
  void useTable(const sheet::TableFrame& table) {
    tableHeader = table.header();
    tableFooter = table.footer();
  }
};

// What "保存" saves while the optimisation page is open: the page registers
// itself with its form (attachResultSaver) and writes its results on call.
class ResultSaver {
 public:
  virtual void saveResult() = 0;

 protected:
  ~ResultSaver() = default;
};

class CalculatorForm : public Form {
 public:
  explicit CalculatorForm(CalculatorConfig config);

  const CalculatorConfig& config() const { return config_; }

  // Pages.
  Layout MainFormLayer{this, "MainFormLayer"};
  Layout JieGuo_DocLayer{this, "JieGuo_DocLayer"};
  Layout YouHuaFormLayer{this, "YouHuaFormLayer"};

  // Input page.
  Label lb_shuoming{this, "lb_shuoming"};
  Image img_Logo{this, "img_Logo"};
  Button cbt_compute{this, "cbt_compute", "计算"};
  Button cbt_View{this, "cbt_View", "结果"};
  Button cbt_JingDu{this, "cbt_JingDu", "≈"};
  PopupBox popbox_jingdu{this, "popbox_jingdu", {"两位小数", "一位小数", "个位取整", "十位取整", "百位取整"}, 2};
  Button cbt_YouHua{this, "cbt_YouHua", "★"};
  Button cbt_tuichu{this, "cbt_tuichu", "退出"};
  Button cbt_CopyRight{this, "cbt_CopyRight", "©"};

  // Result page.
  Button cbt_PageBook{this, "cbt_PageBook", "1"};
  Memo meo_jisuanjieguo_Doc{this, "meo_jisuanjieguo_Doc"};
  Memo meo_jisuanjieguo_Xls{this, "meo_jisuanjieguo_Xls"};
  Button cbt_sanchu{this, "cbt_sanchu", "x"};
  Button cbt_Exit{this, "cbt_Exit", "返回"};
  Button cbt_Save{this, "cbt_Save", "保存"};
  TrackBar tcb_meoFontSize{this, "tcb_meoFontSize", 4, 24, 12};

  // Optimisation page: its status label is written by every silent abort.
  Label lb_YHxingxi{this, "lb_YHxingxi"};
  Button cbt_YHfanhui{this, "cbt_YHfanhui", "返回"};

  StatusLabel status{lb_shuoming, img_Logo};

  // Window state.
  int pileCounter = 0;
  int saveState = 0;  // 1 text sheet unsaved, 2 table sheet, 3 both
  // Whether the optimisation page is in use: from "★" until the page's
  // "返回" (which a row taken back presses too). Meanwhile a calculation shows
  // its results but adds no pile to the sheets, and "保存" saves the page's
  // results instead of a sheet.
  bool optimising() const { return optimising_; }

  // The calculation.
  virtual void cbt_computeClick() = 0;

  void cbt_JingDuClick();
  void popbox_jingduChange();
  void cbt_ViewClick();
  void cbt_ExitClick();
  void cbt_PageBookClick();
  void tcb_meoFontSizeChange();
  void cbt_sanchuClick();
  void cbt_SaveClick();
  void cbt_CopyRightClick();
  void cbt_YouHuaClick();
  void cbt_YHfanhuiClick();
  void cbt_tuichuClick();

  // The storage-permission save flow's two handlers.
  void DisplayRationale(const std::vector<std::string>& permissions, std::function<void()> postRationale);
  void SaveResultFiles(const std::vector<std::string>& permissions, const std::vector<PermissionStatus>& answers);

  // File names of this window's code.
  std::string textSheetFileName() const;
  std::string tableSheetFileName() const;
  std::string rawResultFileName() const;
  std::string screenedResultFileName() const;

  int precisionItem() const { return popbox_jingdu.itemIndex(); }

  // The optimisation page a window owns attaches itself when it is made, so
  // that "存盘" saves its results while it is open, and detaches when it goes.
  void attachResultSaver(ResultSaver* saver) { resultSaver_ = saver; }
  void detachResultSaver(const ResultSaver* saver) {
    if (resultSaver_ == saver) resultSaver_ = nullptr;
  }

  // Step 3 of an input change for a numeric input: the text must be a
  // number that `ok` accepts; the status label and the field's colour say
  // whether it is.
  void checkInput(Edit& input, bool (*ok)(double), const char* message);

  // The input change reset of every result at once, as after a take-back,
  // which may change any input: every result field empty, "计算" offered
  // again, "结果" hidden. Nothing is computed.
  void clearResults();
  // Every field a calculation fills, in the order the window declared them.
  const std::vector<Edit*>& resultFields() const { return resultFields_; }

 protected:
  // Input change reset, steps 1 and 2: clear the dependent result fields and
  // offer "计算" again.
  void resetOutputs(std::initializer_list<Edit*> cleared);
  // Result fields: read-only, their text in `color`. clearResults empties them.
  void showAsResults(std::initializer_list<Edit*> fields, Color color = colors::Green);
  // The same for result fields whose colour the calculator sets itself.
  void keepAsResults(std::initializer_list<Edit*> fields);
  // The silent abort of a failed check.
  [[noreturn]] void fail(Control& offending, const std::string& message);
  // The same for a check that no single input fails (a ratio of two inputs).
  [[noreturn]] void fail(const std::string& message);
  // The socket depth typed in `field`: a length in mm, or a multiple of
  // `base` written with `letter` ("1.5d"). A text that is no depth, a
  // negative depth or one a calculation cannot carry is refused with
  // "嵌岩深度数据有错"; a good one clears the message and turns the text black.
  SocketDepth checkSocketDepth(Findings& f, const Edit& field, double base, char letter = 'd') const;
  // The four-grade integrity of `field`'s text; out of range or broken rock is
  // refused on that field (the out-of-range message after `prefix`),
  // a text that is no number throws ConversionError.
  IntegrityReading readIntegrity(Findings& f, const Edit& field, std::string_view outOfRangePrefix) const;
  // Shows what a calculation found on the input page, in the order it was
  // found; a refusal ends as a failed check does (red input, red message,
  // the run's stop message, silent abort), another stop is thrown again.
  void show(const Findings& findings);
  // Appends the pile that `lines()` makes to both sheets and updates the
  // buttons and save state; true when it did. While the optimisation page is
  // in use it neither makes nor appends anything.
  template <class MakeLines>
  bool appendPile(const MakeLines& lines) {
    if (optimising_) return false;
    appendLines(lines());
    return true;
  }
  // Shows the result page's state after a calculation that wrote the sheets.
  virtual void afterSheetsWritten();
  // Display precision of a main result: 7 significant digits in the fields, 10 in the sheets.
  std::string byPrecision(double value, int precision = 7) const;

 private:
  void appendLines(const PileLines& pile);

  CalculatorConfig config_;
  bool optimising_ = false;
  ResultSaver* resultSaver_ = nullptr;  // the page that attached itself, if any
  std::vector<Edit*> resultFields_;      // every field a calculation fills
  std::string FPermissionWriteExternalStorage;  // empty on the desktop
};

}  // namespace vk

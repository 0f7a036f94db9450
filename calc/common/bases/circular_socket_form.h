#pragma once
// What the single-rock-layer calculators of a circular pile on the JGJ 94
// socket coefficient share (JGJ 94-2008 and the codes that adopt its table):
// the inputs (diameter, socket depth, rock strength, concrete grade, piling
// process from the code's own list), their checks in the order d, depth,
// frk, the socket resistance with its depth-ratio clamp, and the lines of
// both sheets, in which only section 3 (the code and its formulas) differs.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/inputs/socket_input_group.h"
#include "calc/common/page/optimisation.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/calculator_form.h"
#include "calc/common/window/pile_sheet.h"

namespace vk {

class CircularSocketForm : public CalculatorForm {
 public:
  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};
  ComboEdit cbe_dd{this, "cbe_dd", "1000",
                   {"1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900", "2000"}};
  SocketInputGroup socket;
  ComboEdit& cbe_hr = socket.cbe_hr;
  Edit& edt_frk = socket.edt_frk;
  ComboBox& cbe_hnt = socket.grade;
  ComboBox& cbb_czgy = socket.cbb_czgy;
  Label lb_guifan;

  // Input change handlers, bound to their inputs by this form.
  virtual void cbe_ddChange() = 0;
  virtual void cbe_hrChange() = 0;
  virtual void edt_frkChange() = 0;
  virtual void cbe_hntChange() = 0;
  virtual void cbb_czgyChange() = 0;

  // The 130-column table frame with the code's note.
  static sheet::TableFrame SocketTableFrame(std::string codeNote);

  // Optimisation result cells: the process's ψc.
  const std::string& psiCText(int processIndex) const { return psiCTexts_[static_cast<std::size_t>(processIndex)]; }

  std::span<const PilingProcess> processes() const { return socket.processes(); }

  // What the checked inputs give; each calculator's working values start with these.
  struct SocketInputs {
    double d = 0, frk = 0, hr = 0;
    bool depthIsMultiple = false;
    double typedRatio = 0;  // hr / d as typed, before any clamp
    std::string hardness;   // the rock hardness class word
    int processIndex = 1;
    // The inputs as the sheets and result rows print them, read with the numbers.
    std::string dText, hrText;  // the diameter and depth fields without the blanks around them
    int gradeIndex = -1;        // the concrete grade's item; -1 when none is chosen
    const PilingProcess* chosenProcess = nullptr;  // the process's item; none chosen: nullptr
    const PilingProcess* process = nullptr;        // the process the calculation used
    int precision = 0;          // the display precision item the results are written in

    // The grade's and the chosen process's items ("" when none is chosen) and
    // the used process's table word.
    std::string_view grade() const {
      return gradeIndex >= 0 ? kConcreteGrades[static_cast<std::size_t>(gradeIndex)] : "";
    }
    std::string_view processItem() const { return chosenProcess != nullptr ? chosenProcess->item : ""; }
    std::string_view processWord() const { return process != nullptr ? process->tableWord : ""; }
  };
  // The socket resistance of one pile, whose sheets print these values.
  struct SocketPile : SocketInputs {
    double usedRatio = 0;
    int boundaryFlag = 0;  // the depth ratio was clamped
    double zetaR = 0;      // after the process factor
    double ap = 0;         // mm²
    double perimeter = 0;  // m
    double qrk = 0, quk = 0, ra = 0;
    double processFactor = 0, psiC = 0, fc = 0, rc = 0;
  };

 protected:
  // The code label names the code of `config`.
  CircularSocketForm(CalculatorConfig config, std::span<const PilingProcess> processes);

  // Reads d and frk whole (InputToFloat) and checks d, the socket depth and frk in this
  // order, refusing at the first bad one; the hardness class is the message.
  // The texts, the grade, the process and the display precision are read with them.
  // Written into the caller's values: a run calculates every combination.
  void readSocketInputs(Findings& f, SocketInputs& in) const;
  // The checked inputs and the socket resistance on them, K = 2.
  void computeSocketPile(Findings& f, SocketPile& v) const;
  SocketPile computeSocketPile(Findings& f) const {
    SocketPile v;
    computeSocketPile(f, v);
    return v;
  }

  // The sheets are built from a calculation's values alone, so that they
  // print the pile that was computed; each piece below is a function of them.

  // The table row and pile block of a socket pile; `codeLines` stand between
  // "3.采用规范及公式" and "4.承载力计算", `blockRule` closes the block.
  static PileLines socketPileLines(const SocketPile& v, int pileNumber, const std::vector<std::string>& codeLines,
                                   const std::string& blockRule);
  // The same, closed by this window's rule.
  PileLines socketPileLines(const SocketPile& v, int pileNumber, const std::vector<std::string>& codeLines) const {
    return socketPileLines(v, pileNumber, codeLines, config().blockRule);
  }

  // The pile block's lines from "1.基桩编号" to "2.3 基桩成桩工艺".
  static std::vector<std::string> inputSheetLines(const SocketInputs& in, const std::string& pile);
  // Pieces every circular pile's sheets share. The table row's first fields:
  // pile, section word, d, socket depth, frk and the process's table word.
  static std::vector<sheet::Field> tableRowLead(const SocketInputs& in, const std::string& pile);
  // The block lines of d, area, perimeter, hardness and depth ratio (with the
  // ratio used when the table's bound was reached).
  static std::vector<std::string> blockGeometryLines(const SocketInputs& in, double apMm2, double perimeter,
                                                     bool bounded, double usedRatio);
  // The first band of "5.基桩主要数据汇总": pile, section, d and socket depth.
  static sheet::SummaryBand summaryPileBand(const SocketInputs& in, const std::string& pile);
  // The block lines of the piling process (numbered `number`, "4.6"), its
  // factor ψc, the concrete's fc and the shaft strength Rc.
  static std::vector<std::string> shaftStrengthLines(const SocketInputs& in, const std::string& number, double psiC,
                                                     double fc, double rc);

 private:
  // The inputs' texts, the chosen items and the display precision, for the sheets.
  void readPrintedInputs(SocketInputs& in) const;

  std::vector<std::string> psiCTexts_;  // ψc of each process as the result cell shows it
};

}  // namespace vk

#pragma once
// What the calculators of the Chongqing codes (the pile code DBJ 50-200-2014
// and the foundation code DBJ 50-047-2016) share: the section type (circular,
// elliptical, rectangular; a square is a rectangle with equal sides), the
// strength basis (rock strength frk or tip bearing capacity fuk), the input
// change handlers, the three section calculations with their checks, and the
// lines of both sheets in the code's words. Each calculator sets up its
// section list and basis itself and adds its own controls through the hooks.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "calc/common/bases/chongqing_capacity.h"
#include "calc/common/bases/chongqing_sheets.h"
#include "calc/common/inputs/section_group.h"
#include "calc/common/inputs/socket_input_group.h"
#include "calc/common/inputs/soil_downdrag_page.h"
#include "calc/common/inputs/soil_side_page.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/calculator_form.h"

namespace vk {

class ChongqingSocketForm : public CalculatorForm, public SectionGroupMembers {
 public:
  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};

  // "基桩参数"
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  // The section type and its sizes: SectionGroupMembers.
  Label lb_hr{this, "lb_hr", "桩身嵌岩深度    hr (mm)"};
  SocketInputGroup socket{*this, {.processes = kProcessesJGJ94}};
  ComboEdit& cbe_hr = socket.cbe_hr;
  Label lb_hnt{this, "lb_hnt", "桩身混凝土强度等级"};
  ComboBox& cbb_hnt = socket.grade;
  Label lb_czgy{this, "lb_czgy", "基桩成桩工艺"};
  ComboBox& cbb_czgy = socket.cbb_czgy;

  // "基岩参数"
  GroupBox gpb_ysqdqz{this, "gpb_ysqdqz", "基岩参数"};
  RadioButton rdb_fuk{this, "rdb_fuk", "桩端地基极限承载力 fuk (MPa)", "basis", false};
  Edit edt_fuk{this, "edt_fuk", "24"};
  RadioButton rdb_frk{this, "rdb_frk", "岩石单轴抗压强度     frk (MPa)", "basis", true};
  Edit& edt_frk = socket.edt_frk;

  // "计算结果"
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_kesair{this, "lb_kesair", kZetaRCaption};
  Edit edt_kesair{this, "edt_kesair"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值 Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", "桩身正截面受压承载力 Rc(kN)"};
  Edit edt_rc{this, "edt_rc"};
  Label lb_guifan{this, "lb_guifan"};
  Label lb_tiaowen{this, "lb_tiaowen"};

  static constexpr const char* kZetaRCaption = "嵌岩段侧阻和端阻综合系数 ζr";
  static constexpr const char* kFactorCaption = "考虑嵌固力影响后承载力系数";
  // The single process of the tip bearing basis.
  static constexpr const char* kTipProcess = "干作业成孔且清底干净";


  // Input change handlers.
  void cbe_hrChange();
  void cbb_hntChange();
  void cbb_czgyChange();
  void edt_frkChange();
  void edt_fukChange();

  SectionType sectionType() const { return static_cast<SectionType>(cbb_jmlx.itemIndex()); }
  StrengthBasis basis() const { return rdb_fuk.checked() ? StrengthBasis::TipBearing : StrengthBasis::RockStrength; }

  // The working values of the last calculation and the input texts, which
  // the sheets and a run's rows print.
  struct Values : ChongqingPileSheet {
    // The colour of the last message the calculation gave the status label
    // (the rock's hardness class), if it gave one.
    std::optional<Color> messageColour;
    // The soil friction calculator's soil pages, where their tick boxes count
    // them, and the load limits they lead to.
    struct Soil {
      // A page's calculation is there where its page is used (and only
      // there: the calculators without soil pages never make one).
      bool sideUsed = false, downdragUsed = false;
      std::optional<SoilSidePage::Calculation> side;
      std::optional<SoilDowndragPage::Calculation> downdrag;
      double qgn = 0, nk = 0, n = 0;
      // A page refused a typed number, or the side page holds a layer below
      // 0: showing it ends the calculation.
      bool refused() const { return (side && !side->stop().empty()) || (downdrag && downdrag->refused()); }
    };
    Soil soil;
  };
  const Values& values() const { return last().values; }

  // The table row and text block of pile `pileNumber` from `v` alone: the
  // code's words around it and what the calculator adds of `v`.
  PileLines sheetLines(const Values& v, int pileNumber) const;

  // The table sheet's process word of the last calculation (10 columns).
  std::string processWord() const;

  // The factor field's text as a calculation leaves it.
  static std::string FactorText(const Values& v);

 protected:
  // The code label names the code of `config`.
  ChongqingSocketForm(CalculatorConfig config, const ChongqingCodeTexts& codeTexts, std::string clauseLabel);

  // Reads the inputs of the chosen section and computes; writes nothing.
  Calculated<Values> calculate() const;
  // The last calculation, which the window shows and its sheets and a run's
  // rows print.
  const Calculated<Values>& last() const { return *last_; }
  // calculate(), kept as the last calculation. A run calculates every
  // combination: its values are made where they are kept, never moved there.
  const Calculated<Values>& calculateLast();
  // The findings, then the factor, Ra and Rc with what the calculator adds.
  void show(const Calculated<Values>& r);
  // "计算" on the chosen section (none chosen: nothing): the calculation,
  // shown, its sheets outside a run and the buttons after it.
  void calculateAndShow();
  // What a finished calculation shows besides its fields and sheets.
  void finishClick();

  // Hooks: the slope condition box of the pile code, Qsk for Ra, and what a
  // calculator adds once Rc is known (load limits and their messages).
  virtual bool slopeConditionMet() const { return false; }
  // Once the inputs have passed their checks, before the capacity: the soil
  // friction calculator's side resistance (Qsk) into `v`. False when a soil
  // page refused its inputs, which ends the calculation.
  virtual bool addSoilSideResistance(Values& v) const {
    (void)v;
    return true;
  }
  // Once the capacity is known: the downdrag load and the load limits.
  virtual void addLoadLimits(Values& v) const { (void)v; }
  // Shown after the findings, before the factor (a soil page's refusal
  // ends the showing there).
  virtual void showSoilSideResistance(const Values&) {}
  // Shown after the factor, before Ra and Rc.
  virtual void afterShaftStrength(const Values&) {}
  // A section size or the section type changed (before any check of it).
  virtual void sectionChanged() {}
  // What a chosen section type changes besides the section group (0 circle,
  // 1 ellipse, 2 rectangle).
  virtual void sectionTypeChanged(int item) = 0;
  // What a calculator adds of `v` to the lines of one pile (soil terms and load limits).
  using SheetAdditions = ChongqingSheetAdditions;
  virtual SheetAdditions sheetAdditions(const Values& v) const {
    (void)v;
    return {};
  }

  // Empties the process list and fills it with `items`, choosing `chosen`:
  // the emptying and the new choice both count as changes of the process.
  void fillProcessList(std::initializer_list<const char*> items, int chosen);

  // Fields that empty together with Ra and with Rc: the results derived from them.
  std::vector<Edit*> raDependents, rcDependents;
  // The input change reset of `cleared` and of the results derived from them.
  void resetResults(std::initializer_list<Edit*> cleared);
  // Empties ζr (or F), Ra and the results derived from Ra.
  void clearRaResults();

 private:
  static SectionGroupConfig sectionConfig(ChongqingSocketForm& f);
  // The steps of a calculation, in its order: inline into it, since a run
  // calculates every combination.
  inline void readSection(Findings& f, Values& v) const;
  inline void readSocketDepth(Findings& f, Values& v) const;
  inline void checkSectionRatio(Findings& f, Values& v) const;
  inline void readChoices(Values& v) const;
  inline void checkStrength(Findings& f, Values& v) const;

  const ChongqingCodeTexts& codeTexts_;
  // Always holds a calculation (an empty one until the first).
  LastCalculation<Values> last_;
  // The process list's items as last filled in, by which a calculation keeps
  // the chosen one's text.
  std::vector<const char*> processItems_;
};

}  // namespace vk

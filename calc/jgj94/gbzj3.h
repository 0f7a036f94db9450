#pragma once
// Research calculator of JGJ 94-2008: the split side and tip resistance of
// the code's commentary applied to what the code does not cover: elliptical
// and rectangular sections through an equivalent diameter, sockets through
// up to nine rock layers, socket depths beyond the code's limit and typed
// coefficients. Every result is judged "合规" or "超规".
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/calculator_form.h"
#include "calc/common/equivalent_diameter.h"
#include "calc/common/optimisation.h"
#include "calc/common/rock_layer_grid.h"
#include "calc/common/kept_by_number.h"
#include "calc/common/rock_layers.h"
#include "calc/common/section_group.h"
#include "calc/common/sections.h"
#include "calc/common/socket_rules.h"
#include "calc/common/verdict.h"
#include "calc/common/warning_panel.h"
#include "calc/jgj94/split_coefficients.h"

namespace vk {

template <std::size_t N>
std::vector<std::string> ItemList(const std::array<const char*, N>& items) {
  return {items.begin(), items.end()};
}

// A number's text as a calculation writes it, the number that text reads
// back as and up to two texts made of that number (for a result row that
// shows it otherwise), each found once, when first asked for.
struct WrittenNumber {
  using Read = double (*)(std::string_view);
  using Write = void (*)(std::string&, double);
  std::string text;

  void reset() { readBackKnown_ = false, madeKnown_ = {}; }
  // `read` is the one conversion the cache's texts are read back with.
  double readBack(Read read) {
    if (!readBackKnown_) {
      readBack_ = read(text);  // may throw: nothing is kept then
      readBackKnown_ = true;
    }
    return readBack_;
  }
  // The text `write` makes of readBack(read); `kind` (0 or 1) names the `write`.
  const std::string& made(int kind, Read read, Write write) {
    const auto k = static_cast<std::size_t>(kind);
    if (!madeKnown_[k]) {
      const double value = readBack(read);
      made_[k].clear();
      write(made_[k], value);
      madeKnown_[k] = true;
    }
    return made_[k];
  }

 private:
  double readBack_ = 0;
  bool readBackKnown_ = false;
  std::array<std::string, 2> made_;
  std::array<bool, 2> madeKnown_{};
};
using WrittenNumbers = KeptByNumber<WrittenNumber>;

// The number `text` reads as by `read`: the kept one when `text` is the text
// of `written` (a number the calculation wrote there and nothing changed since).
inline double ReadBackOf(std::string_view text, WrittenNumber* written, WrittenNumber::Read read) {
  return written != nullptr && text == written->text ? written->readBack(read) : read(text);
}
// The text `write` makes of the number `text` reads as, in `scratch` when
// `text` is not the text of `written`.
inline const std::string& MadeOf(std::string_view text, WrittenNumber* written, int kind, WrittenNumber::Read read,
                                 WrittenNumber::Write write, std::string& scratch) {
  if (written != nullptr && text == written->text) return written->made(kind, read, write);
  scratch.clear();
  write(scratch, read(text));
  return scratch;
}

// The same for a field the calculation wrote `written` into: while the
// field's revision is still `revision`, nothing has touched it since, and its
// text need not be compared.
inline double ShownNumberOf(const Edit& field, WrittenNumber* written, std::uint64_t revision,
                            WrittenNumber::Read read) {
  if (written != nullptr && field.revision() == revision) return written->readBack(read);
  return ReadBackOf(field.text(), written, read);
}
inline const std::string& ShownMadeOf(const Edit& field, WrittenNumber* written, std::uint64_t revision, int kind,
                                      WrittenNumber::Read read, WrittenNumber::Write write, std::string& scratch) {
  if (written != nullptr && field.revision() == revision) return written->made(kind, read, write);
  return MadeOf(field.text(), written, kind, read, write, scratch);
}

// A pure function of two numbers, made again only for another pair (a
// run's inner loops keep the depth ratio and the strength of its outer ones).
template <class Result>
class LastResult {
 public:
  const Result& operator()(double x, double y, Result (*make)(double, double)) {
    const auto bx = std::bit_cast<std::uint64_t>(x), by = std::bit_cast<std::uint64_t>(y);
    if (!known_ || bx != x_ || by != y_) {
      result_ = make(x, y);
      x_ = bx;
      y_ = by;
      known_ = true;
    }
    return result_;
  }

 private:
  Result result_{};
  std::uint64_t x_ = 0, y_ = 0;
  bool known_ = false;
};

// The number of a text, read again only for another text: a run reads the
// same typed cells combination after combination.
class ReadBack {
 public:
  double operator()(std::string_view text, double (*read)(std::string_view)) {
    if (!known_ || text != text_) {
      value_ = read(text);  // may throw: nothing is kept then
      text_.assign(text);
      known_ = true;
    }
    return value_;
  }
  // A cell of `grid`: while the grid's data has not changed since the last
  // reading of the same cell, not even its text is looked at again.
  double operator()(const Grid& grid, int column, int row, double (*read)(std::string_view)) {
    if (known_ && grid.dataRevision() == revision_ && column == column_ && row == row_) return value_;
    const double value = (*this)(grid.cellView(column, row), read);
    revision_ = grid.dataRevision();
    column_ = column;
    row_ = row;
    return value;
  }

 private:
  std::string text_;
  double value_ = 0;
  bool known_ = false;
  std::uint64_t revision_ = 0;
  int column_ = -1, row_ = -1;
};

// Whether two layers have the same length, strength and strength text.
bool SameLayer(const RockLayer& a, const RockLayer& b);

// The strength a rule gives a layer, made again only when the rule, the
// layer or the layers' revision (a new one whenever any layer's length,
// strength or strength text changed) is another.
class RuleStrengths {
 public:
  const RuleStrength& operator()(StrengthRule rule, const std::vector<RockLayer>& layers, std::size_t i,
                                 std::uint64_t revision);

 private:
  bool known_ = false;
  StrengthRule rule_ = StrengthRule::Bottom;
  std::size_t layer_ = 0;
  std::uint64_t revision_ = 0;
  RuleStrength strength_;
};

class TZKW_FRM_GBZJ3 : public CalculatorForm {
 public:
  TZKW_FRM_GBZJ3();

  WarningPanel alert;

  // Input page: the pile group.
  Label lb_cxm{this, "lb_cxm", "嵌岩桩承载力计算"};
  GroupBox gpb_srcs{this, "gpb_srcs", "基桩参数"};
  SectionGroup section{*this, sectionConfig()};
  Label& lb_jmlx = section.lb_jmlx;
  ComboBox& cbb_jmlx = section.jmlx;
  Label& lb_dd = section.lb_dd;
  ComboEdit& cbe_dd = section.cbe_dd;
  Label& lb_tyzd = section.lb_tyzd;
  ComboEdit& cbe_tyzd = section.cbe_tyzd;
  Label lb_hnt{this, "lb_hnt", "桩身混凝土强度等级"};
  ComboBox cbb_hnt{this, "cbb_hnt", {"C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}, 1};
  Label lb_czgy{this, "lb_czgy", "基桩成桩工艺"};
  ComboBox cbb_czgy{this, "cbb_czgy", {"干作业成桩(清底干净)", "泥浆护壁成桩", "泥浆护壁成桩后注浆"}, 1};
  Label lb_deqcheck{this, "lb_deqcheck", "等效直径算法"};
  ComboBox cbb_deqcheck{this, "cbb_deqcheck", ItemList(kEquivalentMethodItems), 0};
  Label lb_jmApU{this, "lb_jmApU", "截面面积周长"};
  ComboBox cbb_JmApU{this, "cbb_JmApU", {"按基桩原始截面尺寸计算", "按等效直径虚拟圆桩计算"}, 0};

  // The rock group.
  GroupBox gpb_yscs{this, "gpb_yscs", "基岩参数"};
  // The layer count, the expand/fold button and the rock layer grid.
  RockLayerGrid rocks{*this, rockGridConfig()};
  Label& lb_yanchengshu = rocks.lb_yanchengshu;
  ComboBox& cbb_yanchengshu = rocks.cbb_yanchengshu;
  Button& cbt_kuozhanbiaoge = rocks.cbt_kuozhanbiaoge;
  Grid& StringGrid_GBZJ3 = rocks.grid;
  Label lb_chezhuxishu{this, "lb_chezhuxishu", "桩嵌岩段侧阻端阻系数"};
  ComboBox cbb_chezhuxishu{this, "cbb_chezhuxishu", ItemList(kCoefficientSourceItems), 1};
  Label lb_yanshiqiangdu{this, "lb_yanshiqiangdu", "岩石强度取值"};
  Label lb_qiangduquzhi{this, "lb_qiangduquzhi", "定侧阻端阻系数"};
  ComboBox cbb_qiangduzhi{this, "cbb_qiangduzhi", ItemList(kStrengthRuleItems), 0};
  Label lb_qiangduquzhi_czljs{this, "lb_qiangduquzhi_czljs", "计算嵌岩段阻力"};
  ComboBox cbb_qiangduquzhi_czljs{this, "cbb_qiangduquzhi_czljs", ItemList(kStrengthRuleItems), 2};
  Label lb_qianyanchangdu{this, "lb_qianyanchangdu", "嵌岩深度取值"};
  Label lb_qianyanshengdu{this, "lb_qianyanshengdu", "定各岩层深径比"};
  ComboBox cbb_qianyanshengdu{this, "cbb_qianyanshengdu", ItemList(kDepthRatioItems), 0};
  Label lb_qianyanshengdu_czljs{this, "lb_qianyanshengdu_czljs", "嵌岩长度起算点"};
  ComboBox cbb_qianyanshengdu_czljs{this, "cbb_qianyanshengdu_czljs", ItemList(kSocketStartItems), 0};
  CheckBox ckb_chaoguifan{this, "ckb_chaoguifan", "侧阻力计算采用的嵌岩深度突破规范限值"};
  CheckBox ckb_duanzhuzhejian{this, "ckb_duanzhuzhejian", "突破限值时端阻系数折减"};
  ComboEdit cbe_duanzhuzhejian{this, "cbe_duanzhuzhejian", "0.00",
                               {"0.00", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90", "1.00"}};

  // The result group.
  GroupBox gpb_scjg{this, "gpb_scjg", "计算结果"};
  Label lb_ddeq{this, "lb_ddeq", "按特定算法等效直径 deq(mm)"};
  Edit edt_ddeq{this, "edt_ddeq"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力特征值Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_percent{this, "lb_percent", "其中总极限端阻力所占百分比"};
  Edit edt_percent{this, "edt_percent"};
  Label lb_RaZW1{this, "lb_RaZW1", "规范综合系数法确定的承载力"};
  Edit edt_RaZW{this, "edt_RaZW"};
  Label lb_Rc{this, "lb_Rc", "桩 身 承 载 力 设 计 值 Rc(kN)"};
  Edit edt_Rc{this, "edt_Rc"};
  Label lb_Quk{this, "lb_Quk", "嵌岩段总极限阻力值  Qrk(kN)"};
  Edit edt_Quk{this, "edt_Quk"};
  Edit edt_kersair{this, "edt_kersair"};
  Label lb_guifan1{this, "lb_guifan1", "《建筑桩基技术规范》(JGJ94-2008)"};

  // The calculation and the input change handlers.
  void cbt_computeClick() override;
  void cbb_hntChange();
  void cbb_czgyChange();
  void cbb_deqcheckChange();
  void cbb_JmApUChange();
  void ckb_chaoguifanChange();
  void ckb_duanzhuzhejianChange();
  void cbe_duanzhuzhejianChange();
  // The rock group.
  void cbb_chezhuxishuChange();
  void cbb_qiangduzhiChange();
  void cbb_qiangduquzhi_czljsChange();
  void cbb_qianyanshengduChange();
  void cbb_qianyanshengdu_czljsChange();
  void SetLayerColumnsVisible(int show);

  // 1 after a calculation of a non-circular pile, 0 after a circular one.
  int beyondCodeFlag = 0;

  int layerCount() const { return rocks.layerCount(); }
  CoefficientSource coefficientSource() const { return static_cast<CoefficientSource>(cbb_chezhuxishu.itemIndex()); }

  // What one layer of the last calculation used.
  struct LayerValues {
    double lr = 0, frk = 0;
    double hr = 0, ratio = 0, fx = 0;  // interpolation inputs
    double zsDetermined = 0, zpDetermined = 0, zs = 0, zp = 0;  // process factor applied
    double sideLength = 0, fr = 0;
    double sumQrs = 0, qrs = 0, share = 0;
    const char* hardness = "";  // the rock hardness class word
    bool beyondLimit = false;
  };
  // The working values of the last calculation, which the sheets print.
  struct Values {
    Section section;
    int method = 0, basis = 0;
    double deq = 0, ap = 0, perimeter = 0;  // mm, mm², mm
    double sumLr = 0;
    BottomLayerGroup group;
    double groupRatio = 0, usedGroupRatio = 0;
    double processFactor = 0, psiC = 0, fc = 0;
    int processIndex = 1;
    std::vector<LayerValues> layers;
    double sumQrs = 0, qrp = 0, qrk = 0, ra = 0;
    double zetaRz = 0, qrkz = 0, raz = 0, rc = 0;
    double tipShare = 0;
    int beyondCodeCount = 0;
    Judgement judgement;
  };
  const Values& values() const { return v_; }

  PileLines sheetLines(int pileNumber) const;

  // The optimisation page: section types enumerated with their own loops,
  // rows of piles beyond the code drawn red.
  static OptimisationDescription optimisationDescription(TZKW_FRM_GBZJ3& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};

 private:
  SectionGroupConfig sectionConfig();
  void sectionTypeChanged(int item);
  void resetResults(bool deq, bool quk, bool ra, bool share, bool raz, bool rc);
  void resetLayerResults() { resetResults(false, true, true, true, true, false); }
  [[noreturn, gnu::cold, gnu::noinline]] void layerFail(int layer, const char* what);
  RockLayerGridConfig rockGridConfig();
  void layerCountChanged(int layers);
  ColumnShows layerColumnShows(GridChange change, bool expanded) const;
  // The derived cells of the layer grid. A calculation keeps what it
  // writes into them and the grid takes it when someone looks (a run writes
  // them for every combination and shows the last): each is a number in
  // the general format, a share, a word or a text, or empty.
  struct HeldCell {
    enum class Kind : std::uint8_t { Empty, General, Percent, ShareBar, Word, Text };
    Kind kind = Kind::Empty;
    double value = 0;
    const char* word = "";
    std::string text;
  };
  // Starts holding the derived cells of rows 0 … rows-1, empty until written.
  void startWriting(int rows);
  HeldCell& held(int column, int row) {
    return held_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  void hold(int column, int row, double value, HeldCell::Kind kind = HeldCell::Kind::General) {
    HeldCell& h = held(column, row);
    h.kind = kind;
    h.value = value;
  }
  void holdWord(int column, int row, const char* word) {
    HeldCell& h = held(column, row);
    h.kind = HeldCell::Kind::Word;
    h.word = word;
  }
  void holdText(int column, int row, std::string_view text) {
    HeldCell& h = held(column, row);
    h.kind = HeldCell::Kind::Text;
    if (h.text != text) h.text.assign(text);
  }
  // The text a held cell shows (in `scratch` when it has to be made).
  std::string_view heldText(int column, int row, std::string& scratch) const;
  // The number the top layer's cell in `column` reads as.
  double shownLayerNumber(int column, std::string& scratch) const;
  // Appends the text with `decimals` decimals of that number (kept in
  // `texts`, when given, for the numbers that come back).
  void appendShownLayerFixed(std::string& out, int column, int decimals, TextCache* texts,
                             std::string& scratch) const;
  // 100 · the number of the top layer's cell `part` / that of `whole`.
  double shownLayerShare(int part, int whole, std::string& scratch) const;
  void settleLayerCells();

  Values v_;
  // What each calculation works in, kept from one to the next so that an
  // optimisation run of millions allocates nothing per combination: the
  // values being made (swapped into v_ once complete), the layers as typed,
  // the depth ratio limits, the counted side lengths and a cell's text.
  Values work_;
  std::vector<RockLayer> rock_;
  std::vector<double> limits_;
  std::vector<SideLength> lengths_;
  // The held derived cells by layer row: rows below heldRows_ are the grid's
  // to take while heldPending_.
  std::vector<std::array<HeldCell, layer_columns::kCount>> held_;
  std::size_t heldRows_ = 0;
  bool heldPending_ = false;
  // Texts of values that come back from one calculation to the next, made
  // once each, with the numbers they read back as.
  WrittenNumbers raTexts_, razTexts_;
  TextCache deqTexts_, zetaTexts_, rcTexts_;
  // What the last calculation wrote into Ra and Raz, for the result row
  // that reads them back.
  WrittenNumber* raWritten_ = nullptr;
  WrittenNumber* razWritten_ = nullptr;
  std::uint64_t raWrittenAt_ = 0, razWrittenAt_ = 0;  // the fields' revisions then
  // The numbers of the typed cells, read as the layer grid reads them.
  ReadBack lrNumber_, frkNumber_, typedZsNumber_, typedZpNumber_;
  // The layers of the last calculation and their revision, for the strength rules.
  std::vector<RockLayer> keptRock_;
  // The grid's data when rock_ was read whole (a grid's revisions start at 1).
  std::uint64_t rockReadRevision_ = 0;
  std::uint64_t rockRevision_ = 0;
  RuleStrengths coefficientStrengths_, resistanceStrengths_;
  LastResult<SplitCoefficients> splitCoefficients_;
  LastResult<SocketCoefficient> combinedCoefficient_;
};

}  // namespace vk

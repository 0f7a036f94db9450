// The two calculation sheets of the net capacity calculator: a 170-column
// table row per pile and a pile block whose soil sections appear only while
// their pages are used.
#include "calc/common/inputs/soil_sheets.h"
#include "calc/common/numbers/number.h"
#include "calc/common/rules/socket_rules.h"
#include "calc/common/window/pile_sheet.h"
#include "calc/jgj94/gbzj1_1.h"

namespace vk::jgj94 {

namespace {

using sheet::Force, sheet::Value;

}  // namespace

// One pile's sheets: its row of the table sheet and the numbered sections of its block.
class TZKW_FRM_GBZJ1_1::Sheet {
 public:
  // v_ is a reference, so the Values must outlive the Sheet; sheetLines makes and uses it within
  // one call. The pile name is "ZH" plus the number, e.g. pile 3 gives "ZH3".
  Sheet(const Values& v, int pileNumber)
      : v_(v),
        pile_("ZH" + std::to_string(pileNumber)),
        grade_(v.grade()),
        downdrag_(v.downdragUsed()),
        side_(v.sideUsed()),
        precision_(v.precision) {}

  std::string tableRow() const;
  // "1.基桩编号" and "2.输入数据", with the soil pages' inputs where they are used.
  std::vector<std::string> inputs() const;
  // "3.采用规范及公式", with the downdrag's formulas where it is used.
  std::vector<std::string> formulas() const;
  // "4.承载力计算".
  std::vector<std::string> capacity() const;
  // "5.基桩主要数据汇总".
  std::vector<std::string> summary() const;

 private:
  // "4.6": the downdrag load and the net capacity, or the load not considered.
  std::vector<std::string> netCapacity() const;

  const Values& v_;
  const std::string pile_, grade_;
  const bool downdrag_, side_;
  const sheet::Precision precision_;
};

std::string TZKW_FRM_GBZJ1_1::Sheet::tableRow() const {
  // The cells appended after the lead must keep the order of the table's heading lines. hr/d is
  // the ratio as typed, not the clamped usedRatio.
  std::vector<sheet::Field> row = tableRowLead(v_, pile_);
  row.insert(row.end(), {sheet::kRight6Gap4(FormatFixed(v_.typedRatio, 6, 2)),
                         sheet::kRight7Gap3(FormatFixed(v_.zetaR, 5, 4)),
                         precision_.resultCell(v_.qrk),
                         precision_.resultCell(v_.qsk),
                         precision_.resultCell(v_.quk),
                         precision_.resultCell(v_.ra),
                         precision_.resultCell(v_.qgn),
                         precision_.resultCell(v_.raNet),
                         sheet::kRight6Gap4(grade_),
                         sheet::kRight6Gap4(FormatFixed(v_.psiC, 3, 2)),
                         precision_.resultCell(v_.rc, 2)});
  return sheet::Row(row, 3);
}

std::vector<std::string> TZKW_FRM_GBZJ1_1::Sheet::inputs() const {
  std::vector<std::string> b{sheet::Title()};
  sheet::Add(b, {
      inputSheetLines(v_, pile_),
      downdrag_ ? soil_sheet::DowndragInputs(*v_.downdrag) : std::vector<std::string>{"  2.4 桩侧土负摩阻力不考虑。"},
      side_ ? soil_sheet::SideInputs(*v_.side) : std::vector<std::string>{"  2.5 桩侧土体侧阻力不考虑。"},
  });
  return b;
}

std::vector<std::string> TZKW_FRM_GBZJ1_1::Sheet::formulas() const {
  std::vector<std::string> b{
      "3.采用规范及公式",
      "  3.1 采用规范: " + QuotedTitle(kCode),
      Spaces(19) + Bracketed(kCode.number),
      "  3.2 规范公式:   Ra=Quk/K             (5.2.2)",
      "                  Quk=Qsk+Qrk        (5.3.9-1)",
      "                  Qsk=μ∑qsik.li    (5.3.9-2)",
      "                  Qrk=ζr.frk.Ap     (5.3.9-3)",
  };
  // The downdrag formulas go in before the shaft strength line, so 5.8.2-2 stays last.
  if (downdrag_)
    sheet::Add(b, {
        "                  Nk+Qgn≤Ra         (5.4.3-2)",
        "                  Qgn=μ∑qsin.li             ",
        "                  qsin=ξni.σi'     (5.4.4-1)",
        "                  σi'=p+σri'                ",
        "            i-1                               ",
        "      σri'=∑γe.△ze+(1/2)γi.△zi (5.4.4-2)",
        "            e=1                               ",
    });
  sheet::Add(b, {"                  N≤ψc.fc.Aps      (5.8.2-2)"});
  return b;
}

std::vector<std::string> TZKW_FRM_GBZJ1_1::Sheet::capacity() const {
  std::vector<std::string> b{"4.承载力计算"};
  // When downdrag is used, netCapacity takes 4.6 and 4.7, so the shaft strength becomes 4.8.
  // Otherwise 4.6 is a single line and the shaft strength is 4.7.
  sheet::Add(b, {
      blockGeometryLines(v_, v_.ap, v_.perimeter, v_.boundaryFlag, v_.usedRatio),
      Value("      嵌岩段侧阻和端阻综合系数ζr:", FormatFixed(v_.zetaR, 5, 4)),
      Force("      嵌岩段总极限阻力标准值Qrk:", v_.qrk),
      side_ ? soil_sheet::SideResistance(*v_.side, v_.qsk)
            : std::vector<std::string>{Value("  4.4 土的总极限侧阻力标准值Qsk(不考虑):", "0.00", "kN")},
      Force("  4.5 桩竖向极限承载力标准值Quk:", v_.quk),
      Value("      安全系数K:", "2.00"),
      Force("      单桩竖向承载力特征值Ra:", v_.ra),
      netCapacity(),
      shaftStrengthLines(v_, downdrag_ ? "4.8" : "4.7", v_.psiC, v_.fc, v_.rc),
  });
  return b;
}

std::vector<std::string> TZKW_FRM_GBZJ1_1::Sheet::netCapacity() const {
  // Without downdrag, the block prints neither Ra' nor its share; only the summary shows them,
  // with Ra' equal to Ra.
  if (!downdrag_) return {"  4.6 桩侧土体引起的下拉荷载Qgn(不考虑): 0.00 kN"};
  std::vector<std::string> b{"  4.6 桩侧土负摩阻力"};
  sheet::Add(b, {
      soil_sheet::DowndragTables(*v_.downdrag),
      Force("      桩侧土体引起的下拉荷载Qgn:", v_.qgn),
      Force("  4.7 单桩竖向净承载力特征值Ra':", v_.raNet),
      sheet::Share("      单桩净承载力特征值占比Ra'/Ra:", FormatFixed(v_.raNetPercent, 10, 2)),
  });
  return b;
}

std::vector<std::string> TZKW_FRM_GBZJ1_1::Sheet::summary() const {
  // Ra'/Ra with the decimals of the display precision.
  const std::string percent = FormatFixed(v_.raNetPercent, 10, sheet::ShareDecimals(precision_.item())) + "%";
  std::vector<std::string> b{"5.基桩主要数据汇总"};
  sheet::Add(b, {sheet::SummaryTable({
      summaryPileBand(v_, pile_),
      {"      岩石强度  桩承载力  下拉荷载  净承载力 ", "      frk(MPa)   Ra(kN)    Qgn(kN)   Ra'(kN) ",
       sheet::SummaryRow({FormatFixed(v_.frk, 6, 2), precision_.result(v_.ra), precision_.result(v_.qgn),
                          precision_.result(v_.raNet)})},
      {"      净承载力  净承载力  桩混凝土  桩身强度 ", "      占百分比  结果判定  强度等级   Rc(kN)  ",
       sheet::SummaryRow({percent, v_.raNet >= 0 ? "正常" : "异常", grade_, precision_.result(v_.rc)})},
  })});
  return b;
}

PileLines TZKW_FRM_GBZJ1_1::sheetLines(const Values& v, int pileNumber, const std::string& blockRule) {
  const Sheet s(v, pileNumber);
  PileLines out{s.tableRow(), {}};
  // The block is made of the input, formula, capacity and summary sections in that order, closed
  // by the rule line it is given.
  sheet::Add(out.block, {s.inputs(), s.formulas(), s.capacity(), s.summary(), blockRule});
  return out;
}

}  // namespace vk::jgj94

#pragma once
// The negative skin friction page: from a ground load p, the ground and pile
// top elevations and one to twenty settling soil layers it builds the vertical
// effective stress layer by layer, takes qsin = ξn·σ' capped at qsik along
// the part of each layer beside the pile, names the shape of that
// distribution and sums the downdrag load Qgn = Σ Qgin.
//
// The page owns its controls and registers them in the window's form; the
// window decides the pile perimeter, what the tick box and "返回" invalidate
// on the input page, and which reference table is shown.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/inputs/soil_pages.h"

namespace vk {

struct SoilDowndragPageConfig {
  // The pile perimeter μ in m, from the window's input page.
  std::function<double()> perimeter;
  // Clears the input page's results that depend on Qgn and offers "计算"
  // again; run by the tick box and by "返回".
  std::function<void()> invalidateResults;
  ReferenceTable reference;
};

// Where the pile stands against the layer being computed.
enum class PilePresence { None, Begins, Through };

class SoilDowndragPage {
 public:
  enum Col : int {
    kLayer = 0,
    kName = 1,
    kBottom = 2,  // Ei
    kGamma = 3,   // γi
    kXi = 4,      // ξni
    kQsik = 5,
    kPerimeter = 6,    // μ
    kThickness = 7,    // Δzi
    kSoilTop = 8,      // σisu'
    kSoilGain = 9,     // σris'
    kSoilBottom = 10,  // σisd'
    kSoilMean = 11,    // σisv'
    kPileLength = 12,  // li
    kPileTop = 13,     // σipu'
    kPileGain = 14,    // σrip'
    kPileBottom = 15,  // σipd'
    kPileMean = 16,    // σipv'
    kQsinTop = 17,
    kQsinBottom = 18,
    kUsedTop = 19,
    kUsedBottom = 20,
    kQsinMax = 21,
    kQsinMaxAt = 22,
    kQsinMean = 23,
    kQgin = 24,
    kRunningQgn = 25,
    kShareText = 26,
    kShareBar = 27,
    kShape = 28,
    kRemark = 29,
    kColumnCount = 30
  };

  // p, Eg and Ep as a computation uses them: as read, but a negative p as
  // the 0 it is computed with.
  struct ReadInputs {
    double load = 0, ground = 0, pileTop = 0;
  };
  // The page's typed inputs as a computation uses them, which the sheets and
  // files print so that their reader computes the same Qgn: p, Eg and Ep, the
  // layer count's text and each layer's cells as typed, but an input the page
  // computes with 0 instead (p, a layer's γi, ξni or qsik below 0) as that 0.
  struct UsedInputs {
    ReadInputs read;
    bool negativeLoad = false;  // p < 0 is computed as 0
    // The layers, with the columns of Calculation::Typed.
    std::shared_ptr<const TypedLayers> layers;
  };

  SoilDowndragPage(Form& form, Layout& inputPage, SoilDowndragPageConfig config);
  SoilDowndragPage(const SoilDowndragPage&) = delete;
  SoilDowndragPage& operator=(const SoilDowndragPage&) = delete;

 private:
  Form& form_;
  Layout& inputPage_;
  SoilDowndragPageConfig config_;
  double shownTotal_ = 0;  // Qgn of the last computation with the two decimals it is shown with

 public:
  // On the input page.
  CheckBox ckb_fumozhuli{&form_, "ckb_fumozhuli", "考虑桩周土负摩阻力", false};
  Button cbt_fumozhuli{&form_, "cbt_fumozhuli", "负摩阻力"};

  // The page.
  Layout Fumozhuli_FormLayer{&form_, "Fumozhuli_FormLayer"};
  Label lb_FMZLbiaoti{&form_, "lb_FMZLbiaoti", "桩周土负摩阻力"};
  GroupBox gpb_tccs{&form_, "gpb_tccs", "输入参数"};
  Label lb_Tuchengshu{&form_, "lb_Tuchengshu", "考虑负摩阻力土层数 m"};
  ComboBox cbb_Tuchengshu{&form_, "cbb_Tuchengshu", LayerCountItems(), 0};
  Label lb_Junbuhezai{&form_, "lb_Junbuhezai", "地面大面积荷载  p (kPa)"};
  ComboEdit cbe_Junbuhezai{
      &form_, "cbe_Junbuhezai", "10.00", {"0.00", "5.00", "10.00", "20.00", "50.00", "100.00", "150.00", "200.00"}};
  Label lb_Dimianbiaogao{&form_, "lb_Dimianbiaogao", "地    面    标    高  Eg(m)"};
  Edit edt_Dimianbiaogao{&form_, "edt_Dimianbiaogao", "-0.300"};
  Label lb_Zhuangdingbiaogao{&form_, "lb_Zhuangdingbiaogao", "桩    顶    标    高  Ep(m)"};
  Edit edt_Zhuangdingbiaogao{&form_, "edt_Zhuangdingbiaogao", "-0.900"};
  Grid Grid1_Fumozhulijisuan{&form_, "Grid1_Fumozhulijisuan"};
  Button cbt_fmzlzhankai{&form_, "cbt_fmzlzhankai", "展开"};
  Label lb_FQgn{&form_, "lb_FQgn"};
  GroupBox gpb_cksj{&form_, "gpb_cksj", "参考数据"};
  Label lb_fmzlxsbiao{&form_, "lb_fmzlxsbiao"};
  Grid Grid2_Fumozhulixishubiao{&form_, "Grid2_Fumozhulixishubiao"};
  Label lb_fmzlxssm{&form_, "lb_fmzlxssm"};
  Button cbt_Fmzlfanhui{&form_, "cbt_Fmzlfanhui", "返回"};
  Button cbt_FmzlComputer{&form_, "cbt_FmzlComputer", "计算"};
  Label lb_FMZxinxi{&form_, "lb_FMZxinxi"};

  // Handlers.
  void ckb_fumozhuliChange();
  void cbt_fumozhuliClick();
  void cbt_FmzlfanhuiClick();
  void cbe_JunbuhezaiChange();
  void edt_DimianbiaogaoChange();
  void edt_ZhuangdingbiaogaoChange();
  void cbb_TuchengshuChange();
  void Grid1_FumozhulijisuanEditingDone(int column, int row);
  void cbt_FmzlComputerClick();
  void cbt_fmzlzhankaiClick();

  // A size of the pile changed on the input page: the result no longer holds.
  void perimeterChanged();

  // Told the message of a typed number the page cannot compute with (beyond
  // the numbers a calculation carries), before the calculation stops: the
  // window shows it too and ends its own calculation. May be empty.
  std::function<void(const std::string& message)> onRefused;

  int layerCount() const { return cbb_Tuchengshu.itemIndex() + 1; }
  bool used() const { return ckb_fumozhuli.checked(); }
  // Qgn of the last computation over all layers, rounded to two decimals as
  // the page's result label shows it. (The running-sum cell of the last row
  // reads 0.00 when that layer has no pile, so it is not the total.)
  double total() const;

  // What a computation of the page finds, before anything is shown.
  struct Calculation {
    struct Layer {
      const char* remark = "";  // "本层有桩" where the pile begins, "本层无桩" where it has none
      bool pile = false;        // the pile stands beside the layer
      double dz = 0, su = 0, sr = 0, sd = 0, sv = 0;  // the soil column
      // Beside the pile: its length and stresses, qsin and the layer's load.
      double l = 0, pu = 0, rp = 0, pd = 0, pv = 0, qu = 0, qd = 0, usedTop = 0, usedBottom = 0, qmax = 0,
             qmaxAt = 0, qv = 0, qgi = 0, runningQgn = 0;
      const char* shape = "";
    };
    int layerCount = 0;
    // The columns of the layers' cells in `inputs`.
    enum Typed : int { kTypedNumber, kTypedBottom, kTypedGamma, kTypedXi, kTypedQsik };
    // The inputs computed with, which the sheets print.
    UsedInputs inputs;
    double mu = 0;
    std::vector<Layer> layers;
    double qgn = 0;
    std::string message;  // the last message, if any
    // A typed number no calculation can carry: its message and its input (if
    // any), and no result.
    std::string refusal;
    const Control* refusingInput = nullptr;
    bool refused() const { return !refusal.empty(); }
    // Qgn with the two decimals the page shows it with.
    double total() const;
  };
  // Reads the page's inputs and computes the layers; writes nothing.
  Calculation calculate() const;
  // The inputs a computation of the page would use now, without checking
  // them (a computation refuses those it cannot carry); writes nothing.
  UsedInputs usedInputs() const;
  // The computed cells of layer `i` of `c` as the page shows them: the
  // columns from μ on of `row`, which has kColumnCount cells.
  static void ShownCells(const Calculation& c, int i, std::vector<std::string>& row);
  // Shows `c` on the page as its "计算" does. A refusal is told to the window
  // (onRefused) and the calculation stops.
  void show(const Calculation& c);
  // The page's part of showing `c`: a refusal shows only on the page, and the
  // window that calculated it shows its end.
  void showPage(const Calculation& c);

 private:
  void invalidate();
  void message(const std::string& text);

  // The steps of a calculation.
  std::string_view cell(int column, int row) const;
  bool readInputs(Calculation& c) const;
  // One layer's numbers as the calculation uses them.
  struct LayerInput {
    double bottom = 0, gamma = 0, xi = 0, qsik = 0;  // Ei, γi, ξni, qsik
    double dz = 0, l = 0;  // its thickness and the pile's length beside it
  };
  LayerInput layerInput(int i, double top, Calculation& c) const;
  // The typed layers as a computation uses them, kept until they change: a
  // run computes the same page for every combination.
  const std::shared_ptr<const TypedLayers>& usedLayers() const;
  TypedLayersReader typedReader_{kLayer, kBottom, kGamma, kXi, kQsik};
  mutable std::shared_ptr<const TypedLayers> typedKept_, usedKept_;  // usedKept_ from typedKept_
};

}  // namespace vk

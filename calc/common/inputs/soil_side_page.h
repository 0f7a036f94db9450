#pragma once
// The side resistance page: one to twenty soil layers along the shaft, each
// with its thickness li and ultimate side resistance qsik, summed into the
// soil side resistance Qsk = Σ μ·li·qsik.
//
// The page owns its controls and registers them in the window's form; the
// window decides the pile perimeter, what the page's tick box and "返回"
// invalidate on the input page, and which reference table is shown.
//
// A layer whose li or qsik is below 0 counts as 0 on the page, with its
// message in red; a window's calculation that reads the page while such a
// layer stands is refused with that message, as any refused input is.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/inputs/soil_pages.h"

namespace vk {

struct SoilSidePageConfig {
  // The pile perimeter μ in m, from the window's input page (read as an input reads its number).
  std::function<double()> perimeter;
  // True: each computation starts with an empty message label. False: a
  // message stays until the window closes.
  bool clearMessageOnCompute = true;
  // Called after a negative qsik was reported (some windows also show their
  // status label then); may be empty.
  std::function<void()> onNegativeResistance;
  // Clears the input page's results that depend on the page and offers "计算"
  // again; run by the tick box and by "返回".
  std::function<void()> invalidateResults;
  ReferenceTable reference;
};

class SoilSidePage {
 public:
  // Grid columns.
  enum Col : int {
    kLayer = 0,
    kThickness = 1,
    kQsik = 2,
    kPerimeter = 3,
    kLayerResistance = 4,
    kRunningSum = 5,
    kShareText = 6,
    kShareBar = 7,
    kRemark = 8,
    kColumnCount = 9
  };

  // `inputPage` is the page this one replaces while on show.
  SoilSidePage(Form& form, Layout& inputPage, SoilSidePageConfig config);
  SoilSidePage(const SoilSidePage&) = delete;
  SoilSidePage& operator=(const SoilSidePage&) = delete;

 private:
  Form& form_;
  Layout& inputPage_;
  SoilSidePageConfig config_;

 public:
  // On the input page.
  CheckBox ckb_zhengmozhuli{&form_, "ckb_zhengmozhuli", "考虑桩周土体侧阻力", false};
  Button cbt_zhengmozhuli{&form_, "cbt_zhengmozhuli", "土侧阻力"};

  // The page.
  Layout Zhengmozhuli_FormLayer{&form_, "Zhengmozhuli_FormLayer"};
  Label lb_ZMZLbiaoti{&form_, "lb_ZMZLbiaoti", "桩周土侧阻力"};
  GroupBox gpb_Ztccs{&form_, "gpb_Ztccs", "输入参数"};
  Label lb_ZhengTuchengshu{&form_, "lb_ZhengTuchengshu", "考虑侧阻力土层数 n"};
  ComboBox cbb_ZhengTuchengshu{&form_, "cbb_ZhengTuchengshu", LayerCountItems(), 0};
  Grid Grid1_Zhengmozhulijisuan{&form_, "Grid1_Zhengmozhulijisuan"};
  Button cbt_ZhengZhankai{&form_, "cbt_ZhengZhankai", "展开"};
  Label lb_Qsk{&form_, "lb_Qsk"};
  GroupBox gpb_Zcksj{&form_, "gpb_Zcksj", "参考数据"};
  Label lb_Zmzlzbiao{&form_, "lb_Zmzlzbiao"};
  Grid Grid2_Zhengmozhulizhibiao{&form_, "Grid2_Zhengmozhulizhibiao"};
  Label lb_Zmzlzsm{&form_, "lb_Zmzlzsm"};
  Button cbt_Zmzlfanhui{&form_, "cbt_Zmzlfanhui", "返回"};
  Button cbt_ZmzlComputer{&form_, "cbt_ZmzlComputer", "计算"};
  Label lb_ZMZxinxi{&form_, "lb_ZMZxinxi"};

  // Handlers.
  void ckb_zhengmozhuliChange();
  void cbt_zhengmozhuliClick();
  void cbt_ZmzlfanhuiClick();
  void cbb_ZhengTuchengshuChange();
  void Grid1_ZhengmozhulijisuanEditingDone(int column, int row);
  void cbt_ZmzlComputerClick();
  void cbt_ZhengZhankaiClick();

  // A size of the pile changed on the input page: the result no longer holds.
  void perimeterChanged();

  // Told the message of a typed number the page cannot compute with (beyond
  // the numbers a calculation carries), before the calculation stops: the
  // window shows it too and ends its own calculation. May be empty.
  std::function<void(const std::string& message)> onRefused;

  int layerCount() const { return cbb_ZhengTuchengshu.itemIndex() + 1; }
  bool used() const { return ckb_zhengmozhuli.checked(); }
  // The running-sum cell of the last layer row, as the page shows it.
  double lastRunningSum() const;

  // What a computation of the page finds, before anything is shown.
  struct Calculation {
    struct Layer {
      double qsi = 0;         // μ·li·qsik
      double runningSum = 0;  // Σ up to this layer
    };
    int layerCount = 0;
    // The layer count's text and each layer's typed cells, which the sheets print.
    enum Typed : int { kTypedNumber, kTypedThickness, kTypedQsik };
    std::shared_ptr<const TypedLayers> typed;
    double mu = 0;
    std::vector<Layer> layers;
    double sum = 0;
    std::string message;  // the last layer message, if any
    bool negativeResistance = false;
    // A typed number no calculation can carry: its message, and no result.
    std::string refusal;
    bool refused() const { return !refusal.empty(); }
    // Why a window's calculation that reads the page stops, if it does: the
    // refusal, or the message of a layer below 0, which the page counts as 0
    // but no capacity may rest on. Empty: it goes on.
    const std::string& stop() const { return refused() ? refusal : message; }
    // Qsk with the two decimals the page shows it with.
    double total() const;
  };
  // Reads the page's inputs and computes the layers; writes nothing.
  Calculation calculate() const;
  // The computed cells of layer `i` of `c` as the page shows them.
  struct ShownLayer {
    std::string perimeter, qsi, runningSum, shareText, shareBar;
  };
  static ShownLayer Shown(const Calculation& c, int i);
  // Shows `c` on the page as its "计算" does. A refusal is told to the window
  // (onRefused) and the calculation stops.
  void show(const Calculation& c);
  // Shows `c` for a window's calculation that read the page: as show(), and
  // a layer below 0 stops the calculation as a refusal does.
  void showRead(const Calculation& c);
  // The page's part of showing `c`: a refusal shows only on the page, and the
  // window that calculated it shows its end.
  void showPage(const Calculation& c);

 private:
  void invalidate();
  void message(const std::string& text);

  // The steps of a calculation: the typed numbers it can carry (false, with
  // the refusal, when one is none), then each layer in turn.
  bool carried(Calculation& c) const;
  void layerResistance(int i, Calculation& c) const;
  TypedLayersReader typedReader_{kLayer, kThickness, kQsik};
};

}  // namespace vk

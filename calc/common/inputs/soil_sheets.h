#pragma once
// The soil pages as the sheets and result files print them: the layer tables
// of the pile block (typed layers, side resistance per layer, the nine
// negative skin friction tables) and the appendix box of an optimisation
// result file. Every calculator with the two soil pages prints them alike.
#include <array>
#include <string>
#include <vector>

#include "calc/common/inputs/soil_downdrag_page.h"
#include "calc/common/inputs/soil_side_page.h"

namespace vk::soil_sheet {

// Each from a page's calculation (its typed cells and what it found, as the
// page shows them once computed), never from the page read again.
// "  2.4 桩侧土体负摩阻力参数" with p, Eg and Ep as the calculation read them and the typed layers.
std::vector<std::string> DowndragInputs(const SoilDowndragPage::Calculation& c);
// "  2.5 桩侧土体侧阻力参数" with the typed layers.
std::vector<std::string> SideInputs(const SoilSidePage::Calculation& c);
// "  4.4 桩侧土侧阻力": the two layer tables and the total Qsk.
std::vector<std::string> SideResistance(const SoilSidePage::Calculation& c, double qsk);
// The rule and the nine layer tables of the negative skin friction page.
std::vector<std::string> DowndragTables(const SoilDowndragPage::Calculation& c);

// The soil pages as a run found them, for the appendix of its files.
struct Snapshot {
  bool downdrag = false, side = false;
  // The downdrag page's inputs as its computation uses them, and the texts
  // of Eg, Ep and p, which tell one that is no number.
  SoilDowndragPage::UsedInputs downdragInputs;
  std::string ground, pileTop, load;
  std::string n;
  std::vector<std::array<std::string, 3>> sideLayers;  // layer, li, qsik
};
Snapshot TakeSnapshot(const SoilDowndragPage& downdrag, const SoilSidePage& side);
// The "附录：桩侧土体参数" box: 65 columns wide with the downdrag layers, 50
// without. The downdrag inputs are printed as the run computed with them (a
// blank text as 0, a value the page computes as 0 as that 0); throws
// ConversionError when Eg, Ep or p is no number at all.
std::vector<std::string> AppendixLines(const Snapshot& s);

}  // namespace vk::soil_sheet

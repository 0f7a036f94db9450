#pragma once
// The enumeration of an optimisation page whose first option row numbers the
// section types (1 circular, 2 elliptical, 3 rectangular, 4 square pile):
// each type runs its own loops (circle: d; ellipse: d, c; rectangle: a, b;
// square: the side; then the loops every type shares), and a loop may take
// its values from one row or another by the value of an outer loop (the
// strength mode picks qpa or frk, the basis picks the grade or the index).
//
// The same loops count the rows, so the total a run is refused by (over two
// million) is the number of rows it would make.
//
//   SectionEnumeration sections({kType, kD, kC, kA, kB, kSide},
//                               {{kD, kDepth, kFrk},                       // circle
//                                {kD, kC, kDepth, kFrk},                   // ellipse
//                                {kA, kB, kDepth, kFrk},                   // rectangle
//                                {kSide, kDepth, kFrk}});                  // square
//   description.enumeration = std::make_shared<SectionEnumeration>(sections);
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/page/optimisation.h"
#include "calc/common/rules/sections.h"

namespace vk {

class SectionEnumeration : public RunEnumeration {
 public:
  // Option rows of the range grid: the section type and the sizes of each
  // type. A size row a page does not have is -1.
  struct Rows {
    int type = 0;
    int d = -1, c = -1, a = -1, b = -1, side = -1;
  };

  // One loop: over the values of `row`, or, when `selector` is set, over the
  // row that the selector's value picks: value 1 picks rows[0], 2 rows[1] …
  // (a value beyond the list picks the last; -1 in the list: no loop).
  struct Loop {
    Loop(int r) : row(r) {}  // NOLINT: a plain row number reads best in the loop lists
    static Loop ChosenBy(int selector, std::vector<int> rows);
    // `inner`, but only while row `gate` holds `value`; otherwise no loop
    // (the basis of an automatic factor counts only under the strength
    // mode that uses it).
    static Loop When(int gate, double value, Loop inner);

    int row = -1;
    int selector = -1;
    std::vector<int> rows;
    int gate = -1;
    double gateValue = 0;

    // The row this loop runs over, given the selector's current value.
    int rowFor(double selectorValue) const;
  };
  using Loops = std::vector<Loop>;

  // `loops[t]` are the loops of section type t + 1 (circle, ellipse,
  // rectangle, square), outermost first, sizes included.
  SectionEnumeration(Rows rows, std::array<Loops, 4> loops);

  // Every combination of the run in order: for each section type of the
  // type row, its loops with the innermost running fastest. Rows outside
  // the current type's loops stay at their first value.
  void enumerate(OptimisationCombination& c, const std::function<void()>& visit) const override;
  // The option rows `enumerate` runs over for the section types chosen.
  std::vector<bool> looped(std::size_t rowCount, const Values& values) const override;
  // The number of combinations `enumerate` visits.
  long double total(const std::vector<long double>& counts, const Values& values) const override;

  // The section type of the combination.
  SectionType type(const OptimisationCombination& c) const;
  // The two size fields: d and 0, d and c, a and b, the side twice.
  double first(const OptimisationCombination& c) const;
  double second(const OptimisationCombination& c) const;
  // What a socket depth multiple multiplies: the diameter, the numerically
  // shorter side of a rectangle, the side of a square.
  double depthBase(const OptimisationCombination& c) const;
  // The letter of a depth multiple: "d" for round sections, "b" for the others.
  char depthLetter(const OptimisationCombination& c) const;
  // Socket depth in metres from the combination's depth row value.
  double depthMetres(const OptimisationCombination& c, int depthRow) const;
  // The depth as a result column shows it: "2.0d", "2.0b" or "2000".
  ResultRow::Cell depthCell(const OptimisationCombination& c, int depthRow) const;
  // Socket depth in metres of the depth as depthCell writes it ("1.35d" is
  // 1.4d, 1333.3 mm is 1333 mm) and of the size as its cell writes it: what
  // DepthMetresOfCell gives for the row taken back. A page whose row shows
  // depthCell computes each combination at this depth.
  double shownDepthMetres(const OptimisationCombination& c, int depthRow) const;
  // The depth as the depth input takes it: "2.0d" of a round section, "2.0b"
  // of the others, or millimetres ("2000"), from the row's SocketDepth texts.
  const std::string& depthInput(const OptimisationCombination& c, int depthRow) const {
    return c.text(depthRow, depthLetter(c));
  }
  // The option rows of the combination's two sizes (for a circle, the
  // second is its diameter's row: it has none).
  int firstRow(const OptimisationCombination& c) const;
  int secondRow(const OptimisationCombination& c) const;

  const Rows& rows() const { return rows_; }

 private:
  void run(OptimisationCombination& c, const Loops& loops, std::size_t k, const std::function<void()>& visit) const;

  Rows rows_;
  std::array<Loops, 4> loops_;
};

// The six option rows a page over the four section types opens with, in this
// order: the type (1 circular .. 4 square), d, c, a, b and the square's side,
// with their ranges and messages. `section` writes a combination's type and
// sizes; `shortSideMinimum` is the first b of the range.
std::vector<OptionRow> SectionOptionRows(std::string shortSideMinimum = "1000");

// The first four result columns of a page over section types: the pile
// number, the section word, d|a and c|b.
ResultColumn PileNumberColumn();
ResultColumn SectionWordColumn();
ResultColumn FirstSizeColumn();
ResultColumn SecondSizeColumn();
// The four size fields d, c, a and b of a result file line as one field: the
// size where the row's section (its word in `sectionColumn`) has it, else the dash.
FileField SectionSizesField(int sectionColumn, int daColumn, int cbColumn);

// The section type a result row names ("圆  桩", "椭圆桩", "矩形桩", "方  桩").
std::optional<SectionType> SectionTypeOfWord(std::string_view word);
// The item of a three-item section list ("圆桩", "椭圆桩", "矩形桩") a type
// selects: a square pile is a rectangle with equal sides.
int SectionItem(SectionType t);

// Takes a result row's section back into the input page: selects the type's
// item, then writes the sizes (a circle's second size is "0"). A word that
// names no section type changes nothing and gives false.
bool TakeBackSection(std::string_view word, const std::function<void(int item)>& selectType, Edit& first,
                     Edit& second, std::string_view firstCell, std::string_view secondCell);
// The socket depth in metres of a result row's depth cell: a multiple ("2.0d"
// of the diameter for round sections, "2.0b" of the short side for the
// others) or millimetres.
double DepthMetresOfCell(std::string_view depthCell, SectionType type, std::string_view firstCell,
                         std::string_view secondCell);


}  // namespace vk

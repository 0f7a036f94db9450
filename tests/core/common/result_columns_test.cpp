// A page's result columns are declared once; what the grids, the row, the
// take-back and the file make of the declaration, and the declarations it
// refuses, naming the column.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "calc/common/page/result_columns.h"

namespace {

using vk::FileCell;
using vk::FileOrder;
using vk::OptimisationCombination;
using vk::ResultColumn;
using vk::ResultRow;
using vk::Sorting;
using vk::TakenRow;

// What a calculator's columns read and take back.
struct Pile {
  // Written through `typed`, so the d cell shows this text exactly as given.
  std::string d = "1200";
  double ra = 4205.5;
  // Each take-back appends a line here, so the test sees how many take-backs ran and which row
  // cells each one read.
  std::vector<std::string> takenBack;
};
using vk::PageColumn;
using Columns = vk::ResultColumns<Pile>;
// The ids double as column positions: a declaration must list the columns in this order, and one
// at another's place is refused.
enum : int { kNumber, kD, kRa, kRemark };

// Has a number file cell but no writer, sort or take-back.
auto Number() { return PageColumn{.id = kNumber, .shown = ResultColumn::Plain("桩编号", false), .file = FileCell::Number(vk::sheet::kCentred8Gap2, "基    桩  ", "编    号  ")}; }
// The id and the heading are parameters so that the refusal cases can build a misplaced column or
// one whose heading is narrower than its field. The take-back reads the Ra cell as well as its
// own, so a take-back sees the whole row, not only its column.
auto D(int id = kD, const char* heading = "  d(mm)   ") {
  return PageColumn{.id = id,
          .shown = ResultColumn::Plain("d(mm)", false),
          .sort = Sorting::By("d"),
          .file = FileCell::At(vk::sheet::kRight6Gap4, "桩身直径  ", heading)}
             .writes([](const Pile& p, const OptimisationCombination&) { return ResultRow::typed(p.d); })
             .takesBack([](Pile& p, const TakenRow& row) { p.takenBack.push_back("d " + row[kD] + " with Ra " + row[kRa]); });
}
// Sorts as a percent column, which is checked through `sortable[1].percent`.
auto Ra() {
  return PageColumn{.id = kRa,
          .shown = ResultColumn::Plain("Ra(kN)", false),
          .sort = Sorting::ByPercent("Ra"),
          .file = FileCell::At(vk::sheet::kRight7Gap3, "桩承载力  ", " Ra(kN)   ")}
             .writes([](const Pile& p, const OptimisationCombination&) { return ResultRow::fixed(p.ra, 15, 0); });
}
// Has neither a file cell nor a writer, so naming it in the file's order is refused.
auto Remark() { return PageColumn{.id = kRemark, .shown = ResultColumn::Plain("备注", true)}; }

// The file puts Ra before d.
const FileOrder kFile{kNumber, kRa, kD};

TEST(ResultColumns, OneDeclarationMakesTheColumnsTheSortsTheFileAndTheTakeBack) {
  const Columns columns(std::tuple{Number(), D(), Ra(), Remark()}, kFile);
  vk::OptimisationDescription d;
  columns.describe(d);
  ASSERT_EQ(d.columns.size(), 4u);
  EXPECT_EQ(d.columns[kRa].header, "Ra(kN)");
  // Only D and Ra declare a sort, so there are two sortable entries, listed in column order rather
  // than file order.
  ASSERT_EQ(d.sortable.size(), 2u);
  EXPECT_EQ(d.sortable[0].column, kD);
  EXPECT_EQ(d.sortable[1].column, kRa);
  EXPECT_TRUE(d.sortable[1].percent);
  // The file in its own order, each heading over its field.
  EXPECT_EQ(d.file.headerLines,
            (std::vector<std::string>{" 基    桩  桩承载力  桩身直径  ", " 编    号   Ra(kN)     d(mm)   "}));
  // Number, Ra and D have file cells; Remark has none, so three fields.
  ASSERT_EQ(d.file.fields.size(), 3u);
  EXPECT_EQ(d.file.fields[1].column, kRa);
  EXPECT_EQ(d.file.fields[2].column, kD);

  Pile pile;
  // Only D has a take-back, so a single entry results, reading "1500" from the kD cell and "6000"
  // from the kRa cell.
  columns.takeBack(pile, {"ZH-1", "1500", "6000", ""});
  EXPECT_EQ(pile.takenBack, (std::vector<std::string>{"d 1500 with Ra 6000"}));
}

TEST(ResultColumns, RefusesADeclarationThatDisagreesWithItselfNamingTheColumn) {
  struct Case {
    const char* what;
    std::function<Columns()> declare;
    const char* named;
  };
  const Case cases[] = {
      {"a column at another's place", [] { return Columns(std::tuple{Number(), Ra(), D(kD), Remark()}, kFile); },
       "\"Ra(kN)\""},
      {"a column left out", [] { return Columns(std::tuple{Number(), D(), Remark()}); }, "\"备注\""},
      {"a heading narrower than its field",
       [] { return Columns(std::tuple{Number(), D(kD, " d(mm)"), Ra(), Remark()}, kFile); }, "\"d(mm)\""},
      {"a file column left out of the file's order",
       [] { return Columns(std::tuple{Number(), D(), Ra(), Remark()}, FileOrder{kNumber, kRa}); }, "\"d(mm)\""},
      {"a file column twice in the file's order",
       [] { return Columns(std::tuple{Number(), D(), Ra(), Remark()}, FileOrder{kNumber, kRa, kD, kRa}); },
       "\"Ra(kN)\""},
      {"a column without a file cell in the file's order",
       [] { return Columns(std::tuple{Number(), D(), Ra(), Remark()}, FileOrder{kNumber, kRa, kD, kRemark}); },
       "\"备注\""},
      {"an undeclared column in the file's order",
       [] { return Columns(std::tuple{Number(), D(), Ra(), Remark()}, FileOrder{kNumber, kRa, kD, 7}); }, "column 7"},
  };
  for (const Case& c : cases) {
    try {
      // Construction and `describe` both sit inside the `try`, so a refusal raised at either step
      // counts.
      const Columns columns = c.declare();
      vk::OptimisationDescription d;
      columns.describe(d);
      ADD_FAILURE() << c.what << " is taken";
    } catch (const std::logic_error& e) {
      // The message names the column by its quoted header, or by "column 7" for an id that no
      // column declares.
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace

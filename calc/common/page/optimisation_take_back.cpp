// Take-back: a double-clicked result row put back into the input page, and
// the helpers a calculator takes its cells back with.
#include "calc/common/page/optimisation.h"

#include <algorithm>
#include <charconv>

#include "calc/common/numbers/number.h"

namespace vk {

// ---- description helpers ----

long long GradeNumber(std::string_view text) {
  const std::string_view grade = TrimBlanks(text);
  const std::string_view digits = grade.substr(std::min<std::size_t>(1, grade.size()));
  long long value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (grade.empty() || grade.front() != 'C' || digits.empty() || digits.front() < '0' || digits.front() > '9' ||
      read.ec != std::errc() || read.ptr != digits.data() + digits.size())
    ThrowConversionError(text, "不是有效的整数");
  return value;
}

void TakeBackSwitch(CheckBox& box, std::string_view cell) {
  if (cell == "0") box.setChecked(false);
  if (cell == "1") box.setChecked(true);
}

void TakeBackGrade(ComboBox& combo, std::string_view cell) {
  combo.setItemIndex(GradeItem(static_cast<int>(GradeNumber(cell))));
}

void TakeBackItemByWord(ComboBox& combo, std::string_view cell, const std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (cell == words[i]) combo.setItemIndex(static_cast<int>(i));
}

// ---- take-back ----

void OptimisationPage::Grid2_YouhuajieguoCellDblClick(int, int row) { takeBack(Grid2_Youhuajieguo, row); }
void OptimisationPage::Grid3_YouhuasaixuanCellDblClick(int, int row) { takeBack(Grid3_Youhuasaixuan, row); }

void OptimisationPage::takeBack(ResultTable& grid, int row) {
  if (row < 0 || row >= grid.rowCount()) return;
  const std::vector<std::string> cells = grid.row(row);
  d_.calculator->takeBack(cells);
  // The row's inputs are on the page, its results not: whichever inputs the
  // row changed (or not, where they already held its values), the page
  // offers "计算" as after any input change.
  form_.clearResults();
  form_.cbt_YHfanhuiClick();
}

}  // namespace vk

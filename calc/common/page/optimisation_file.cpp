// The result files: the lines of a result table's file, written as they are
// asked for, and the save that writes them.
#include "calc/common/page/optimisation.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>

#include "calc/common/numbers/number.h"
#include "calc/common/numbers/text.h"
#include "calc/common/page/optimisation_internal.h"

namespace vk {

namespace {

void AppendZeroPadded(std::string& out, std::uint64_t n, int width) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
  const int len = static_cast<int>(end - buf);
  if (len < width) out.append(static_cast<std::size_t>(width - len), '0');
  out.append(buf, end);
}

}  // namespace

// ---- saving ----

void OptimisationPage::cbt_YHsaveClick() { form_.cbt_SaveClick(); }

void OptimisationPage::saveResult() {
  const ResultTable* grid = nullptr;
  std::string name, title;
  if (Grid2_Youhuajieguo.visible() && Grid2_Youhuajieguo.rowCount() > 0) {
    grid = &Grid2_Youhuajieguo;
    name = form_.rawResultFileName();
    title = d_.file.rawTitle;
  } else if (Grid3_Youhuasaixuan.visible() && Grid3_Youhuasaixuan.rowCount() > 0) {
    grid = &Grid3_Youhuasaixuan;
    name = form_.screenedResultFileName();
    title = d_.file.screenedTitle;
  } else {
    return;
  }
  // A large file takes a while: the status label shows how far the writing
  // has come, at most ten times a second, and its own text again at the end.
  const std::string shownBefore = form_.lb_YHxingxi.text();
  const Color colourBefore = form_.lb_YHxingxi.fontColor();
  bool progressShown = false;
  LineSource lines = fileLines(*grid, title);
  const double rows = static_cast<double>(grid->rowCount());
  std::uint64_t written = 0;
  using SteadyClock = std::chrono::steady_clock;
  auto lastShown = SteadyClock::now();
  LineSource withProgress = [&](std::string& line) {
    if (!lines(line)) return false;
    if ((++written & 4095) == 0 && SteadyClock::now() - lastShown >= std::chrono::milliseconds(100)) {
      setStatus(ProgressText("存盘完成", static_cast<double>(written), rows), colors::Default);
      form_.progress();
      progressShown = true;
      lastShown = SteadyClock::now();
    }
    return true;
  };
  try {
    platform().documents->write(name, withProgress, true);
  } catch (...) {
    if (progressShown) setStatus(shownBefore, colourBefore);
    throw;
  }
  if (progressShown) setStatus(shownBefore, colourBefore);
  cbt_YHsave.setEnabled(false);
}

// The file's lines in order: the frame's header, one line per grid row made
// only when it is written, the footer, the time line and the run's appendix.
// A row's cells are read in one pass and its fields padded straight into the
// line, which keeps its room from row to row.
LineSource OptimisationPage::fileLines(const ResultTable& grid, const std::string& title) const {
  const ResultFileLayout& f = d_.file;
  const sheet::TableFrame frame{f.tableWidth, title, f.headerLines, f.codeNote, f.titleLead};
  struct State {
    std::vector<std::string> head, tail;
    std::size_t headAt = 0, tailAt = 0;
    int row = 0;
    int width = 1;
    bool tailMade = false;
    std::string number;
    FileField::RowCells cells;
    bool pileNumbers = false;  // whether a field takes the grid's pile number cell
    // Per field: its last text beyond ASCII and that text's display width.
    // A column's words repeat from row to row and are decoded only once;
    // they are the same bytes of the table each time.
    struct Wide {
      std::string text;
      const char* at = nullptr;
      int width = -1;
    };
    std::vector<Wide> wide;
  };
  auto st = std::make_shared<State>();
  st->head = frame.header();
  st->width = DigitCount(static_cast<std::uint64_t>(grid.rowCount()));
  st->wide.resize(f.fields.size());
  st->pileNumbers = std::any_of(f.fields.begin(), f.fields.end(), [&grid](const FileField& field) {
    return field.source == FileField::Source::Column && field.column == grid.pileNumberColumn();
  });
  return [this, &grid, frame, st](std::string& line) {
    State& s = *st;
    if (s.headAt < s.head.size()) {
      line = std::move(s.head[s.headAt++]);
      return true;
    }
    if (s.row < grid.rowCount()) {
      const int r = s.row++;
      grid.cellViews(r, s.cells, s.pileNumbers);
      sheet::FieldLine out(line, 1);
      for (std::size_t i = 0; i < d_.file.fields.size(); ++i) {
        const FileField& field = d_.file.fields[i];
        std::string_view text;
        switch (field.source) {
          case FileField::Source::PileNumber:
            s.number.assign("ZH-");
            AppendZeroPadded(s.number, static_cast<std::uint64_t>(r) + 1, s.width);
            text = s.number;
            break;
          case FileField::Source::Fixed:
            text = field.text;
            break;
          case FileField::Source::Column:
            text = CellOf(s.cells, field.column);
            break;
          case FileField::Source::Custom:
            field.custom(out, s.cells);
            continue;
        }
        int shown = static_cast<int>(text.size());
        if (BeyondAscii(text)) {
          State::Wide& w = s.wide[i];
          if (w.width < 0 || !((text.data() == w.at && text.size() == w.text.size()) || text == w.text)) {
            w.text.assign(text);
            w.width = DisplayWidth(text);
          }
          w.at = text.data();
          shown = w.width;
        }
        out.field(text, shown, field.width, field.align, field.gap);
      }
      out.finish();
      return true;
    }
    if (!s.tailMade) {
      s.tailMade = true;
      s.tail = frame.footer();
      s.tail.push_back("计算时间：" + FormatTimeText(platform().clock->now()));
      if (appendixError_) std::rethrow_exception(appendixError_);
      if (appendixLines_) {
        s.tail.emplace_back();
        s.tail.insert(s.tail.end(), appendixLines_->begin(), appendixLines_->end());
      }
    }
    if (s.tailAt < s.tail.size()) {
      line = std::move(s.tail[s.tailAt++]);
      return true;
    }
    return false;
  };
}

}  // namespace vk

#pragma once
// The fixed texts of the main window's reference pages and of the launch and
// method buttons. Texts with several lines separate them by a lone carriage
// return ("\r"); use displayText() (app/shell_style.h) to show them.

namespace vk::texts {

struct GridColumn {
  const char* name;  // object name of the column
  const char* header;
  int width;
};

// A legend button of the usage notes and the help text it shows.
struct HelpButton {
  const char* button;  // object name
  const char* helpText;
};

// A button that opens a window through the launcher.
struct LaunchButton {
  const char* button;       // object name
  const char* caption;      // "\r" between the lines in the main window, "\r\n" in the choosers
  const char* windowClass;  // key in the launcher's registry
};

// Program overview sub-page.
extern const char* const kOverviewTerm;
extern const char* const kOverviewFunction;
extern const char* const kOverviewOperation;
extern const char* const kOverviewStatement;
extern const char* const kOverviewWarning;

// Technical conditions sub-page: applicability matrix and its legends.
inline constexpr int kMatrixRowCount = 26;
inline constexpr int kMatrixColumnCount = 13;
extern const GridColumn kMatrixColumns[kMatrixColumnCount];
extern const char* const kMatrix[kMatrixRowCount][kMatrixColumnCount];
extern const char* const kCodeLegend;
extern const char* const kMarkLegend;

// Usage notes sub-page.
extern const char* const kCalculationFlow;
extern const char* const kSpecialNotes;
inline constexpr int kHelpButtonCount = 10;
// In their order on the page; the first one is highlighted at start.
extern const HelpButton kHelpButtons[kHelpButtonCount];

// Version history sub-page.
inline constexpr int kHistoryRowCount = 14;
inline constexpr int kHistoryColumnCount = 3;
extern const GridColumn kHistoryColumns[kHistoryColumnCount];
extern const char* const kHistory[kHistoryRowCount][kHistoryColumnCount];

// Launch buttons of the Industry standards page (six) and the Local
// standards page (five), top to bottom.
inline constexpr int kLaunchButtonCount = 11;
extern const LaunchButton kLaunchButtons[kLaunchButtonCount];

}  // namespace vk::texts

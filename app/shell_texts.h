#pragma once
// The fixed texts of the main window's reference pages and of the launch and
// method buttons. Texts with several lines separate them by a lone carriage
// return ("\r"); use displayText() (app/shell_style.h) to show them.
#include <iterator>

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

// Launch buttons of the Industry standards page, then of the Local standards
// page, each page's top to bottom.
inline constexpr LaunchButton kLaunchButtons[] = {
    {"bt_HY_GBZJ", "《建筑桩基技术规范》\r (JGJ 94-2008)", "TZKW_FRM_GBZJ0"},
    {"bt_HY_GBJC", "《建筑地基基础设计规范》\r   (GB 50007-2011)", "TZKW_FRM_GBJC1"},
    {"bt_HY_GBKC", "《高层建筑岩土工程勘察标准》\r  (JGJ/T 72-2017)", "TZKW_FRM_GBKC1"},
    {"bt_HY_GQJC", "《公路桥涵地基与基础设计规范》\r  (JTG 3363-2019)", "TZKW_FRM_GQJC1"},
    {"bt_HY_TQJC", "《铁路桥涵地基和基础设计规范》\r  (TB 10093-2017)", "TZKW_FRM_TQJC1"},
    {"bt_HY_GKZJ", "《港口工程桩基规范》\r  (JTS 167-4-2012)", "TZKW_FRM_GKZJ1"},
    {"bt_DB_CQZJ", "《(重庆)建筑桩基础设计与施工验收规范》\r (DBJ 50-200-2014)", "TZKW_FRM_CQZJ0"},
    {"bt_DB_CQJC", "《(重庆)建筑地基基础设计规范》\r (DBJ 50-047-2016)", "TZKW_FRM_CQJC1"},
    {"bt_DB_GZZJ", "《贵州省建筑桩基设计与施工技术规程》\r (DBJ 52/T088-2018)", "TZKW_FRM_GZZJ0"},
    {"bt_DB_GZJC", "《贵州建筑地基基础设计规范》\r (DBJ 52/T045-2018)", "TZKW_FRM_GZJC1"},
    {"bt_DB_GDJC", "《(广东)建筑地基基础设计规范》\r (DBJ 15-31-2016)", "TZKW_FRM_GDJC1"},
};
inline constexpr int kLaunchButtonCount = static_cast<int>(std::size(kLaunchButtons));

}  // namespace vk::texts

/*
 * Holds the Chinese texts and tables of the reference pages, defined to the sizes the header
 * declares. Multi-line texts join their lines with "\r" and go through displayText() before
 * drawing. Each table is indexed [row][column], and its columns match the GridColumn array of the
 * same page entry for entry, so a column added to one needs its counterpart and the count constant
 * changed too.
 */
#include "app/shell_texts.h"

// Every text here is shown exactly as written; keep blanks and punctuation.
// A lone "\r" separates the lines of a text.

namespace vk::texts {

// ---- Instructions page: program overview ----
const char* const kOverviewTerm =
    "嵌岩桩（rock-socketed pile）：端部嵌入\r"
    "岩石中风化层、微风化层中的桩。";
// The breaks fall where the page's line width ends, often mid-phrase, not at sentence ends;
// rewording a text means breaking its lines again by hand.
const char* const kOverviewFunction =
    "依据相关规范、规程、标准对嵌岩桩单桩竖\r"
    "向承载力、桩身承载力、正（负）摩阻力、\r"
    "抗拔力、嵌岩深度、工程量等进行计算，提\r"
    "供简单的比选优化结果。";
// The blanks in "电 脑 版" make it as wide as "手机 APP" in a face whose Latin letters are half a
// character wide: 3 characters plus 2 blanks equal 2 characters plus 4 half-width signs, so the
// colons line up.
const char* const kOverviewOperation =
    "电 脑 版：鼠标滚动切换页面；\r"
    "手机 APP：左右滑动切换页面。";
// Every line but the last holds the same number of characters, so the block forms an even
// rectangle on the page.
const char* const kOverviewStatement =
    "本程序严格按照规范、规程、标准有关规定\r"
    "进行编制，但并不代表完全符合要求，错误\r"
    "和疏漏难免，欢迎批评指正。基于免费软件\r"
    "原则，对使用本程序产生的后果不承担任何\r"
    "责任，计算结果请校核后谨慎使用。";
const char* const kOverviewWarning =
    "作为工具提供，部分模块附带研究功能，对\r"
    "规范、规程、标准的规定进行了拓展延伸，\r"
    "参数输入时给予提示，计算结果以醒目的颜\r"
    "色显示，计算书以“超规”明示，所得结果\r"
    "仅供研究，不可用于实际工程。";

// ---- Instructions page: technical conditions ----
const char* const kCodeLegend =
    "A-建筑桩规 E-铁路地规 I-贵州桩规\r"
    "B-建筑地规 F-港口桩规 J-贵州地规\r"
    "C-建高勘标 G-重庆桩规 K-广东地规\r"
    "D-公路地规 H-重庆地规";
// The four marks are the ones the matrix cells use through Y, N, X and S below; a cell with only
// blanks carries no mark.
const char* const kMarkLegend =
    "√-规范支持，程序支持\r"
    "×-规范支持，程序不支持(单列)\r"
    "▲-规范不支持，程序支持(超规)\r"
    "★-优化设计(筛选)";

// Thirteen columns in kMatrix order: the two category columns at width 50, then one column of
// width 20 for each code letter of kCodeLegend, A to K.
const GridColumn kMatrixColumns[kMatrixColumnCount] = {
    {"grd_00_zongleilu", "总类目", 50},        {"grd_01_fengleilu", "分类目", 50},
    {"grd_02_jianzhuzhuanggui", "A", 20},     {"grd_03_jianzhudigui", "B", 20},
    {"grd_04_gaokanbiao", "C", 20},           {"grd_05_jiaotonglugui", "D", 20},
    {"grd_06_jiaotongtiegui", "E", 20},       {"grd_07_jiaotonggangkou", "F", 20},
    {"grd_08_yuzhuanggui", "G", 20},          {"grd_09_yudigui", "H", 20},
    {"grd_10_qianzhuanggui", " I", 20},       {"grd_11_qiandigui", "J", 20},
    {"grd_12_yuedigui", "K", 20},
};

namespace {
// Marks of the code columns. An open cell holds one blank, a few hold two;
// both are kept as they are so the grid shows the cells as designed.
constexpr const char* Y = "√";
constexpr const char* N = "×";
constexpr const char* X = "▲";
constexpr const char* S = "★";
// B and BB both show an empty cell; the grid keeps whichever the matrix holds.
constexpr const char* B = " ";
constexpr const char* BB = "  ";
// A category that continues from the row above.
constexpr const char* Cont = "      ";
}  // namespace

// Each row is a category (Cont when the row continues the category above), a subcategory, then
// eleven marks for codes A to K in kMatrixColumns order; for example the ellipse row has X in
// column A. Aggregate initialisation fills rows or cells left out with null pointers, so rows must
// be kept at kMatrixRowCount and cells at kMatrixColumnCount.
const char* const kMatrix[kMatrixRowCount][kMatrixColumnCount] = {
    {"桩截面", "圆  桩",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "椭圆桩",  X,  Y,  Y,  Y,  Y,  B,  Y,  Y,  Y,  B,  Y},
    {Cont, "矩形桩",  X,  Y,  Y,  Y,  Y,  B,  Y,  Y,  Y,  B,  Y},
    {"岩  体", "完  整",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "较完整",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "较破碎",  B,  X,  Y,  Y,  Y,  Y,  B,  B,  Y,  B,  Y},
    {Cont, "破  碎",  B,  B,  Y,  Y,  Y,  Y,  B,  B,  B,  B,  Y},
    {Cont, "极破碎",  B,  B,  Y,  Y,  Y,  Y,  B,  B,  B,  B,  Y},
    {"岩  层", "单  层",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "多  层",  X,  B,  Y,  Y,  B,  B,  B,  B,  Y,  B,  Y},
    {"岩  石", "微风化",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "中风化",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {"硬  度", "坚硬岩",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "较硬岩",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "较软岩",  Y,  X,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "软  岩",  Y,  X,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "极软岩",  Y,  X,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {"强  度", "单轴压",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "阻力值", BB,  Y,  Y,  B,  B,  B,  Y,  Y,  Y,  B,  Y},
    {"算  法", "综合法",  Y,  B,  B,  B,  B,  B,  Y,  Y,  Y,  Y,  B},
    {Cont, "分解法",  X,  Y,  Y,  Y,  Y,  Y,  B,  B,  Y,  B,  Y},
    {"系  数", "插  值",  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y,  Y},
    {Cont, "指  定",  X,  X,  X,  X,  B,  B,  B,  B,  X,  B,  X},
    {"覆盖层", "摩阻力",  Y,  B,  N,  Y,  B,  N,  Y,  N,  N,  N,  N},
    {"研  究", "拓  展",  X,  B,  B,  B,  B,  B,  B,  B,  X,  B,  B},
    {Cont, "优  化",  S,  S,  S,  S,  S,  S,  S, BB,  S, BB,  S},
};

// ---- Instructions page: usage notes ----
const char* const kCalculationFlow =
    "1.普通计算：输入参数 → 程序计算 → 查看/保 \r"
    "            存结果。\r"
    "2.优化设计：定义优化参数 → 自动循环计算 → \r"
    "            查看/筛选/保存优化结果。";
// Continuation lines start with two blanks so they sit under the text after the "1." number.
const char* const kSpecialNotes =
    "1.为避免误操作，部分选项、命令按钮会根据参数\r"
    "  变化锁定或隐藏，当参数发生改变即解除限制。\r"
    "2.优化设计仅适用于持力层为单层岩石。";

// Ten entries in the header's page order, matched to buttons by object name. Lines that continue a
// labelled item start with 12 blanks: "1." takes 2 half widths and "普通计算：" 5 full ones, 10 half
// widths, so the text lines up under the label's end; unlabelled items indent 2 blanks to clear
// the number.
const HelpButton kHelpButtons[kHelpButtonCount] = {
    {"cbt_JS_TXT",
     "1.普通计算：主界面参数输入完成后点击计算，生\r"
     "            成文本(表格)结果，状态栏显示相关\r"
     "            信息，严重错误必须修正后才能继续\r"
     "            执行，相关参数改变后可持续计算。\r"
     "2.优化设计：优化参数设定后点击按钮自动循环计\r"
     "            算，所有结果表格展示，严重错误运\r"
     "            行中断可返回主界面查看错误信息及\r"
     "            循环中断位置。"},
    {"cbt_JG_TXT",
     "1.显示计算结果页面。\r"
     "2.点击计算按钮运行正常结束时显示“结果”按钮，\r"
     "  计算参数发生变化显示“计算”按钮，两者交替\r"
     "  切换。"},
    {"cbt_BC_TXT",
     "1.普通计算：保存当前页显示的文本/表格结果，\r"
     "            嵌岩桩计算书(依据规范编号)_文本/\r"
     "            表格.txt。\r"
     "2.优化设计：保存当前优化计算原始/筛选结果，\r"
     "            嵌岩桩优化计算原始/筛选结果(依据\r"
     "            规范编号)_表格.txt。\r"
     "3.存盘位置：Windows 版文件存入当前用户文档。\r"
     "            Android 版存入扩展空间，首次使用\r"
     "            存盘功能需获得存储权限。"},
    {"cbt_SX_TXT",
     "1.仅用于优化设计数据筛选。\r"
     "2.对满足优化选项的计算原始结果按给出的筛选条\r"
     "  件进行筛选，可多次更改筛选区间筛选符合要求\r"
     "  的结果。\r"
     "3.筛选前后都可以排序，为效率计，建议数据量较\r"
     "  大时待筛选后再排序。"},
    {"cbt_ZK_TXT",
     "1.在展开/折叠间切换，表格数据全部/部分显示。\r"
     "2.主界面表格折叠仅显示需要输入数据栏，展开为\r"
     "  所有栏均显示，可详细查看过程计算结果。\r"
     "3.优化设计界面表格折叠仅显示承载力计算主要结\r"
     "  果，展开为所有栏均显示，可详细查看所有输出\r"
     "  内容。"},
    {"cbt_JD_TXT",
     "1.调整计算结果数据精度。\r"
     "2.原则：两位小数、一位小数、个位取整均按四舍\r"
     "  五入处理；十位取整、百位取整均按直接截断尾\r"
     "  数取整处理。\r"
     "3.请注意，调整精度是直接对原始最终数据处理，\r"
     "  十位取整、百位取整一般会出现输出结果总数与\r"
     "  分项之和不等的情况，这是因为程序并未按截取\r"
     "  尾数取整后的分项数据相加获取总数。"},
    {"cbt_YH_TXT",
     "1.进入优化页面。\r"
     "2.优化参数表中未涉及的选项(如精度、特殊指标)\r"
     "  可在主界面先设置妥当，优化计算时程序自动循\r"
     "  环向主界面提供参数，中途人工无法干预。\r"
     "3.双击优化计算结果可提取数据至主界面，再计算\r"
     "  生成详细计算书。"},
    {"cbt_PG_TXT",
     "1.在1/2间切换。\r"
     "2.1-文本结果，2-表格。\r"
     "3.移动滑块可调节字体显示大小。"},
    {"cbt_SC_TXT",
     "1.主程序界面退出程序。\r"
     "2.计算结果界面为Undo功能，删除文本框内最末基\r"
     "  桩计算的文本(表格)结果，可用于多次试算挑选\r"
     "  最优结果输出。"},
    {"cbt_BQ_TXT",
     "1.显示版权信息。\r"
     "2.获取联系方式。\r"
     "3.软件手动更新。"},
};

// ---- Instructions page: version history ----

const GridColumn kHistoryColumns[kHistoryColumnCount] = {
    {"grdgj_00_xuhao", "序号", 40},
    {"grdgj_01_riqi", "节点", 50},
    {"grdgj_02_gengxingneirong", "内容", 246},
};

// A row with an empty number and date continues the entry above; the 14 rows must match
// kHistoryRowCount.
const char* const kHistory[kHistoryRowCount][kHistoryColumnCount] = {
    {"1", "2021-01", "初始版本，支持建筑桩规、重庆桩规、贵州桩规"},
    {"2", "2021-03", "新增支持重庆地规、贵州地规、广东地规"},
    {"3", "2021-05", "新增支持建筑地规、建高勘标"},
    {"", "", "建筑桩规增加侧阻端阻分解算法和研究模块"},
    {"", "", "贵州桩规增加多层基岩模块和研究模块"},
    {"4", "2021-08", "新增支持公路地规、铁路地规、港口桩规"},
    {"5", "2022-01", "TWB2022 V1.0成型，程序上网，提供升级接口"},
    {"", "", "全面支持优化设计"},
    {"6", "2022-06", "建筑桩规、重庆桩规增加考虑桩侧土体摩阻力"},
    {"", "", "模块"},
    {"", "", "版本号 V1.1"},
    {"7", "2022-12", "重庆桩规增加结构重要性系数输出"},
    {"", "", "更新网站"},
    {"", "", "版本号 V1.2"},
};

}  // namespace vk::texts

/*
 * Sets up the shared window behaviour of every calculator: the constructor fixes the opening state
 * and wires each control's callback to a handler of its own, and the handlers switch between the
 * input, result and optimisation pages. Each calculation appends one pile to two memos through
 * appendLines: the text sheet (meo_jisuanjieguo_Doc) and the table sheet (meo_jisuanjieguo_Xls),
 * each ending in a shared time line. saveState holds one bit per unsaved sheet (1 text, 2 table):
 * appendLines sets both, and saving clears the bit of the sheet on show. Saving first asks the
 * platform for storage permission, then SaveResultFiles writes the sheet or hands over to the
 * attached ResultSaver.
 */
#include "calc/common/window/calculator_form.h"

#include <cmath>

#include "calc/common/numbers/number.h"
#include "calc/common/rules/checks.h"
#include "calc/common/rules/socket_rules.h"

namespace vk {

CalculatorForm::CalculatorForm(CalculatorConfig config) : Form(config.className), config_(std::move(config)) {
  // The window as it opens: input page, "计算" offered, no message over the logo.
  JieGuo_DocLayer.hide();
  YouHuaFormLayer.hide();
  cbt_View.hide();
  lb_shuoming.hide();
  popbox_jingdu.hide();
  meo_jisuanjieguo_Xls.hide();
  cbt_sanchu.setEnabled(false);
  // The optimisation button exists only for codes whose config asks for it.
  cbt_YouHua.setVisible(config_.hasOptimisation);
  tcb_meoFontSize.setValue(config_.sheetFontSize);
  meo_jisuanjieguo_Doc.setFontSize(config_.sheetFontSize);
  meo_jisuanjieguo_Xls.setFontSize(config_.sheetFontSize);
  cbt_JingDu.setHint("调整精度");
  cbt_YouHua.setHint("筛选优化");
  cbt_CopyRight.setHint("版权信息");
  cbt_PageBook.setHint("切换计算书");
  cbt_sanchu.setHint("删除最末数据");
  tcb_meoFontSize.setHint("调整字体大小");

  cbt_compute.onClick = [this] { cbt_computeClick(); };
  cbt_View.onClick = [this] { cbt_ViewClick(); };
  cbt_JingDu.onClick = [this] { cbt_JingDuClick(); };
  popbox_jingdu.onChange = [this] { popbox_jingduChange(); };
  cbt_YouHua.onClick = [this] { cbt_YouHuaClick(); };
  cbt_tuichu.onClick = [this] { cbt_tuichuClick(); };
  cbt_CopyRight.onClick = [this] { cbt_CopyRightClick(); };
  cbt_PageBook.onClick = [this] { cbt_PageBookClick(); };
  cbt_sanchu.onClick = [this] { cbt_sanchuClick(); };
  cbt_Exit.onClick = [this] { cbt_ExitClick(); };
  cbt_Save.onClick = [this] { cbt_SaveClick(); };
  tcb_meoFontSize.onChange = [this] { tcb_meoFontSizeChange(); };
  cbt_YHfanhui.onClick = [this] { cbt_YHfanhuiClick(); };
}

void CalculatorForm::cbt_JingDuClick() { popbox_jingdu.setVisible(!popbox_jingdu.visible()); }

void CalculatorForm::popbox_jingduChange() {
  // A choice made while the popup is hidden changes nothing until the next compute.
  if (popbox_jingdu.visible()) cbt_computeClick();
}

void CalculatorForm::cbt_ViewClick() {
  MainFormLayer.hide();
  JieGuo_DocLayer.show();
  // Nudging the sizes makes the memos lay their text out afresh.
  for (Memo* m : {&meo_jisuanjieguo_Xls, &meo_jisuanjieguo_Doc}) {
    const double size = m->fontSize();
    m->setFontSize(size + 2);
    m->setFontSize(size);
  }
}

void CalculatorForm::cbt_ExitClick() {
  MainFormLayer.show();
  JieGuo_DocLayer.hide();
}

// Button text "1" means the text sheet is on show; pressing shows the table sheet and relabels it
// "2". "保存" is enabled only if that sheet's bit is set in saveState, for example bit 2 for states
// 2 and 3. Any other text leaves the page as it is.
void CalculatorForm::cbt_PageBookClick() {
  if (cbt_PageBook.text() == "1") {
    meo_jisuanjieguo_Doc.hide();
    meo_jisuanjieguo_Xls.show();
    if (saveState == 2 || saveState == 3) cbt_Save.setEnabled(true);
    if (saveState == 0 || saveState == 1) cbt_Save.setEnabled(false);
    cbt_PageBook.setText("2");
  } else if (cbt_PageBook.text() == "2") {
    meo_jisuanjieguo_Doc.show();
    meo_jisuanjieguo_Xls.hide();
    if (saveState == 1 || saveState == 3) cbt_Save.setEnabled(true);
    if (saveState == 0 || saveState == 2) cbt_Save.setEnabled(false);
    cbt_PageBook.setText("1");
  }
}

void CalculatorForm::tcb_meoFontSizeChange() {
  meo_jisuanjieguo_Xls.setFontSize(tcb_meoFontSize.value());
  meo_jisuanjieguo_Doc.setFontSize(tcb_meoFontSize.value());
}

void CalculatorForm::cbt_sanchuClick() {
  Memo& xls = meo_jisuanjieguo_Xls;
  Memo& doc = meo_jisuanjieguo_Doc;
  // Only a later pile is taken back line by line; the first one goes with the whole of both sheets
  // in the branch below.
  if (pileCounter > 1) {
    --pileCounter;
    // The last row sits just above the footer and its time line.
    xls.deleteLine(xls.count() - static_cast<int>(config_.tableFooter.size()) - 2);
    xls.goToTextEnd();
    xls.goToTextBegin();
    // The doc's last line is its time line, so count - 2 is the closing rule of the last block;
    // the loop then keeps that time line at the end. The loop also stops once fewer than two lines
    // remain.
    doc.deleteLine(doc.count() - 2);
    // Remove the rest of the block, up to the closing rule of the one before.
    while (doc.count() >= 2 && doc.line(doc.count() - 2) != config_.blockRule) {
      doc.deleteLine(doc.count() - 2);
      doc.goToTextEnd();
      doc.goToTextBegin();
    }
  } else {
    pileCounter = 0;
    for (Memo* m : {&xls, &doc}) {
      m->goToTextEnd();
      m->goToTextBegin();
      m->clear();
    }
    saveState = 0;
    cbt_Save.setEnabled(false);
    cbt_sanchu.setEnabled(false);
  }
}

void CalculatorForm::cbt_SaveClick() {
  std::vector<std::string> request{FPermissionWriteExternalStorage};
  platform().permissions->request(
      request,
      [this](const std::vector<std::string>& p, const std::vector<PermissionStatus>& a) { SaveResultFiles(p, a); },
      [this](const std::vector<std::string>& p, std::function<void()> post) { DisplayRationale(p, std::move(post)); });
}

// Only the write-storage permission adds words, so for any other list the message shown is empty.
// The rationale continuation runs once the message is dismissed, and only if one was given.
void CalculatorForm::DisplayRationale(const std::vector<std::string>& permissions,
                                      std::function<void()> postRationale) {
  std::string text;
  for (const auto& p : permissions)
    if (p == FPermissionWriteExternalStorage) text += "需要存贮权限，否则计算结果不能存盘";
  platform().dialogs->showMessage(text, [post = std::move(postRationale)] {
    if (post) post();
  });
}

void CalculatorForm::SaveResultFiles(const std::vector<std::string>&, const std::vector<PermissionStatus>& answers) {
  // Anything but exactly one answer, granted, refuses the save.
  if (answers.size() != 1 || answers[0] != PermissionStatus::Granted) {
    platform().dialogs->showMessage("无权存盘");
    return;
  }
  if (!optimising_) {
    if (cbt_PageBook.text() == "1") {
      platform().documents->writeLines(textSheetFileName(), meo_jisuanjieguo_Doc.lines(), false);
      // Clears the text sheet's bit: 3 becomes 2, which leaves the table sheet still to save.
      saveState -= 1;
      cbt_Save.setEnabled(false);
    } else if (cbt_PageBook.text() == "2") {
      platform().documents->writeLines(tableSheetFileName(), meo_jisuanjieguo_Xls.lines(), false);
      saveState -= 2;
      cbt_Save.setEnabled(false);
    }
  } else if (resultSaver_) {
    resultSaver_->saveResult();
  }
}

std::string CalculatorForm::textSheetFileName() const {
  return "嵌岩桩计算书(依据" + FileTag(config_.code) + ")_文本.txt";
}
std::string CalculatorForm::tableSheetFileName() const {
  return "嵌岩桩计算书(依据" + FileTag(config_.code) + ")_表格.txt";
}
std::string CalculatorForm::rawResultFileName() const {
  return "嵌岩桩优化计算原始结果(依据" + FileTag(config_.code) + ")_表格.txt";
}
std::string CalculatorForm::screenedResultFileName() const {
  return "嵌岩桩优化计算筛选结果(依据" + FileTag(config_.code) + ")_表格.txt";
}

void CalculatorForm::cbt_CopyRightClick() {
  if (platform().shell) platform().shell->showCalculatorAbout();
}

void CalculatorForm::cbt_YouHuaClick() {
  MainFormLayer.hide();
  YouHuaFormLayer.show();
  // appendPile tests this flag, so while it is set a calculation adds nothing to the sheets.
  optimising_ = true;
}

void CalculatorForm::cbt_YHfanhuiClick() {
  MainFormLayer.show();
  YouHuaFormLayer.hide();
  optimising_ = false;
}

void CalculatorForm::cbt_tuichuClick() { close(); }

void CalculatorForm::resetOutputs(std::initializer_list<Edit*> cleared) {
  for (Edit* e : cleared) e->clear();
  cbt_compute.setEnabled(true);
  cbt_compute.show();
  cbt_View.hide();
}

void CalculatorForm::showAsResults(std::initializer_list<Edit*> fields, Color color) {
  keepAsResults(fields);
  for (Edit* e : fields) e->setFontColor(color);
}

// Duplicates are not checked: a field listed twice is kept twice and is cleared twice by
// clearResults.
void CalculatorForm::keepAsResults(std::initializer_list<Edit*> fields) {
  for (Edit* e : fields) {
    e->setReadOnly(true);
    resultFields_.push_back(e);
  }
}

void CalculatorForm::clearResults() {
  for (Edit* e : resultFields_) e->clear();
  // The empty list clears no more fields; it only brings back "计算" and hides "结果".
  resetOutputs({});
}

void CalculatorForm::checkInput(Edit& input, bool (*ok)(double), const char* message) {
  double v = 0;
  // A text that does not parse fails the same way as a value that `ok` rejects.
  if (TryStrToFloat(input.text(), v) && ok(v)) {
    // Clears the whole status line, including a message that another field's check left there.
    status.clearText();
    input.setFontColor(colors::Black);
  } else {
    status.error(message);
    input.setFontColor(colors::Red);
  }
}

void CalculatorForm::fail(Control& offending, const std::string& message) {
  offending.setFontColor(colors::Red);
  fail(message);
}

void CalculatorForm::fail(const std::string& message) {
  status.error(message);
  if (config_.hasOptimisation) {
    lb_YHxingxi.setFontColor(colors::Red);
    lb_YHxingxi.setText(kRunAborted);
  }
  // Reached after the status and optimisation label are written, so both show the reason before
  // the run stops.
  Abort();
}

SocketDepth CalculatorForm::checkSocketDepth(Findings& f, const Edit& field, double base, char letter) const {
  // The parse is given the base length and letter, so a text such as "1.5d" can count as a
  // multiple of the base.
  const SocketDepth depth = ParseSocketDepth(field.text(), base, letter);
  if (!depth.acceptable()) f.refuse(field, "嵌岩深度数据有错");
  f.passed(field);
  return depth;
}

IntegrityReading CalculatorForm::readIntegrity(Findings& f, const Edit& field, std::string_view outOfRangePrefix) const {
  const IntegrityReading r = ReadIntegrity(field.text());
  if (!r.ok()) f.refuse(field, IntegrityFailureMessage(r, outOfRangePrefix));
  return r;
}

void CalculatorForm::appendLines(const PileLines& pile) {
  Memo& xls = meo_jisuanjieguo_Xls;
  Memo& doc = meo_jisuanjieguo_Doc;
  ++pileCounter;
  // Built once, so both sheets end with the same time text.
  const std::string timeLine = "计算时间：" + FormatTimeText(platform().clock->now());
  if (pileCounter == 1) {
    xls.add(config_.tableHeader);
  } else {
    // From the second pile on, the table's footer and time line are removed before the new row
    // goes in. Example: with a 2-line footer the last 3 lines go, then row, footer and time line
    // are added again.
    for (size_t i = 0; i < config_.tableFooter.size() + 1; ++i) xls.deleteLine(xls.count() - 1);
    xls.goToTextBegin();
    // Only the time line is removed from the doc; earlier blocks stay, each ending in its closing
    // rule.
    doc.deleteLine(doc.count() - 1);
    doc.goToTextBegin();
  }
  xls.add(pile.tableRow);
  xls.add(config_.tableFooter);
  xls.add(timeLine);
  doc.add(pile.block);
  doc.add(timeLine);
  afterSheetsWritten();
}

void CalculatorForm::afterSheetsWritten() {
  cbt_View.show();
  cbt_compute.hide();
  if (config_.disableComputeAfterCalculation) cbt_compute.setEnabled(false);
  // Both sheets now hold unsaved lines.
  saveState = 3;
  cbt_Save.setEnabled(true);
  cbt_sanchu.setEnabled(true);
}

std::string CalculatorForm::byPrecision(double value, int precision) const {
  // The popup's item index picks the rounding, and `precision` gives the significant digits.
  return FormatByPrecision(value, precisionItem(), precision);
}

void CalculatorForm::show(const Findings& f) {
  f.forEachEffect([&](const Findings::Effect& e) {
    switch (e.kind) {
      case Findings::Kind::Colour:
        e.control->setFontColor(e.color);
        break;
      case Findings::Kind::Enable:
        e.control->setEnabled(e.on);
        break;
      case Findings::Kind::Status:
        status.show(f.textOf(e), e.color);
        break;
      case Findings::Kind::ClearStatus:
        status.clearText();
        break;
      case Findings::Kind::Text:
        // A Text effect's control must be an Edit, since it is cast to one unchecked.
        static_cast<Edit*>(e.control)->setText(std::string(f.textOf(e)));
        break;
    }
  });
  if (f.refused_) {
    // fail does not return, so the message-only fail below runs only when no input is to blame.
    if (f.refusingInput_ != nullptr) fail(*f.refusingInput_, f.refusal_);
    fail(f.refusal_);
  }
  // Reached only when nothing was refused, because a refusal has already ended the call.
  if (f.failure_) std::rethrow_exception(f.failure_);
}

}  // namespace vk

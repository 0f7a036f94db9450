/*
 * Builds a fixed-size about window whose labels get their texts, fonts and colours in the
 * constructor, with the update button wired to open the download address. Four labels act as links
 * through the box's own event filter: entering or moving over one makes it bold, underlined and
 * red, leaving restores it, and a left release inside it opens its address through the shared
 * UrlOpener. The organisation label swaps its name for its address while hovered and comes back as
 * the ASCII-parenthesised line. The main window's subclass hides the privacy label on each show,
 * while the calculators' subclass hides the update button and deletes that label once.
 */
#include "app/about_box.h"

#include <QEnterEvent>
#include <QMouseEvent>

#include "app/pictures.h"
#include "app/popup_guard.h"
#include "app/shell_style.h"
#include "platform/qt_shell.h"
#include "ui_shell_about_box.h"

namespace vk {

namespace {
constexpr int kDefaultPixelSize = 11;
const QString kOrganisation = QStringLiteral("Vendrik 工作室");

// Copies the palette, changes only WindowText (the role QLabel draws its text with) and sets it
// back, so the label's other roles stay as they were.
void setTextColor(QLabel* label, quint32 color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, argb(color));
  label->setPalette(palette);
}

void setBoldUnderline(QLabel* label, bool on) {
  QFont font = label->font();
  font.setBold(on);
  font.setUnderline(on);
  label->setFont(font);
}
}  // namespace

QString AboutBox::organisationLine(bool asciiParentheses) {
  return asciiParentheses ? QStringLiteral("(%1)").arg(kOrganisation) : QStringLiteral("（%1）").arg(kOrganisation);
}

// setupUi must run first: every ui_ member used below exists only after it.
AboutBox::AboutBox(const QString& moduleName, UrlOpener& links) : ui_(new Ui::AboutBox), links_(links) {
  ui_->setupUi(this);
  setFixedFrame(this, QSize(260, 330));
  // Shown over the window that asked for it, which keeps the focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // A face with narrow Latin letters, so the addresses fit their lines.
  setFont(pixelFont(kDefaultPixelSize, false, QStringLiteral("Noto Sans CJK SC")));
  // Derives from the box's font set just above, so each label keeps that face and changes only
  // size and weight; it must therefore follow setFont.
  const auto sized = [this](int pixelSize, bool bold = false) {
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
  };

  ui_->lb_mokuaiming->setFont(sized(18, true));
  setTextColor(ui_->lb_mokuaiming, colors::kBlue);
  ui_->lb_mokuaiming->setText(moduleName);
  ui_->lb_mnhxl->setFont(sized(14));
  ui_->lb_mnhxl->setText(QStringLiteral("(Vendrik 岩土工程计算系列)"));
  ui_->lB_copyright->setText(QStringLiteral("Copyright © 2021-2022 Vendrik"));
  ui_->lb_sheji->setText(QStringLiteral("设计：Vendrik"));
  ui_->lb_zhucheshi1->setFont(sized(10));
  ui_->lb_zhucheshi1->setText(QStringLiteral("注册土木工程师(岩土)"));
  ui_->lb_zhuceshi2->setFont(sized(10));
  ui_->lb_zhuceshi2->setText(QStringLiteral("注册结构工程师"));
  ui_->lb_danwei->setFont(sized(10));
  setTextColor(ui_->lb_danwei, colors::kBlack);
  ui_->lb_danwei->setText(organisationLine(false));
  ui_->lb_wangzhi->setText(QString::fromLatin1(links::kWebSite).remove(QStringLiteral("https://")));
  setTextColor(ui_->lb_wangzhi, colors::kBlue);
  ui_->lb_lianxiUr->setText(QString::fromLatin1(links::kEmail));
  setTextColor(ui_->lb_lianxiUr, colors::kBlue);
  ui_->cbt_update->setFont(sized(10));
  ui_->lb_yingshi->setFont(sized(10));
  setTextColor(ui_->lb_yingshi, colors::kBlue);
  ui_->ImageQQ->setPixmap(contactPicture(QString::fromLatin1(links::kWebSite)));

  // Mouse tracking makes MouseMove arrive without a button held, so the hover highlight follows
  // the pointer.
  for (QLabel* label : {ui_->lb_danwei, ui_->lb_wangzhi, ui_->lb_lianxiUr, ui_->lb_yingshi}) {
    label->setMouseTracking(true);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }
  connect(ui_->cbt_update, &QAbstractButton::clicked, this, &AboutBox::cbt_updateClick);

  centreOnScreen(this);
  PopupGuard::instance().watch(this);
}

AboutBox::~AboutBox() = default;

void AboutBox::paintEvent(QPaintEvent*) {
  paintVerticalGradient(this, {{0.0, argb(0xFFF48D72)}, {0.5186, argb(0xFFFEE9E9)}, {1.0, argb(0xFFFEE9E9)}});
}

void AboutBox::cbt_updateClick() { links_.open(QString::fromLatin1(links::kDownload)); }

void AboutBox::lb_wangzhiClick() { links_.open(QString::fromLatin1(links::kWebSite)); }

void AboutBox::lb_lianxiUrClick() { links_.open(QStringLiteral("mailto:") + QString::fromLatin1(links::kEmail)); }

void AboutBox::lb_danweiClick() { links_.open(QString::fromLatin1(links::kOrganisationSite)); }

void AboutBox::linkMouseMove(QLabel* label) {
  setBoldUnderline(label, true);
  setTextColor(label, colors::kRed);
}

// The resting colour is a parameter because the organisation label rests black while the other
// links rest blue.
void AboutBox::linkMouseLeave(QLabel* label, const QColor& restingColor) {
  setBoldUnderline(label, false);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, restingColor);
  label->setPalette(palette);
}

// While hovered, the organisation label shows its address in place of its name.
void AboutBox::lb_danweiMouseMove() {
  ui_->lb_danwei->setText(QString::fromLatin1(links::kOrganisationSite));
  linkMouseMove(ui_->lb_danwei);
}

void AboutBox::lb_danweiMouseLeave() {
  ui_->lb_danwei->setText(organisationLine(true));
  linkMouseLeave(ui_->lb_danwei, argb(colors::kBlack));
}

// Always returns false, so the labels still receive every event they are sent; Enter and each
// MouseMove reapply the highlight.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  if (!label) return false;
  const bool danwei = label == ui_->lb_danwei;
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      danwei ? lb_danweiMouseMove() : linkMouseMove(label);
      break;
    case QEvent::Leave:
      danwei ? lb_danweiMouseLeave() : linkMouseLeave(label, argb(colors::kBlue));
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A release counts only with the left button and inside the label, so pressing and then
      // dragging off the label opens nothing.
      if (mouse->button() != Qt::LeftButton || !label->rect().contains(mouse->position().toPoint())) break;
      if (label == ui_->lb_wangzhi) lb_wangzhiClick();
      if (label == ui_->lb_lianxiUr) lb_lianxiUrClick();
      if (danwei) lb_danweiClick();
      // The privacy label does nothing.
      break;
    }
    default:
      break;
  }
  return false;
}

TZKW_FRM_CopyRight::TZKW_FRM_CopyRight(UrlOpener& links) : AboutBox(QStringLiteral("Vendrik"), links) {
  setObjectName(QStringLiteral("ZKW_FRM_CopyRight"));
}

// The privacy label is hidden again before every show.
void TZKW_FRM_CopyRight::showBox() {
  ui().lb_yingshi->hide();
  show();
}

TZKW_CZL_FRM_CopyRight::TZKW_CZL_FRM_CopyRight(UrlOpener& links)
    : AboutBox(QStringLiteral("嵌岩桩承载力计算"), links) {
  setObjectName(QStringLiteral("ZKW_CZL_FRM_CopyRight"));
  ui().cbt_update->hide();
  // Deletes the label from its parent and nulls the form's pointer, so ui() holds no dangling
  // address to it.
  delete ui().lb_yingshi;
  ui().lb_yingshi = nullptr;
}

}  // namespace vk

#pragma once
// The two about boxes: the main window's (shown while its About page is
// chosen) and the one box that every calculator's "©" button shows. Both are
// pop-up windows (see PopupGuard): created once, then only hidden and shown.
#include <QWidget>
#include <memory>

namespace Ui {
class AboutBox;
}
class QLabel;

namespace vk {

class UrlOpener;

// The addresses behind the links.
namespace links {
inline constexpr const char* kWebSite = "https://vendrik.example.com";
inline constexpr const char* kEmail = "mail@vendrik.example.com";
inline constexpr const char* kOrganisationSite = "https://vendrik.example.com/studio";
inline constexpr const char* kDownload = "https://vendrik.example.com/download/vendrik-latest.zip";
}  // namespace links

class AboutBox : public QWidget {
  Q_OBJECT
 public:
  ~AboutBox() override;

  // The line of the organisation while the pointer is not over it: the name
  // in full-width parentheses at first, in ASCII ones after the first leave.
  static QString organisationLine(bool asciiParentheses);

 public slots:
  void cbt_updateClick();
  void lb_wangzhiClick();
  void lb_lianxiUrClick();
  void lb_danweiClick();

 protected:
  AboutBox(const QString& moduleName, UrlOpener& links);
  Ui::AboutBox& ui() { return *ui_; }
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Pointer over a link: bold, underlined, red.
  void linkMouseMove(QLabel* label);
  // Pointer gone: plain again, in the link's resting colour.
  void linkMouseLeave(QLabel* label, const QColor& restingColor);
  void lb_danweiMouseMove();
  void lb_danweiMouseLeave();

  std::unique_ptr<Ui::AboutBox> ui_;
  UrlOpener& links_;
};

// The main window's about box, with the update button and the privacy label
// (hidden whenever the box is shown).
class TZKW_FRM_CopyRight : public AboutBox {
  Q_OBJECT
 public:
  explicit TZKW_FRM_CopyRight(UrlOpener& links);
  // Shows the box as the About page does.
  void showBox();
};

// The calculators' about box; it has no update button and no privacy label.
class TZKW_CZL_FRM_CopyRight : public AboutBox {
  Q_OBJECT
 public:
  explicit TZKW_CZL_FRM_CopyRight(UrlOpener& links);
};

}  // namespace vk

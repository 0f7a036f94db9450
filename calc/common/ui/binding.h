#pragma once
// Connects a window's widgets to a form's controls by object name.
//
// A user's committed edit, choice or click goes into the control layer through
// Form::dispatch; after every dispatch the widgets whose controls changed are
// refreshed from them. The controls are the truth; widgets only mirror them.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "calc/common/controls/form.h"

class QTableView;
class QWidget;

namespace vk::ui {

class GridModel;

class FormBinding : public QObject {
  Q_OBJECT
 public:
  // Binds every widget under `root` (root included) whose object name is the
  // name of one of the form's controls. The window owns the binding.
  FormBinding(Form& form, QWidget* root);
  ~FormBinding() override;

  // Runs `handler` as a user event of the form.
  void dispatch(const std::function<void()>& handler);
  // Brings every changed widget up to date.
  void refresh();
  // The widget bound to a control, for window code that adds Qt-only touches.
  QWidget* widget(std::string_view controlName) const;
  GridModel* model(std::string_view gridName) const;
  int boundCount() const { return static_cast<int>(bindings_.size()); }

 signals:
  // The widgets are up to date after a user event of the form.
  void refreshed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    Control* control;
    QPointer<QWidget> widget;
    std::uint64_t seen = 0;
    GridModel* model = nullptr;
    std::vector<int> columnWidths;  // the form's widths last given to a grid view
    std::vector<int> fittedWidths;  // widths last given to pile number columns
    QString styleSheet;             // the widget's own style sheet from its form
  };
  void bind(Control* c, QWidget* w);
  void showProgress();
  void showNow();
  void endBusy();
  void dropInputMadeMeanwhile();
  void apply(Binding& b);
  void fitPileNumbers(Binding& b, QTableView* tv);

  Form& form_;
  std::vector<Binding> bindings_;
  int depth_ = 0;      // dispatches of this binding under way
  bool busy_ = false;  // a handler under way has shown progress
  bool inputDropped_ = false;  // the input made during the last handler is gone
};

}  // namespace vk::ui

#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

#include "session/LoanSession.h"
#include "window/InputGate.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vantrel {

class ReportOutput;
class ReportView;

// The "Compare" tab: on the left the offers compared (the current loan first, which stays,
// then the loan-conditions files the user added), with the buttons that add and remove files;
// on the right the comparison of them all. The files are read anew each time the comparison
// is shown, so a file changed or lost since shows what it holds now or why it cannot be read.
class CompareTab : public QWidget {
    Q_OBJECT

  public:
    // Asks the user for loan-conditions files; an empty list when none were chosen.
    using FileChooser = std::function<QStringList()>;

    CompareTab(LoanSession& session, ReportOutput& output, InputGate& gate, QWidget* menuOwner,
               FileChooser chooseFiles);

    // Shows the session's list and the comparison page.
    void Refresh();
    // The list only: the texts of a new language, another loan's file name.
    void RefreshList();

    ReportView* view() const { return wbCompare_; }

  private:
    void BuildControls();
    void BuildMenu(ReportOutput& output, QWidget* menuOwner);
    void UpdateEnabling();
    // The place of the selected file in the session's list, or -1 (the current loan's row,
    // nothing selected).
    int SelectedFile() const;
    void AddClicked();
    void RemoveClicked();

    LoanSession& session_;
    InputGate& gate_;
    FileChooser chooseFiles_;

    QLabel* lbCompare_ = nullptr;
    QListWidget* lwCompare_ = nullptr;
    QPushButton* btCompareAdd_ = nullptr;
    QPushButton* btCompareRemove_ = nullptr;
    ReportView* wbCompare_ = nullptr;
};

}  // namespace vantrel

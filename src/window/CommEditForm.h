#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <optional>

#include "localization/TrStrings.h"
#include "session/CommissionForm.h"

class QGroupBox;
class QPushButton;
class QTableWidget;

namespace vantrel {

class TCommFrame;

// The fee editor: the loan's fees as a list on top, the selected fee's details below. It works
// on its own copies of the fees; the caller takes them back only when it closes with OK.
class TCommEditForm : public QDialog {
    Q_OBJECT
  public:
    // `strings` is read at the moment of use, so a language switch reaches the dialog.
    TCommEditForm(QWidget* parent, const TrStrings& strings, QString decimalSeparator);

    void ClearCommissions();
    void AddCommission(const TCommission& fee);
    int CommissionCount() const;
    TCommission GetCommission(int position) const;
    // `suffix`: a blank and the currency code in parentheses, or empty.
    void SetCurrencyLabels(const QString& suffix);

    TCommFrame* frame() const { return frame_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    void RefreshRows();
    void SyncTableSelection();
    void ShowSelection();
    void UpdateButtons();
    // Moves the selection, first storing the fee being left; refused when it does not read.
    bool ChangeSelection(int row);
    // Reads the frame into the selected row's fee and caption; the error when it does not read.
    std::optional<CommFrameError> StoreSelectedFee();
    bool ValidateFrame();
    void ShowError(const CommFrameError& error);

    void lwCmsSelectionChanged();
    void StoreNameChange();
    void btOkClick();
    void btAddClick();
    void btDeleteClick();
    void MoveSelected(bool up);

    const TrStrings* strings_;
    CommissionEditList list_;
    QIcon selectedIcon_;
    QIcon otherIcon_;

    QTableWidget* lwCms_;
    QGroupBox* groupBox_;
    TCommFrame* frame_;
    QPushButton* btOk_;
    QPushButton* btCancel_;
    QPushButton* btAdd_;
    QPushButton* btDelete_;
    QPushButton* btUp_;
    QPushButton* btDown_;
};

}  // namespace vantrel

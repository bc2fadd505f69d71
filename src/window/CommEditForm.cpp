/*
 * A dialog that edits a list of fees: a one-column table of fee names, a TCommFrame showing the
 * selected fee, and buttons to add, delete, reorder, accept and cancel. list_ holds the fees and
 * the selection, and the table and frame follow it. Before the selection moves, StoreSelectedFee
 * reads the frame back into the selected fee. A frame that does not read keeps the selection where
 * it is and shows its error. RefreshRows and SyncTableSelection change the table with its signals
 * blocked, so only the user's selections reach lwCmsSelectionChanged, and UpdateButtons takes the
 * enabled states from list_.Buttons() after each change.
 */
#include "window/CommEditForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "window/CommFrame.h"
#include "window/SpinButton.h"
#include "window/TextConversions.h"

namespace vantrel {

namespace {

constexpr int kFormWidth = 551;
constexpr int kFormMinHeight = 525;

// Row markers: a filled arrow for the selected fee, a hollow dot for the others.
QIcon SelectedRowIcon() {
    // Both markers are 16 by 16 pixels on a transparent ground, so the row colour shows around
    // them.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A light outline keeps the arrow visible on the selection colour.
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0xE0, 0x8A, 0x00));
    const QPointF arrow[] = {{4, 3}, {13, 8}, {4, 13}};
    painter.drawPolygon(arrow, 3);
    return QIcon(pixmap);
}

QIcon OtherRowIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    return QIcon(pixmap);
}

// The minimum width keeps short captions from making narrow buttons; longer captions still widen
// them.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(88);
    return button;
}

}  // namespace

// strings_ keeps a pointer, so the TrStrings must outlive the dialog; the decimal separator goes
// only to the frame.
TCommEditForm::TCommEditForm(QWidget* parent, const TrStrings& strings, QString decimalSeparator)
    : QDialog(parent),
      strings_(&strings),
      selectedIcon_(SelectedRowIcon()),
      otherIcon_(OtherRowIcon()) {
    setObjectName(QStringLiteral("CommEditForm"));
    setWindowTitle(QStringLiteral("Комиссионные сборы"));
    // Only the system menu and close box: no help, minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
    setPalette(background);
    setAutoFillBackground(true);

    // The table starts with no rows; RefreshRows sets its rows from list_.
    lwCms_ = new QTableWidget(0, 1, this);
    lwCms_->setObjectName(QStringLiteral("lwCms"));
    lwCms_->setHorizontalHeaderLabels({ToQString(strings.TrStrCommissionTypes)});
    lwCms_->horizontalHeader()->setStretchLastSection(true);
    lwCms_->horizontalHeader()->setSectionsClickable(false);
    lwCms_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lwCms_->verticalHeader()->setVisible(false);
    lwCms_->verticalHeader()->setDefaultSectionSize(20);
    lwCms_->setShowGrid(true);
    lwCms_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lwCms_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are edited in the frame, never in the table cell.
    lwCms_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lwCms_->setWordWrap(false);
    // The selected fee stays marked while the focus is in the frame.
    QPalette listPalette = lwCms_->palette();
    listPalette.setColor(QPalette::Inactive, QPalette::Highlight,
                         listPalette.color(QPalette::Active, QPalette::Highlight));
    listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         listPalette.color(QPalette::Active, QPalette::HighlightedText));
    lwCms_->setPalette(listPalette);
    // Presses on the table's viewport pass through eventFilter before the table sees them.
    lwCms_->viewport()->installEventFilter(this);

    groupBox_ = new QGroupBox(this);
    groupBox_->setObjectName(QStringLiteral("GroupBox1"));
    // The frame is a child of the group box, and BuildLayout puts it into the box's own layout.
    frame_ = new TCommFrame(groupBox_, strings, decimalSeparator);

    btOk_ = Button(this, "btOk", QStringLiteral("OK"));
    btCancel_ = Button(this, "btCancel", QStringLiteral("Отмена"));
    btAdd_ = Button(this, "btAdd", QStringLiteral("Добавить"));
    btDelete_ = Button(this, "btDelete", QStringLiteral("Удалить"));
    btUp_ = Button(this, "btUp", QStringLiteral("Вверх"));
    btDown_ = Button(this, "btDown", QStringLiteral("Вниз"));
    // Enter in a field is OK; Enter on a focused button presses that button, so that Delete,
    // Move Up and Move Down, which keep the focus, can be repeated from the keyboard.
    btOk_->setDefault(true);
    for (QPushButton* button : {btCancel_, btAdd_, btDelete_, btUp_, btDown_})
        button->setAutoDefault(true);
    BuildLayout();

    connect(lwCms_, &QTableWidget::itemSelectionChanged, this,
            &TCommEditForm::lwCmsSelectionChanged);
    connect(frame_, &TCommFrame::nameEdited, this, &TCommEditForm::StoreNameChange);
    connect(btOk_, &QPushButton::clicked, this, &TCommEditForm::btOkClick);
    // Cancel rejects without reading the frame, so pending frame edits are dropped.
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAdd_, &QPushButton::clicked, this, &TCommEditForm::btAddClick);
    connect(btDelete_, &QPushButton::clicked, this, &TCommEditForm::btDeleteClick);
    connect(btUp_, &QPushButton::clicked, this, [this] { MoveSelected(true); });
    connect(btDown_, &QPushButton::clicked, this, [this] { MoveSelected(false); });

    // FormCreate: a monthly fixed fee in a disabled frame until a fee is selected.
    CommFrameState initial = frame_->State();
    // The fee takes the name the frame already shows. A PaymentPeriod of 1 makes it the monthly
    // fee the frame first shows.
    TCommission monthly;
    monthly.Name = initial.nameText;
    monthly.PaymentPeriod = 1;
    frame_->ShowInFrame(monthly);
    // The frame stays disabled until UpdateButtons enables it from list_.Buttons().
    frame_->EnableFrame(false);
    UpdateButtons();
}

void TCommEditForm::BuildLayout() {
    auto* groupLayout = new QVBoxLayout(groupBox_);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    groupLayout->addWidget(frame_);

    auto* listButtons = new QVBoxLayout;
    listButtons->setSpacing(6);
    for (QPushButton* button : {btAdd_, btDelete_, btUp_, btDown_}) listButtons->addWidget(button);
    listButtons->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(lwCms_, 1);
    top->addLayout(listButtons);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btOk_);
    bottom->addWidget(btCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(groupBox_);
    layout->addLayout(bottom);
    // The table's height is fixed before sizeHint is taken below, so the dialog's height includes
    // it.
    lwCms_->setFixedHeight(130);

    // The height is the larger of kFormMinHeight and the laid-out hint. Both sizes are then fixed,
    // so the user cannot resize the dialog.
    const int height = std::max(kFormMinHeight, sizeHint().height());
    setFixedSize(kFormWidth, height);
}

// The frame is reset along with the rows, so it shows no details of a fee that is gone.
void TCommEditForm::ClearCommissions() {
    list_.Clear();
    RefreshRows();
    frame_->ResetFrame();
    UpdateButtons();
}

// The fee is appended without being selected, and the frame keeps what it shows.
void TCommEditForm::AddCommission(const TCommission& fee) {
    list_.Append(fee);
    RefreshRows();
    UpdateButtons();
}

int TCommEditForm::CommissionCount() const {
    return list_.Count();
}

TCommission TCommEditForm::GetCommission(int position) const {
    return list_.At(position);
}

void TCommEditForm::SetCurrencyLabels(const QString& suffix) {
    const std::string currency = ToStdString(suffix);
    const auto label = [&](const std::string& caption) {
        return ToQString(CommissionMoneyLabel(caption, currency));
    };
    frame_->SetMoneyLabels(label(strings_->TrStrCommissionAbsValue),
                           label(strings_->TrStrCommissionRelMinValue),
                           label(strings_->TrStrCommissionRelMaxValue));
    // The fields are renamed after the new money captions for screen readers.
    frame_->NameControls();
}

void TCommEditForm::showEvent(QShowEvent* event) {
    // FormShow. A fee still selected keeps its details; otherwise the frame starts blank and
    // the first fee, if any, is selected.
    if (list_.selected() >= 0) {
        frame_->ShowInFrame(list_.At(list_.selected()));
    } else {
        frame_->ResetFrame();
    }
    // The header and names are set on every show, so they follow the language strings_ has at that
    // moment.
    lwCms_->setHorizontalHeaderLabels({ToQString(strings_->TrStrCommissionTypes)});
    // Screen readers announce the list and the fields by name, in the language the captions
    // now have.
    lwCms_->setAccessibleName(ToQString(strings_->TrStrFeeListName));
    frame_->NameControls();
    // With no fee selected, StoreSelectedFee has nothing to read, so selecting the first row here
    // always succeeds.
    if (list_.selected() < 0 && list_.Count() > 0) ChangeSelection(0);
    UpdateButtons();
    QDialog::showEvent(event);
}

void TCommEditForm::changeEvent(QEvent* event) {
    // The buttons are worked out again each time the dialog becomes the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateButtons();
    QDialog::changeEvent(event);
}

bool TCommEditForm::eventFilter(QObject* watched, QEvent* event) {
    // A press on the selected row itself moves no selection, so the fee is checked here; a
    // press elsewhere is checked when the selection tries to leave the fee.
    if (watched == lwCms_->viewport() && event->type() == QEvent::MouseButtonPress &&
        list_.selected() >= 0) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = lwCms_->indexAt(mouse->position().toPoint());
        if (index.isValid() && index.row() == list_.selected()) {
            // The frame is read into a copy only to find an error; the stored fee is not changed.
            TCommission scratch = list_.At(list_.selected());
            if (auto error = frame_->ReadFrame(scratch)) ShowError(*error);
        }
    }
    // The press is not consumed, so the table still handles it.
    return QDialog::eventFilter(watched, event);
}

void TCommEditForm::RefreshRows() {
    const QSignalBlocker quiet(lwCms_);  // the program, not the user, changes the list
    // Setting the row count first drops rows beyond the list. Existing items are reused, and only
    // new rows get an item that can be selected but not edited.
    lwCms_->setRowCount(list_.Count());
    for (int row = 0; row < list_.Count(); ++row) {
        QTableWidgetItem* item = lwCms_->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            lwCms_->setItem(row, 0, item);
        }
        item->setText(ToQString(list_.At(row).Name));
    }
    // The selection and markers are synced after the rows change, since the row count may have
    // removed or moved the selected row.
    SyncTableSelection();
}

void TCommEditForm::SyncTableSelection() {
    const QSignalBlocker quiet(lwCms_);  // the program, not the user, changes the selection
    const int selected = list_.selected();
    if (selected >= 0) {
        // ClearAndSelect leaves the selected fee's row as the only one selected.
        lwCms_->setCurrentCell(selected, 0, QItemSelectionModel::ClearAndSelect);
    } else {
        lwCms_->clearSelection();
    }
    // The selected row gets the arrow and every other row the dot; with no selection every row
    // shows the dot.
    for (int row = 0; row < lwCms_->rowCount(); ++row) {
        if (QTableWidgetItem* item = lwCms_->item(row, 0))
            item->setIcon(row == selected ? selectedIcon_ : otherIcon_);
    }
}

void TCommEditForm::ShowSelection() {
    if (list_.selected() >= 0) {
        frame_->ShowInFrame(list_.At(list_.selected()));
    } else {
        frame_->ResetFrame();
    }
    UpdateButtons();
}

void TCommEditForm::UpdateButtons() {
    const CommEditButtons buttons = list_.Buttons();
    lwCms_->setEnabled(buttons.list);
    frame_->EnableFrame(buttons.frame);
    btDelete_->setEnabled(buttons.del);
    btUp_->setEnabled(buttons.up);
    btDown_->setEnabled(buttons.down);
    btAdd_->setEnabled(buttons.add);
    // OK and Cancel are always enabled, whatever list_.Buttons() says.
    for (QPushButton* button : {btOk_, btCancel_}) button->setEnabled(true);
}

std::optional<CommFrameError> TCommEditForm::StoreSelectedFee() {
    // With no fee selected there is nothing to store, which counts as success.
    const int row = list_.selected();
    if (row < 0) return std::nullopt;
    TCommission fee = list_.At(row);
    // The frame is read into a copy of the stored fee, so a frame that does not read leaves list_
    // untouched.
    if (auto error = frame_->ReadFrame(fee)) return error;
    list_.Store(row, fee);
    // Only the selected row's text is updated instead of rebuilding every row.
    if (QTableWidgetItem* item = lwCms_->item(row, 0)) item->setText(ToQString(fee.Name));
    return std::nullopt;
}

bool TCommEditForm::ChangeSelection(int row) {
    if (row == list_.selected()) return true;
    // If fee 2 is selected with an amount that does not read and the user clicks row 4, the store
    // fails. Row 2 is highlighted again, the error is shown and false is returned.
    if (auto error = StoreSelectedFee()) {
        SyncTableSelection();  // the selection stays on the fee that does not read
        ShowError(*error);
        return false;
    }
    list_.Select(row);
    SyncTableSelection();
    ShowSelection();
    return true;
}

bool TCommEditForm::ValidateFrame() {
    TCommission scratch;
    // The frame is read into a blank fee only to test it; nothing is stored.
    if (auto error = frame_->ReadFrame(scratch)) {
        ShowError(*error);
        return false;
    }
    return true;
}

void TCommEditForm::ShowError(const CommFrameError& error) {
    QString message = ToQString(error.message);
    // CRLF line breaks in the message become plain newlines before it is shown.
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    SpinButton::ReleaseAll(this);
    QMessageBox::critical(this, ToQString(strings_->TrStrApplicationName), message);
}

void TCommEditForm::lwCmsSelectionChanged() {
    const QList<QTableWidgetItem*> selected = lwCms_->selectedItems();
    // An empty selection becomes -1, which deselects after storing the current fee in the same way
    // as a move.
    ChangeSelection(selected.isEmpty() ? -1 : selected.first()->row());
}

void TCommEditForm::StoreNameChange() {
    // Typing a name shows it in the list at once. Texts set while the dialog is hidden (a
    // language switch renaming the offered names) are not the user's.
    if (list_.selected() < 0 || !isVisible()) return;
    if (auto error = StoreSelectedFee()) ShowError(*error);
}

void TCommEditForm::btOkClick() {
    // A frame that does not read keeps the dialog open; accept is reached only after the selected
    // fee is stored.
    if (auto error = StoreSelectedFee()) {
        ShowError(*error);
        return;
    }
    accept();
}

void TCommEditForm::btAddClick() {
    // Add does nothing when list_.Buttons() does not allow it or the current frame does not read.
    if (!list_.Buttons().add || !ValidateFrame()) return;
    frame_->EnableFrame(true);
    // NewCommission gets the current count before the fee is appended, and Append returns the row
    // of the new fee.
    const int row = list_.Append(NewCommission(*strings_, list_.Count()));
    RefreshRows();
    UpdateButtons();
    // The previous fee read in ValidateFrame, so this stores it and moves the selection to the new
    // fee.
    ChangeSelection(row);
}

void TCommEditForm::btDeleteClick() {
    // Delete does not read the frame, since the selected fee is dropped anyway.
    if (!list_.DeleteSelected()) return;
    RefreshRows();
    ShowSelection();
    // The focus goes back to Delete while it is enabled, so Enter can press it again.
    if (btDelete_->isEnabled()) btDelete_->setFocus();
}

void TCommEditForm::MoveSelected(bool up) {
    if (list_.selected() < 0) return;
    // The frame is checked before moving, so a fee that does not read is never moved.
    if (!ValidateFrame()) return;
    StoreSelectedFee();
    // The rows are rebuilt only when the move happened.
    if (up ? list_.MoveSelectedUp() : list_.MoveSelectedDown()) RefreshRows();
    UpdateButtons();
    QPushButton* pressed = up ? btUp_ : btDown_;
    // At the end of the list the pressed button becomes disabled and does not get the focus back.
    if (pressed->isEnabled()) pressed->setFocus();
}

}  // namespace vantrel

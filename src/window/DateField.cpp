#include "window/DateField.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <utility>

#include "window/TextConversions.h"

namespace vantrel {
namespace {

// A key that ends a section: any printed character that is neither a digit nor a letter.
bool IsSeparatorKey(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1) return false;
    const QChar c = text.front();
    return c.isPrint() && !c.isLetterOrNumber();
}

bool IsDigitKey(const QKeyEvent& event) {
    return event.text().size() == 1 && event.text().front().isDigit();
}

}  // namespace

QString DateFieldFormat(const DocumentFormatSettings& display) {
    const QString separator = ToQString(display.dateSeparator);
    QString format;
    for (const QChar c : ToQString(display.shortDateFormat)) {
        if (c == QLatin1Char('/')) {
            format += separator;
        } else if (c.toLower() == QLatin1Char('m')) {
            format += QLatin1Char('M');
        } else if (c.toLower() == QLatin1Char('d') || c.toLower() == QLatin1Char('y')) {
            format += c.toLower();
        } else {
            format += c;
        }
    }
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return format;
}

DateField::DateField(const DocumentFormatSettings& display, QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(DateFieldFormat(display));
    // Every key of a typed date would otherwise be a new date to calculate with, the year
    // passing through 2, 20 and 202 on its way to 2027.
    setKeyboardTracking(false);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit edited(); });
}

void DateField::SetLanguage(const QLocale& language) {
    setLocale(language);
    calendarWidget()->setLocale(language);
}

QDate DateField::ReadDate() {
    const QSignalBlocker quiet(this);
    interpretText();
    return date();
}

void DateField::SelectSection(int index) {
    if (index < 0 || index >= sectionCount()) return;
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
}

bool DateField::WholeDateSelected() const {
    return lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text();
}

void DateField::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    movedOnByDigit_ = false;
    typingInSection_ = false;
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            lineEdit()->selectAll();
            break;
        case Qt::MouseFocusReason:
            // The press places the cursor after this; the release selects.
            selectAllOnRelease_ = true;
            break;
        default:
            break;
    }
}

void DateField::OpenCalendar() {
    // The field opens its calendar only for a press on its arrow: the keys press it.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_ComboBoxArrow;
    const QPoint arrow =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

void DateField::keyPressEvent(QKeyEvent* event) {
    // F4 and Alt+Down open the calendar, as they open a list.
    if ((event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier)) {
        OpenCalendar();
        return;
    }
    const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        movedOnByDigit_ = false;
        typingInSection_ = false;
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        const int current = WholeDateSelected() && step > 0 ? -1 : currentSectionIndex();
        SelectSection(std::clamp(current + step, 0, sectionCount() - 1));
        return;
    }
    if (plain && IsSeparatorKey(*event)) {
        typingInSection_ = false;
        if (!std::exchange(movedOnByDigit_, false)) {
            SelectSection(std::min(currentSectionIndex() + 1, sectionCount() - 1));
        }
        return;
    }
    if (plain && IsDigitKey(*event)) {
        // A new date starts at its first section; a cursor placed in a section (by a click or
        // a step) starts that section anew; otherwise the digit goes on with the section.
        if (WholeDateSelected()) {
            SelectSection(0);
        } else if (!lineEdit()->hasSelectedText() && !typingInSection_) {
            SelectSection(currentSectionIndex());
        }
        const int before = currentSectionIndex();
        QDateEdit::keyPressEvent(event);
        movedOnByDigit_ = currentSectionIndex() != before;
        typingInSection_ = !movedOnByDigit_;
        return;
    }
    movedOnByDigit_ = false;
    typingInSection_ = false;
    QDateEdit::keyPressEvent(event);
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || handlingRelease_) {
        return QDateEdit::eventFilter(watched, event);
    }
    // The line edit ends the click first (it drops a selection clicked into); the selection
    // is made after that.
    handlingRelease_ = true;
    QCoreApplication::sendEvent(watched, event);
    handlingRelease_ = false;
    movedOnByDigit_ = false;
    typingInSection_ = false;
    if (std::exchange(selectAllOnRelease_, false)) {
        lineEdit()->selectAll();
    } else if (!lineEdit()->hasSelectedText()) {
        SelectSection(currentSectionIndex());
    }
    return true;
}

}  // namespace vantrel

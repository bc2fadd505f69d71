#pragma once

#include <QDate>
#include <QDateEdit>
#include <QLocale>

#include "documents/DocumentFormat.h"

namespace vantrel {

// A date picker that takes typing the way date fields do: entering it by a click or by the
// keyboard selects the whole date, and a date typed then replaces it section by section, the
// separators optional where a section is full; a click into the entered field selects the
// section under the pointer, Left and Right move between the sections, Up and Down step the
// selected one, F4 and Alt+Down open the calendar. The date shows in the user's short date
// format and the calendar speaks the interface language.
//
// The date typed is taken when the field is left, on Enter or when ReadDate() is asked: a
// half-typed year is no date to calculate with.
class DateField : public QDateEdit {
    Q_OBJECT

  public:
    DateField(const DocumentFormatSettings& display, QWidget* parent = nullptr);

    // Month and day names of the calendar in `language`.
    void SetLanguage(const QLocale& language);

    // The date shown, with what was typed taken first; no dateChanged() comes of that, since
    // whoever asks acts on the date anyway.
    QDate ReadDate();

  signals:
    // The user typed into the field; the date is taken later.
    void edited();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SelectSection(int index);
    void OpenCalendar();
    bool WholeDateSelected() const;

    // The last digit filled its section and the field went on to the next: a separator typed
    // now belongs to that step and is passed over.
    bool movedOnByDigit_ = false;
    // Digits typed into the selected section so far: the next one goes on with them.
    bool typingInSection_ = false;
    // Entered by a click: the release of that click selects the whole date.
    bool selectAllOnRelease_ = false;
    bool handlingRelease_ = false;
};

// The Qt display format of the short date pattern the pages use ("dd/mm/yyyy" with its
// separator), the year in four digits since the calendar runs to the year 9999.
QString DateFieldFormat(const DocumentFormatSettings& display);

}  // namespace vantrel

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include "model/TimeUtils.h"

namespace vantrel {

// The session counts days from 30 December 1899; the date widgets show calendar dates.
inline QDate ToQDate(Date date) {
    return QDate(1899, 12, 30).addDays(date.serial);
}
inline Date FromQDate(const QDate& date) {
    return Date{static_cast<int>(QDate(1899, 12, 30).daysTo(date))};
}

// The date pickers show the regional short date, with the year in four digits, since the
// calendar runs from the year 100 to 9999.
inline QString DatePickerFormat() {
    QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QStringLiteral("yyyy"))) {
        pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return pattern;
}

}  // namespace vantrel

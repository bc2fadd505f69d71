#pragma once

#include <QDate>

#include "model/TimeUtils.h"

namespace vantrel {

// The session counts days from 30 December 1899; the date widgets show calendar dates.
inline QDate ToQDate(Date date) {
    return QDate(1899, 12, 30).addDays(date.serial);
}
inline Date FromQDate(const QDate& date) {
    return Date{static_cast<int>(QDate(1899, 12, 30).daysTo(date))};
}

}  // namespace vantrel

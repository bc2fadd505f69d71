#include "documents/DocumentFormat.h"

#include "base/AsciiText.h"
#include "documents/MoneyText.h"

namespace vantrel {
namespace {

// Up to four digits are all a date needs; a longer year is written in full.
void AppendNumber(std::string& out, int value, int minimumDigits) {
    if (value < 0 || value > 9999) {
        out += std::to_string(value);
        return;
    }
    char digits[4] = {
        static_cast<char>('0' + value / 1000), static_cast<char>('0' + value / 100 % 10),
        static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    int skip = 0;
    while (skip < 3 && skip < 4 - minimumDigits && digits[skip] == '0') ++skip;
    out.append(digits + skip, static_cast<size_t>(4 - skip));
}

}  // namespace

DocumentFormatSettings FileFormatSettings(const DocumentFormatSettings& display) {
    DocumentFormatSettings file = display;
    file.decimalSeparator = ",";
    file.dateSeparator = ".";
    file.shortDateFormat = "d/m/yyyy";
    return file;
}

std::string FormatMoney(double value, const DocumentFormatSettings& settings) {
    char text[kMoneyTextCapacity];
    const size_t length = FormatMoneyFast(value, settings.decimalSeparator, text);
    if (length != 0) return std::string(text, length);
    return FormatMoneyExact(value, settings.decimalSeparator);
}

// Pattern letters are read without regard to case, as the regional short date formats of the
// platforms spell the month either way ("dd.mm.yyyy", "dd.MM.yyyy"). A run of one letter gives
// the number without leading zero, a longer run two digits; a year of one or two letters gives
// two digits, a longer one at least four. Everything else is copied as it stands.
std::string FormatDate(Date date, std::string_view pattern, std::string_view dateSeparator) {
    const CalendarDay day = ToCalendarDay(date);
    std::string out;
    out.reserve(pattern.size() + 4);
    size_t i = 0;
    while (i < pattern.size()) {
        const char letter = ToLowerAscii(pattern[i]);
        size_t run = 1;
        if (letter == 'd' || letter == 'm' || letter == 'y') {
            while (i + run < pattern.size() && ToLowerAscii(pattern[i + run]) == letter) ++run;
        }
        switch (letter) {
            case 'd':
                AppendNumber(out, day.day, run == 1 ? 1 : 2);
                break;
            case 'm':
                AppendNumber(out, day.month, run == 1 ? 1 : 2);
                break;
            case 'y':
                if (run <= 2) {
                    AppendNumber(out, day.year % 100, 2);
                } else {
                    AppendNumber(out, day.year, 4);
                }
                break;
            case '/':
                out += dateSeparator;
                break;
            default:
                out += pattern[i];
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace vantrel

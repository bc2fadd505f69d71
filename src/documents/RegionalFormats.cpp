/*
 * Turns the regional formats that the caller reads into display settings, and a C-library date
 * format into the desktop kind of pattern those settings start from. Both sources end in the same
 * d/m/yyyy form.
 */
#include "documents/RegionalFormats.h"

#include "base/AsciiText.h"

namespace vantrel {

DocumentFormatSettings DisplaySettingsFromRegionalFormats(std::string_view decimalSeparator,
                                                          std::string_view shortDatePattern,
                                                          DocumentFormatSettings defaults) {
    DocumentFormatSettings settings = std::move(defaults);
    if (!decimalSeparator.empty()) settings.decimalSeparator = std::string(decimalSeparator);
    std::string pattern;
    std::string separator;
    for (std::size_t i = 0; i < shortDatePattern.size();) {
        const char c = shortDatePattern[i];
        // A run of equal characters is read at once: two or more d or M give the padded form, and
        // any run of y gives yyyy. For example, "dd.MM.yy" becomes "dd/mm/yyyy" with "." as
        // separator.
        std::size_t run = 1;
        while (i + run < shortDatePattern.size() && shortDatePattern[i + run] == c) ++run;
        if (c == 'd') {
            pattern += run >= 2 ? "dd" : "d";
        } else if (c == 'M') {
            pattern += run >= 2 ? "mm" : "m";
        } else if (c == 'y') {
            pattern += "yyyy";
        } else if (!IsAsciiLetter(c) && c != '\'') {
            if (separator.empty()) separator = std::string(1, c);
            if (!pattern.empty() && pattern.back() != '/') pattern += '/';
            // Separators are read one character at a time, and several in a row collapse into one
            // '/'. A letter other than d, M or y, or a quote, is passed over whole.
            run = 1;
        }
        i += run;
    }
    while (!pattern.empty() && pattern.back() == '/') pattern.pop_back();
    // No separator, a space as separator, or no '/' left after trimming keeps the default date
    // settings. The decimal separator set above still stays.
    if (separator.empty() || separator == " " || pattern.find('/') == std::string::npos) {
        return settings;
    }
    settings.dateSeparator = separator;
    settings.shortDateFormat = pattern;
    return settings;
}

std::string ShortDatePatternFromStrftime(std::string_view format) {
    std::string pattern;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            pattern += format[i];
            continue;
        }
        // A lone '%' at the end is dropped, and conversions outside the switch, "%%" included, add
        // nothing.
        if (++i == format.size()) break;
        switch (format[i]) {
            case 'd':
                pattern += "dd";
                break;
            case 'e':
                pattern += "d";
                break;
            case 'm':
                pattern += "MM";
                break;
            case 'y':
                pattern += "yy";
                break;
            case 'Y':
                pattern += "yyyy";
                break;
            case 'D':
                pattern += "MM/dd/yy";
                break;
            case 'F':
                pattern += "yyyy-MM-dd";
                break;
            default:
                break;
        }
    }
    return pattern;
}

}  // namespace vantrel

/*
 * Small element writers shared by the document builders, each only appending to the buffer. Money
 * goes through the attribute path because its separator may need escaping, while integers go in as
 * ASCII.
 */
#include "documents/DocumentPieces.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "model/Rounding.h"

namespace vantrel {
void AppendMoney(DocumentBuffer& buffer, double value, const DocumentFormatSettings& settings) {
    buffer.AppendAttributeValue(FormatMoney(value, settings));
}

void AppendInteger(DocumentBuffer& buffer, long long value) {
    char text[24];
    // 24 characters exceed the 20 a long long can need, so to_chars always succeeds here.
    const auto result = std::to_chars(text, text + sizeof text, value);
    buffer.AppendAscii(std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

void WriteParam(DocumentBuffer& buffer, std::string_view id, std::string_view name,
                std::string_view value, std::string_view progvalue) {
    buffer.AppendAscii("<param id=\"");
    buffer.AppendAttributeValue(id);
    buffer.AppendAscii("\" name=\"");
    buffer.AppendAttributeValue(name);
    buffer.AppendAscii("\" value=\"");
    buffer.AppendAttributeValue(value);
    buffer.AppendAscii("\" progvalue=\"");
    buffer.AppendAttributeValue(progvalue);
    buffer.AppendAscii("\" />\r\n");
}

std::string EffectiveRateText(double effectiveRate, std::string_view overLimitText,
                              const DocumentFormatSettings& settings) {
    // A fraction of 0.123456 becomes 12.3456 percent, rounded to 12.35; a rate of exactly 1000
    // percent still gets a number, and only above it is the caller's text used.
    const double percent = effectiveRate * 100;
    if (std::fabs(percent) > 1000) return std::string(overLimitText);
    return FormatMoney(RoundToDigits(percent, 2), settings);
}

void RequireCalculatedSchedule(const CalculationState& state) {
    // Fewer than two rows covers both an empty schedule and one holding only row 0.
    if (state.schedule.size() < 2) {
        throw std::logic_error("a loan document needs a calculated schedule with payments");
    }
}

}  // namespace vantrel

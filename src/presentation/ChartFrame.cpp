/*
 * Writes the frame shared by every SVG chart into a string owned by the caller. The constructor
 * flows the legend entries into rows, derives the top of the plot from the row count, then writes
 * the svg opening, the legend and the value-axis grid with its labels. The caller draws into the
 * plot using Y and DateLabel, and Close finishes with the axis lines. Coordinates go through
 * std::to_chars so the markup never depends on the process locale; only tick labels take the
 * user's decimal separator.
 */
#include "presentation/ChartFrame.h"

#include <algorithm>
#include <charconv>

#include "base/MarkupText.h"

namespace vantrel::chart_picture {
namespace {

// Fixed-point text of a finite value, independent of the process locale (the window's locale
// may use a comma, which an SVG coordinate must not).
std::string Fixed(double value, int decimals) {
    // A finite double has at most 309 integer digits, so a sign, those digits, a point and ten
    // decimals fit in 400 bytes.
    char text[400];  // the longest finite double written in full, with ten decimals
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // If the conversion fails, "0" is written, so an attribute is never left empty.
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// A tick value in the user's number format: `decimals` digits after the separator, no grouping.
std::string TickText(double value, int decimals, const DocumentFormatSettings& format) {
    // The cap of ten decimals keeps the text within the buffer size Fixed relies on. For example,
    // -0.001 with two decimals gives "-0.00", which the test below turns into "0.00".
    std::string result = Fixed(value, std::min(decimals, 10));
    // A value that rounds to zero is written without a sign.
    if (result.starts_with('-') && result.find_first_not_of("-0.") == std::string::npos) {
        result.erase(0, 1);
    }
    const size_t point = result.find('.');
    // Only the decimal point is replaced, and no grouping is added: with a "," separator, 2.50
    // becomes "2,50".
    if (point != std::string::npos) result.replace(point, 1, format.decimalSeparator);
    return result;
}

// Counts code points rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx), so "é"
// counts as one glyph when the legend width is estimated.
size_t DisplayLength(std::string_view utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void AppendCoordinate(std::string& out, double value) {
    out += Fixed(value, 1);
}

std::string Coordinate(double value) {
    std::string text;
    AppendCoordinate(text, value);
    return text;
}

ChartFrame::ChartFrame(std::string& out, const std::vector<LegendEntry>& legend,
                       const ValueTicks& ticks, std::string_view unit,
                       const DocumentFormatSettings& format)
    : out_(out), ticks_(ticks) {
    // Legend entries flow in rows as wide as the picture.
    struct Placed {
        const LegendEntry* entry;
        double x;
        int row;
    };
    std::vector<Placed> placed;
    double x = kLeft;
    int row = 0;
    for (const LegendEntry& entry : legend) {
        // Each entry is given its mark, its text and an 18 px gap. For example, a line entry named
        // "Balance" takes 24 + 7 × 6.6 + 18 = 88.2 px.
        const double mark = entry.mark == LegendEntry::Mark::None ? 0 : 24;
        const double width = mark + kCharWidth * DisplayLength(entry.name) + 18;
        // An entry that would pass 8 px short of the right edge starts a new row, unless it is
        // already first in its row, so an entry too wide for any row still gets a row of its own.
        if (x + width > kWidth - 8 && x > kLeft) {
            x = kLeft;
            ++row;
        }
        placed.push_back({&entry, x, row});
        x += width;
    }
    // The height is an 8 px margin, one kLegendRow per row, and 24 px for the unit label. For one
    // row, top_ = 8 + 17 + 24 = 49 and height_ = 49 + 210 + 30 = 289.
    top_ = 8 + (row + 1) * kLegendRow + 24;
    height_ = top_ + kPlotHeight + kBottom;

    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"";
    AppendCoordinate(out_, kWidth);
    out_ += "\" height=\"";
    AppendCoordinate(out_, height_);
    out_ += "\" viewBox=\"0 0 ";
    AppendCoordinate(out_, kWidth);
    out_ += ' ';
    AppendCoordinate(out_, height_);
    out_ +=
        "\" font-family=\"Tahoma, 'DejaVu Sans', sans-serif\" font-size=\"11\" "
        "fill=\"black\">\n";

    out_ += "<g class=\"legend\">\n";
    for (const Placed& p : placed) {
        // The vertical centre of the entry's row; row 0 gives 8 + 8.5 = 16.5.
        const double y = 8 + p.row * kLegendRow + kLegendRow / 2;
        double textX = p.x;
        switch (p.entry->mark) {
            case LegendEntry::Mark::Box:
                out_ += "<rect x=\"" + Coordinate(p.x) + "\" y=\"" + Coordinate(y - 5) +
                        "\" width=\"16\" height=\"10\" fill=\"" + std::string(p.entry->colour) +
                        "\"/>";
                // The box is 16 px wide and the line sample 18 px, and each is followed by a 6 px
                // gap before the name.
                textX += 22;
                break;
            case LegendEntry::Mark::Line:
            case LegendEntry::Mark::DashedLine:
                out_ += "<line x1=\"" + Coordinate(p.x) + "\" y1=\"" + Coordinate(y) + "\" x2=\"" +
                        Coordinate(p.x + 18) + "\" y2=\"" + Coordinate(y) + "\" stroke=\"" +
                        std::string(p.entry->colour) + "\" stroke-width=\"2.5\"";
                if (p.entry->mark == LegendEntry::Mark::DashedLine) {
                    out_ += " stroke-dasharray=\"";
                    out_ += kSecondSetDash;
                    out_ += '"';
                }
                out_ += "/>";
                textX += 24;
                break;
            case LegendEntry::Mark::None:
                break;
        }
        out_ += "<text class=\"legend-name\" x=\"" + Coordinate(textX) + "\" y=\"" +
                Coordinate(y + 4) + "\">";
        AppendMarkupEscaped(out_, p.entry->name);
        out_ += "</text>\n";
    }
    out_ += "</g>\n";

    // The value axis: grid lines at the ticks, labels left of the plot, the unit on top.
    out_ += "<g class=\"value-axis\">\n";
    // The unit is right-aligned 8 px left of the plot, 14 px above its top, over the column of
    // tick labels.
    out_ += "<text x=\"" + Coordinate(kLeft - 8) + "\" y=\"" + Coordinate(top_ - 14) +
            "\" text-anchor=\"end\">";
    AppendMarkupEscaped(out_, unit);
    out_ += "</text>\n";
    for (const double value : ticks_.values) {
        const std::string y = Coordinate(Y(value));
        out_ += "<line x1=\"" + Coordinate(kLeft) + "\" y1=\"" + y + "\" x2=\"" +
                Coordinate(kWidth - kRight) + "\" y2=\"" + y +
                "\" stroke=\"#D0D0D0\" stroke-width=\"1\"/>";
        // The +4 moves the text baseline so the label sits centred on its grid line.
        out_ += "<text class=\"tick\" x=\"" + Coordinate(kLeft - 8) + "\" y=\"" +
                Coordinate(Y(value) + 4) + "\" text-anchor=\"end\">" +
                TickText(value, ticks_.decimals, format) + "</text>\n";
    }
    out_ += "</g>\n";
}

void ChartFrame::Close() {
    // The base line is drawn at zero, clamped into the tick range. With ticks from 100 to 500 it
    // lies at 100, the bottom of the plot.
    const std::string base = Coordinate(Y(std::clamp(0.0, ticks_.low(), ticks_.high())));
    out_ += "<line x1=\"" + Coordinate(kLeft) + "\" y1=\"" + Coordinate(top_) + "\" x2=\"" +
            Coordinate(kLeft) + "\" y2=\"" + Coordinate(top_ + kPlotHeight) +
            "\" stroke=\"black\" stroke-width=\"1\"/>\n";
    out_ += "<line x1=\"" + Coordinate(kLeft) + "\" y1=\"" + base + "\" x2=\"" +
            Coordinate(kWidth - kRight) + "\" y2=\"" + base +
            "\" stroke=\"black\" stroke-width=\"1\"/>\n";
    // Closes the svg together with the div that ChartsWriter::Heading opened for this chart.
    out_ += "</svg>\n</div>\n";
}

void ChartFrame::DateLabel(double x, const std::string& text) {
    const std::string at = Coordinate(x);
    out_ += "<line x1=\"" + at + "\" y1=\"" + Coordinate(bottom()) + "\" x2=\"" + at + "\" y2=\"" +
            Coordinate(bottom() + 4) + "\" stroke=\"black\" stroke-width=\"1\"/>";
    // A 4 px tick mark hangs from the bottom of the plot, and the label is centred on x, 17 px
    // below it.
    out_ += "<text class=\"date\" x=\"" + at + "\" y=\"" + Coordinate(bottom() + 17) +
            "\" text-anchor=\"middle\">";
    AppendMarkupEscaped(out_, text);
    out_ += "</text>\n";
}

}  // namespace vantrel::chart_picture

#pragma once

// The picture every chart of the charts page is drawn in: its geometry and colours, the SVG
// numbers, the legend and the value axis, and the date labels under the plot.

#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentFormat.h"
#include "presentation/ChartScales.h"

namespace vantrel::chart_picture {

// --- Picture geometry (CSS pixels) -------------------------------------------------------------
inline constexpr double kWidth = 680;
inline constexpr double kPlotHeight = 210;
inline constexpr double kLeft = 80;    // room for the value labels
inline constexpr double kRight = 40;   // room for half a date label
inline constexpr double kBottom = 30;  // room for the date labels
inline constexpr double kLegendRow = 17;
// An average glyph of the 11 px sans-serif, for layout only.
inline constexpr double kCharWidth = 6.6;

// Colours that stay apart when printed in grey: dark (about 21 % grey), middle (38 %), light
// (65 %) and pale (79 %, only the extra repayments); the second set of a comparison is dashed
// besides.
inline constexpr std::string_view kDark = "#1F3864";
inline constexpr std::string_view kMiddle = "#A23B72";
inline constexpr std::string_view kLight = "#E3A21A";
inline constexpr std::string_view kPale = "#A8DDB5";
inline constexpr std::string_view kSecondSetDash = "7 4";

// A coordinate with one decimal: enough for the view, short for the page.
void AppendCoordinate(std::string& out, double value);
std::string Coordinate(double value);

struct LegendEntry {
    std::string name;
    std::string_view colour;
    enum class Mark { Line, DashedLine, Box, None } mark = Mark::Box;
};

// The frame of one chart: legend rows above the plot, the value axis on the left. Built, it has
// written the opening of the picture, the legend and the value axis; the caller draws into the
// plot and then closes the frame.
class ChartFrame {
  public:
    ChartFrame(std::string& out, const std::vector<LegendEntry>& legend, const ValueTicks& ticks,
               std::string_view unit, const DocumentFormatSettings& format);

    // The axis lines go over what was drawn.
    void Close();

    double Y(double value) const {
        return top_ + kPlotHeight * (ticks_.high() - value) / (ticks_.high() - ticks_.low());
    }
    double top() const { return top_; }
    double bottom() const { return top_ + kPlotHeight; }

    // A date label under the plot, kept inside the picture.
    void DateLabel(double x, const std::string& text);

  private:
    std::string& out_;
    const ValueTicks& ticks_;
    double top_ = 0;
    double height_ = 0;
};

}  // namespace vantrel::chart_picture

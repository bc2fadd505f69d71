#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "documents/ReportTable.h"
#include "engine/FeeRateContributions.h"
#include "model/LoanState.h"

namespace vantrel {

// One offer of a comparison: a loan calculated from its file (or the loan being edited), or
// the reason, in the user's language, why it could not be.
struct ComparedOffer {
    std::string name;                      // the file's name
    std::optional<CalculationState> loan;  // calculated, with its schedule
    std::string failure;                   // when there is no loan
    std::string currencyCode;              // of the loan; empty without one
    // What each fee of the loan adds to its effective rate, computed with the loan; empty
    // without a loan or when it could not be computed.
    std::optional<FeeRateContributions> feeRates = std::nullopt;
};

// <offer_comparison>: the offers' names and failures, one <figure> per compared figure with a
// <value> per offer (lowest="1" on the lowest cost of the row), the row of what each offer pays
// more than the cheapest by total paid, the note that explains the marks, one <offer_fees> per
// compared offer with fees and their contributions (its <fee_rates>, the fee with the largest
// share named by `largest`) and last the `charts` fragment (UTF-8 HTML) when given. The money
// rows name the currency of `context`.
std::string BuildOfferComparisonDocument(std::span<const ComparedOffer> offers,
                                         const DocumentContext& context,
                                         const DocumentFormatSettings& display,
                                         std::optional<std::string_view> charts = std::nullopt);

// The same figures as a table: a column per offer, a row per figure; an offer that was not
// compared has its reason in the first row and empty cells below. Under the figures, when an
// offer has fee contributions: the rate without any fee, then two rows per fee (its total and
// its points), a fee being matched across offers by its name and its place among fees of that
// name; an offer without the fee has empty cells there.
ReportTable BuildOfferComparisonTable(std::span<const ComparedOffer> offers,
                                      const DocumentContext& context,
                                      const DocumentFormatSettings& display);

}  // namespace vantrel

/*
 * Turns loan-conditions files and the window's current loan into ComparedOffer entries and builds
 * the comparison's document, table and page from them. Each file is loaded into a separate
 * LoanSession with the caller's display settings and language, then recalculated. A file that
 * fails to load or validate keeps its place with a failure text and no loan. The constructor fixes
 * the comparison's currency from the first offer that still has a loan and strips the loan from
 * offers in any other currency. Sources, Charts, Document, Table and Page then read only those
 * offers and the context the constructor set.
 */
#include "session/OfferComparison.h"

#include <filesystem>
#include <stdexcept>

#include "documents/EarlyRepaymentDocument.h"
#include "documents/LoanConditionsFile.h"
#include "documents/ReportRegistry.h"
#include "engine/CalculationError.h"
#include "engine/FeeRateContributions.h"
#include "presentation/ChartsPage.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"
#include "session/ValidationError.h"

namespace vantrel {
namespace {

// Only the last path component is kept: "loans/car.txt" gives "car.txt".
std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// What each fee adds to the rate of a calculated loan, computed once with the offer so that
// the comparison's document and table only write it; the offer is still compared without it
// when it cannot be computed.
std::optional<FeeRateContributions> FeeRatesOf(const CalculationState& loan) {
    // Without fees there is nothing to contribute, so ContributionsOf is not called.
    if (loan.commissions.empty()) return std::nullopt;
    try {
        return ContributionsOf(loan);
    } catch (const CalculationError&) {
        // Only a CalculationError is absorbed here; any other exception passes on to the caller.
        return std::nullopt;
    }
}

// The offer of a calculated session; a loan whose figures cannot be stated is refused as a
// failed calculation is.
ComparedOffer OfferOf(const LoanSession& loan, std::string name) {
    // Starts with no loan and no failure, in the session's currency; the checks below fill one of
    // the two.
    ComparedOffer offer{std::move(name), std::nullopt, {}, loan.CurrencyCode()};
    if (!loan.CalculationSucceeded()) {
        offer.failure = MessagePlainText(loan.errorText());
        return offer;
    }
    try {
        (void)FiguresOfOffer(loan.state());
        offer.loan = loan.state();
        offer.feeRates = FeeRatesOf(*offer.loan);
    } catch (const CalculationError& error) {
        offer.failure = error.what();
    }
    return offer;
}

ComparedOffer ReadOffer(const std::string& path, const LoanSession& session, Date today) {
    // Each file gets its own session, so loading it leaves the caller's session untouched; it
    // shares the caller's display settings and takes `today` as its start date.
    LoanSession loan(today, session.display);
    try {
        loan.ApplyLanguage(session.languageCode());
        loan.files().Load(path);
        loan.Recalculate();
    } catch (const LoanFileError&) {
        // Failed offers get an empty currency code; the constructor skips them anyway because they
        // have no loan.
        return ComparedOffer{FileNameOf(path), std::nullopt, loan.strings().TrStrLoadFileError, {}};
    } catch (const ValidationError& error) {
        return ComparedOffer{FileNameOf(path), std::nullopt, MessagePlainText(error.what()), {}};
    }
    // A file that loaded but whose calculation failed still becomes an offer, with the failure
    // OfferOf records.
    return OfferOf(loan, FileNameOf(path));
}

}  // namespace

std::vector<ComparedOffer> ReadComparedOffers(std::span<const std::string> paths,
                                              const LoanSession& session, Date today) {
    // Checked before any file is read, so an over-long list opens nothing.
    if (paths.size() > kMaxComparedOffers) throw std::invalid_argument("too many offers");
    std::vector<ComparedOffer> offers;
    for (const std::string& path : paths) offers.push_back(ReadOffer(path, session, today));
    return offers;
}

ComparedOffer CurrentLoanOffer(const LoanSession& session, std::string name) {
    return OfferOf(session, std::move(name));
}

OfferComparison::OfferComparison(const LoanSession& session, std::vector<ComparedOffer> offers)
    : session_(session), offers_(std::move(offers)), context_(session.Context()) {
    // The same bound as in ReadComparedOffers, and also at least one offer, since Sources reads
    // the front one.
    if (offers_.empty() || offers_.size() > kMaxComparedOffers) {
        throw std::invalid_argument("a comparison takes one to four offers");
    }
    std::optional<std::string> currency;
    // Example: EUR with a loan, USD with a loan, and EUR that failed. The first fixes EUR, the
    // second gets the other-currency message and loses its loan and fee rates, and the third is
    // skipped. If no offer has a loan, the context's currency is an empty string.
    for (ComparedOffer& offer : offers_) {
        if (!offer.loan) continue;
        if (!currency) {
            currency = offer.currencyCode;
        } else if (offer.currencyCode != *currency) {
            offer.failure = FillPlaceholders(session.strings().TrStrCompareOtherCurrency,
                                             {offer.currencyCode, *currency});
            offer.loan.reset();
            offer.feeRates.reset();
        }
    }
    context_.currencyCode = currency.value_or(std::string());
}

ReportSources OfferComparison::Sources() const {
    // Falls back to the session's own state when the first offer has no loan, so the builders
    // always get a state.
    return ReportSources{
        .state = offers_.front().loan ? *offers_.front().loan : session_.state(),
        .context = context_,
        .display = session_.display,
        .offers = offers_,
    };
}

std::optional<std::string> OfferComparison::Charts() const {
    ChartsInput input;
    // Only offers that still hold a loan after the constructor are charted, each under its own
    // name.
    for (const ComparedOffer& offer : offers_) {
        if (offer.loan)
            input.sets.push_back({offer.name, offer.loan->schedule, offer.loan->charges});
    }
    if (input.sets.empty()) return std::nullopt;
    input.currency = context_.currencyCode;
    input.format = session_.display;
    input.texts = ChartTextsFrom(session_.strings());
    return BuildOfferChartsFragment(input);
}

std::string OfferComparison::Document() const {
    // The charts are built before the sources and attached only when some offer could be charted.
    const std::optional<std::string> charts = Charts();
    ReportSources sources = Sources();
    if (charts) sources.charts = *charts;
    return RowOf(Report::Compare).buildDocument(sources);
}

ReportTable OfferComparison::Table() const {
    // The table carries no charts; only the document gets them.
    return RowOf(Report::Compare).buildTable(Sources());
}

std::optional<std::string> OfferComparison::Page() const {
    // Rendered in the language of the context taken from the session's Context().
    return RenderReport(Document(), context_.languageCode, RowOf(Report::Compare).viewStylesheet);
}

}  // namespace vantrel

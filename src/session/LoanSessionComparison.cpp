// The comparison of the window's current loan with the files the user chose to compare.
#include <filesystem>

#include "session/LoanSession.h"
#include "session/OfferComparison.h"

namespace vantrel {
namespace {

// The current loan first, named by its file when it has one, then the files as they read now.
OfferComparison ComparisonOf(const LoanSession& session) {
    const std::string& file = session.files().currentFileName();
    std::string name = file.empty() ? session.strings().TrStrCompareCurrentLoan
                                    : std::filesystem::path(file).filename().string();
    std::vector<ComparedOffer> offers{CurrentLoanOffer(session, std::move(name))};
    const ComparedFiles& compared = session.comparedFiles();
    for (ComparedOffer& offer : ReadComparedOffers(compared.paths(), session, compared.today())) {
        offers.push_back(std::move(offer));
    }
    return OfferComparison(session, std::move(offers));
}

}  // namespace

std::string LoanSession::ComparisonDocument() const {
    return ComparisonOf(*this).Document();
}

ReportTable LoanSession::ComparisonTable() const {
    return ComparisonOf(*this).Table();
}

std::optional<std::string> LoanSession::ComparisonPage() const {
    return ComparisonOf(*this).Page();
}

}  // namespace vantrel

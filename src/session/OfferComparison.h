#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "documents/OfferComparisonDocument.h"
#include "documents/ReportTable.h"
#include "engine/OfferComparison.h"
#include "session/LoanSession.h"

namespace vantrel {

// Offers read from loan-conditions files, each calculated as the window calculates a file it
// opens, in the language and formats of `session`, with `today` as the window's start date.
// A file that does not open or a loan that is refused keeps its place with the reason in the
// session's language. Takes up to kMaxComparedOffers paths (std::invalid_argument otherwise).
std::vector<ComparedOffer> ReadComparedOffers(std::span<const std::string> paths,
                                              const LoanSession& session, Date today);

// The current loan of `session` as an offer named `name`.
ComparedOffer CurrentLoanOffer(const LoanSession& session, std::string name);

// A comparison of offers in the language and formats of the session it is made for. Money is
// compared in the currency of the first compared offer; an offer in another currency is not
// compared and says so.
class OfferComparison {
  public:
    OfferComparison(const LoanSession& session, std::vector<ComparedOffer> offers);

    const std::vector<ComparedOffer>& offers() const { return offers_; }
    // The document with the charts of the compared offers under the table.
    std::string Document() const;
    ReportTable Table() const;
    // The page the comparison's view shows; nullopt when it cannot be rendered.
    std::optional<std::string> Page() const;

  private:
    ReportSources Sources() const;
    // The balance and the cost so far of every compared offer; nullopt without one.
    std::optional<std::string> Charts() const;

    const LoanSession& session_;
    std::vector<ComparedOffer> offers_;
    DocumentContext context_;
};

}  // namespace vantrel

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/OfferComparison.h"
#include "localization/TrStrings.h"
#include "model/TimeUtils.h"

namespace vantrel {

// A file the comparison refuses to take, with the reason in the user's language.
class ComparedFileRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The loan-conditions files the window compares with its current loan, in the order they were
// added. They are read anew whenever the comparison is shown, so a changed file shows its
// changes and one that no longer opens keeps its place with the reason. The list belongs to
// the window's session: it is neither saved with the loan nor touched by opening another.
class ComparedFiles {
  public:
    // The current loan is always the first offer: the files take the other places.
    static constexpr size_t kMaxFiles = kMaxComparedOffers - 1;

    // `today` is the start date the files are calculated with, as when the window opens one.
    ComparedFiles(const TrStrings& strings, Date today) : strings_(strings), today_(today) {}

    const std::vector<std::string>& paths() const { return paths_; }
    size_t size() const { return paths_.size(); }
    Date today() const { return today_; }

    // Appends `path`; a file already in the list (by its absolute, normalised path) or one
    // beyond kMaxFiles throws ComparedFileRefused and the list stays as it is.
    void Add(const std::string& path);
    // Removes the file at `index` (std::out_of_range past the end).
    void Remove(size_t index);
    // Takes the files of a session that is moved into this one.
    void TakeOverFrom(const ComparedFiles& other);

  private:
    const TrStrings& strings_;
    Date today_;
    std::vector<std::string> paths_;
};

}  // namespace vantrel

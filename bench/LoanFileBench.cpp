// Opening hostile loan-conditions files near the 4 MB cap: each must open or be refused in well
// under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "documents/LoanConditionsFile.h"

namespace {

using vantrel::kMaxLoanFileSize;
using vantrel::LoanFileError;
using vantrel::ParseLoanConditions;

// `count` attributes a0="" a1="" ...
std::string Attributes(int first, int count) {
    std::string out;
    for (int i = first; i < first + count; ++i) out += " a" + std::to_string(i) + "=\"\"";
    return out;
}

void Open(benchmark::State& bench, const std::string& bytes) {
    bench.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : bench) {
        try {
            benchmark::DoNotOptimize(ParseLoanConditions(bytes));
        } catch (const LoanFileError&) {
        }
    }
}

// One element with as many attributes as fit under the cap (libxml2 alone takes tens of seconds
// for its pairwise duplicate check).
void BM_OpenFileWithHugeAttributeList(benchmark::State& bench) {
    std::string bytes = "<credit";
    for (int i = 0;; ++i) {
        const std::string attribute = Attributes(i, 1);
        if (bytes.size() + attribute.size() + 2 > kMaxLoanFileSize) break;
        bytes += attribute;
    }
    bytes += "/>";
    Open(bench, bytes);
}
BENCHMARK(BM_OpenFileWithHugeAttributeList)->Unit(benchmark::kMillisecond);

// As many elements with the given number of attributes as fit under the cap; the last is the
// most one element may have.
void BM_OpenFileOfElementsWithAttributes(benchmark::State& bench) {
    const std::string element = "<a" + Attributes(0, static_cast<int>(bench.range(0))) + "/>";
    std::string bytes = "<credit>";
    while (bytes.size() + element.size() + 16 < kMaxLoanFileSize) bytes += element;
    bytes += "</credit>";
    Open(bench, bytes);
}
BENCHMARK(BM_OpenFileOfElementsWithAttributes)
    ->Arg(0)
    ->Arg(8)
    ->Arg(vantrel::kMaxXmlAttributes)
    ->Unit(benchmark::kMillisecond);

}  // namespace

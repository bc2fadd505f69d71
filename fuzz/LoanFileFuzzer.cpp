// Feeds arbitrary bytes to the loan-conditions reader. A refusal (LoanFileError) is the expected
// answer to garbage; any other exception, crash, leak, hang or sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "documents/LoanConditionsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const vantrel::LoanConditions conditions = vantrel::ParseLoanConditions(
            std::string_view(reinterpret_cast<const char*>(data), size));
        (void)conditions;
    } catch (const vantrel::LoanFileError&) {
    }
    return 0;
}

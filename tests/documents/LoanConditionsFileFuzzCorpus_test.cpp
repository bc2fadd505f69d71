#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>

#include "LoanConditionsFileTestSupport.h"
#include "documents/LoanConditionsFile.h"

namespace vantrel {
namespace {

// Every input the fuzzer starts from (and every crash it once found, once added there) either
// opens or fails with LoanFileError; nothing else may escape the reader.
TEST(LoanConditionsFuzzCorpusTest, EveryFileOpensOrFailsCleanly) {
    const std::filesystem::path corpus = std::filesystem::path(VANTREL_SOURCE_DIR) / "fuzz/corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string bytes = testing_support::ReadBytes(entry.path().string());
        try {
            ParseLoanConditions(bytes);
        } catch (const LoanFileError&) {
        } catch (const std::exception& other) {
            ADD_FAILURE() << entry.path().filename() << ": " << other.what();
        }
    }
    EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace vantrel

#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace vantrel {

// Libraries that most runs of the programs do not need are opened by their soname when they
// are first used rather than linked: a linked library is loaded, with the libraries it needs,
// by every run.

// An opened library, or one of the functions or variables the program uses, is missing.
class SharedLibraryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SharedLibraryCloser {
    void operator()(void* handle) const;
};
using SharedLibraryHandle = std::unique_ptr<void, SharedLibraryCloser>;

// Opens the library `fileName` with every symbol bound at once. Throws SharedLibraryError
// "cannot load the <description> <fileName>: <reason>", e.g. "the workbook library".
SharedLibraryHandle OpenSharedLibrary(const std::string& fileName, const std::string& description);

// The address of `symbol` in the opened library. Throws SharedLibraryError
// "the <description> <fileName> has no <kind> <symbol>".
void* SharedLibrarySymbol(void* handle, const std::string& fileName, const std::string& description,
                          const char* kind, const char* symbol);

// Sets `pointer` to the function or variable `symbol` of the opened library; its type comes
// from the library's own header (decltype(&::symbol)), so that a changed declaration fails to
// compile.
template <typename Pointer>
void LookUpSymbol(const SharedLibraryHandle& handle, const std::string& fileName,
                  const std::string& description, const char* symbol, Pointer& pointer) {
    constexpr bool isFunction = std::is_function_v<std::remove_pointer_t<Pointer>>;
    void* address = SharedLibrarySymbol(handle.get(), fileName, description,
                                        isFunction ? "function" : "variable", symbol);
    pointer = reinterpret_cast<Pointer>(address);
}

}  // namespace vantrel

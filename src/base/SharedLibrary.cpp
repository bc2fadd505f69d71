/*
 * Opens libraries with dlopen and looks up their symbols with dlsym, turning each failure into a
 * SharedLibraryError whose message names the library's description and file name; an opened handle
 * is closed through dlclose when its owner goes.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

namespace vantrel {
namespace {

// dlerror() names the library at the start of its text; the message names it once.
std::string LoaderReason(const std::string& fileName) {
    // dlerror reports the most recent loader error and clears it, so it is read right after the
    // failed call.
    const char* reason = ::dlerror();
    std::string text = reason != nullptr ? reason : "unknown error";
    const std::string prefix = fileName + ": ";
    // For "libx.so" and the text "libx.so: cannot open", only "cannot open" remains.
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    return text;
}

}  // namespace

void SharedLibraryCloser::operator()(void* handle) const {
    ::dlclose(handle);
}

SharedLibraryHandle OpenSharedLibrary(const std::string& fileName, const std::string& description) {
    SharedLibraryHandle handle(::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle) {
        throw SharedLibraryError("cannot load the " + description + " " + fileName + ": " +
                                 LoaderReason(fileName));
    }
    return handle;
}

void* SharedLibrarySymbol(void* handle, const std::string& fileName, const std::string& description,
                          const char* kind, const char* symbol) {
    void* address = ::dlsym(handle, symbol);
    if (address == nullptr) {
        throw SharedLibraryError("the " + description + " " + fileName + " has no " + kind + " " +
                                 symbol);
    }
    return address;
}

}  // namespace vantrel

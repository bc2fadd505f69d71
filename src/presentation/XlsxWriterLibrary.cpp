#include "presentation/XlsxWriterLibrary.h"

#include <dlfcn.h>

#include <memory>

namespace vantrel {
namespace {

// dlerror() names the library at the start of its text; the message names it once.
std::string LoaderReason(const std::string& libraryName) {
    const char* reason = ::dlerror();
    std::string text = reason != nullptr ? reason : "unknown error";
    const std::string prefix = libraryName + ": ";
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    return text;
}

struct LibraryCloser {
    void operator()(void* handle) const { ::dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

template <typename Function>
void LookUp(void* handle, const std::string& libraryName, const char* name, Function& function) {
    void* symbol = ::dlsym(handle, name);
    if (symbol == nullptr) {
        throw XlsxWriterLibraryError("the workbook library " + libraryName + " has no function " +
                                     name);
    }
    function = reinterpret_cast<Function>(symbol);
}

}  // namespace

const char* XlsxWriterLibraryName() {
    return VANTREL_XLSXWRITER_SONAME;
}

XlsxWriterFunctions LoadXlsxWriterLibrary(const std::string& libraryName) {
    LibraryHandle handle(::dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle) {
        throw XlsxWriterLibraryError("cannot load the workbook library " + libraryName + ": " +
                                     LoaderReason(libraryName));
    }
    XlsxWriterFunctions functions;
    // The member and the library's function have the same name.
#define VANTREL_LOOK_UP(name) LookUp(handle.get(), libraryName, #name, functions.name)
    VANTREL_LOOK_UP(workbook_new_opt);
    VANTREL_LOOK_UP(workbook_add_worksheet);
    VANTREL_LOOK_UP(workbook_add_format);
    VANTREL_LOOK_UP(workbook_close);
    VANTREL_LOOK_UP(worksheet_write_string);
    VANTREL_LOOK_UP(worksheet_write_number);
    VANTREL_LOOK_UP(worksheet_write_datetime);
    VANTREL_LOOK_UP(worksheet_write_blank);
    VANTREL_LOOK_UP(worksheet_merge_range);
    VANTREL_LOOK_UP(worksheet_set_column);
    VANTREL_LOOK_UP(worksheet_freeze_panes);
    VANTREL_LOOK_UP(format_set_bold);
    VANTREL_LOOK_UP(format_set_bg_color);
    VANTREL_LOOK_UP(format_set_align);
    VANTREL_LOOK_UP(format_set_border);
    VANTREL_LOOK_UP(format_set_num_format);
    VANTREL_LOOK_UP(lxw_strerror);
#undef VANTREL_LOOK_UP
    // The functions are used until the process ends: the library stays open.
    static_cast<void>(handle.release());
    return functions;
}

const XlsxWriterFunctions& XlsxWriter() {
    // A static's initialisation runs once even when threads race to it; when it throws, the
    // next call runs it again.
    static const XlsxWriterFunctions functions = LoadXlsxWriterLibrary(XlsxWriterLibraryName());
    return functions;
}

}  // namespace vantrel

#include "presentation/XlsxWriterLibrary.h"

namespace vantrel {

const char* XlsxWriterLibraryName() {
    return VANTREL_XLSXWRITER_SONAME;
}

XlsxWriterFunctions LoadXlsxWriterLibrary(const std::string& libraryName) {
    const std::string description = "workbook library";
    SharedLibraryHandle handle = OpenSharedLibrary(libraryName, description);
    XlsxWriterFunctions functions;
    // The member and the library's function have the same name.
#define VANTREL_LOOK_UP(name) LookUpSymbol(handle, libraryName, description, #name, functions.name)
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

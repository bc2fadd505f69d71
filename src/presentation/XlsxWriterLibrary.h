#pragma once

#include <xlsxwriter.h>

#include <string>

#include "base/SharedLibrary.h"

namespace vantrel {

// The workbook library is opened when the first workbook is written rather than linked: a
// linked library, with the compression and crypto libraries it needs, would be loaded by every
// run of the programs, and most runs write no workbook.

// The functions of the workbook library that the export calls. Their types come from the
// library's own header, so that a changed signature fails to compile.
struct XlsxWriterFunctions {
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
    decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
    decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_bg_color) format_set_bg_color = nullptr;
    decltype(&::format_set_align) format_set_align = nullptr;
    decltype(&::format_set_border) format_set_border = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
};

// The file name of the workbook library the program was built against.
const char* XlsxWriterLibraryName();

// The workbook library's functions, opened at the first call (from any thread) and kept for the
// rest of the process. Throws SharedLibraryError when the library or a function is missing;
// the next call tries again.
const XlsxWriterFunctions& XlsxWriter();

// Opens the shared library `libraryName` and looks up every function the export calls. Throws
// SharedLibraryError naming the library, and the function when one is missing; a library
// that lacks a function is closed again.
XlsxWriterFunctions LoadXlsxWriterLibrary(const std::string& libraryName);

}  // namespace vantrel

#pragma once

#include <QString>

namespace vantrel {

// The URL scheme under which the report views find the program's embedded resources:
// "res://" + program path + "/RT_HTML/" + resource name.
inline constexpr char kResourceScheme[] = "res";

// Prepares the process for the report views; call once before the QApplication exists.
// Registers the "res" scheme, keeps the browser to the helper processes the views use (one page
// process, no launcher of unsandboxed helpers) and, only when running as root (where Chromium
// refuses to start its sandbox), turns the sandbox off.
void ConfigureWebEngineProcess();

// "res://" + the program's own file path: the base of every resource link of the pages.
QString ResourceBaseUrl();

}  // namespace vantrel

#pragma once

#include <QString>

namespace vantrel {

// The folder a file dialog starts in: the folder of the loan's file when it has one, else the
// folder last chosen in a file dialog (kept in the settings across runs), else the home
// folder, never the working folder the program happened to be started from.
QString DialogStartFolder(const QString& currentFile);

// Keeps the folder of a file just opened or written as the last folder used.
void RememberDialogFolder(const QString& chosenFile);

}  // namespace vantrel

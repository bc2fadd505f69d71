#pragma once

#include <QString>

namespace vantrel {

// Lets Qt's own dialogs (print, print preview, file dialogs, message box buttons) speak the
// interface language ("en", "fr", "de", "ru"), from the Qt translations installed on the
// system. English, or a language without installed translations, leaves Qt's English texts.
void UseQtDialogsLanguage(const QString& code);

}  // namespace vantrel

#pragma once

#include <QIcon>
#include <QString>

namespace vantrel {

// The small flag the language button shows for a language code ("en", "ru", "fr", "de");
// a null icon for any other code.
QIcon LanguageFlag(const QString& code);

}  // namespace vantrel

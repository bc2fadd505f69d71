#pragma once

#include <QString>

namespace vantrel {

// The per-user settings store: organisation "Dunmere", application "Vantrel". Its one value is
// "Language".
inline constexpr char kSettingsOrganization[] = "Dunmere";
inline constexpr char kSettingsApplication[] = "Vantrel";

// The stored text, or empty when the value is missing or not a text.
QString ReadSettingString(const QString& name);
// Stores a text; a store that cannot be written is left alone silently.
void WriteSettingString(const QString& name, const QString& text);

// The interface language of a first start: the desktop's language when it is German, English,
// French or Russian, else English ("de", "en", "fr", "ru").
QString FirstStartLanguage();

// The major version of the HTML view component in use (the Qt WebEngine version).
int BrowserMajorVersion();

}  // namespace vantrel

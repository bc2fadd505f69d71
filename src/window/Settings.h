#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// The per-user settings store: organisation "Dunmere", application "Vantrel". It holds the
// "Language", the list of "RecentFiles" and the "LastFolder" of the file dialogs.
inline constexpr char kSettingsOrganization[] = "Dunmere";
inline constexpr char kSettingsApplication[] = "Vantrel";

// The stored text, or empty when the value is missing or not a text.
QString ReadSettingString(const QString& name);
// Stores a text; a store that cannot be written is left alone silently.
void WriteSettingString(const QString& name, const QString& text);

// The stored list of texts, or empty when the value is missing or not a list of texts.
QStringList ReadSettingStringList(const QString& name);
// Stores a list of texts; a store that cannot be written is left alone silently.
void WriteSettingStringList(const QString& name, const QStringList& texts);

// The interface language of a first start: the desktop's language when it is German, English,
// French or Russian, else English ("de", "en", "fr", "ru").
QString FirstStartLanguage();

}  // namespace vantrel

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The per-user settings store: organisation "Dunmere", application "Vantrel". It holds the
// "Language", the list of "RecentFiles", the "LastFolder" of the file dialogs and the main
// window's "WindowGeometry" and "WindowMaximized".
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

// The stored rectangle (the window's place and size), or nothing when it is missing or not a
// rectangle.
std::optional<QRect> ReadSettingRect(const QString& name);
void WriteSettingRect(const QString& name, const QRect& rect);
// The stored yes or no, false when it is missing or not one.
bool ReadSettingFlag(const QString& name);
void WriteSettingFlag(const QString& name, bool flag);

// The interface language of a first start: the desktop's language when it is German, English,
// French or Russian, else English ("de", "en", "fr", "ru").
QString FirstStartLanguage();

}  // namespace vantrel

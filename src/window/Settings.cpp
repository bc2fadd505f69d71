#include "window/Settings.h"

#include <QLocale>
#include <QSettings>
#include <QVariant>

#include "localization/InterfaceLanguage.h"
#include "window/TextConversions.h"

namespace vantrel {
namespace {

// Synced at once, so that the next start finds the value even if this run ends abruptly.
void WriteSettingValue(const QString& name, const QVariant& value) {
    QSettings settings(kSettingsOrganization, kSettingsApplication);
    settings.setValue(name, value);
    settings.sync();
}

}  // namespace

QString ReadSettingString(const QString& name) {
    const QSettings settings(kSettingsOrganization, kSettingsApplication);
    const QVariant value = settings.value(name);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void WriteSettingString(const QString& name, const QString& text) {
    WriteSettingValue(name, text);
}

QStringList ReadSettingStringList(const QString& name) {
    const QSettings settings(kSettingsOrganization, kSettingsApplication);
    const QVariant value = settings.value(name);
    // A list of one entry reads back as a plain text from the INI format.
    if (value.typeId() == QMetaType::QString) return {value.toString()};
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QVariantList) {
        return {};
    }
    QStringList texts;
    for (const QVariant& entry : value.toList()) {
        if (entry.typeId() == QMetaType::QString) texts << entry.toString();
    }
    return texts;
}

void WriteSettingStringList(const QString& name, const QStringList& texts) {
    WriteSettingValue(name, texts);
}

std::optional<QRect> ReadSettingRect(const QString& name) {
    const QSettings settings(kSettingsOrganization, kSettingsApplication);
    const QVariant value = settings.value(name);
    if (value.typeId() != QMetaType::QRect) return std::nullopt;
    return value.toRect();
}

void WriteSettingRect(const QString& name, const QRect& rect) {
    WriteSettingValue(name, rect);
}

bool ReadSettingFlag(const QString& name) {
    const QSettings settings(kSettingsOrganization, kSettingsApplication);
    // The INI format reads a stored bool back as the text "true" or "false".
    const QVariant value = settings.value(name);
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1String("true");
}

void WriteSettingFlag(const QString& name, bool flag) {
    WriteSettingValue(name, flag);
}

QString FirstStartLanguage() {
    const QString code = QLocale::languageToCode(QLocale::system().language());
    return ToQString(LanguageForLocale(ToStdString(code)));
}

}  // namespace vantrel

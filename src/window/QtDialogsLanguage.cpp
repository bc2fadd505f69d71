/*
 * Keeps at most one Qt translator for Qt's own dialogs, held in a static and replaced on each
 * call.
 */
#include "window/QtDialogsLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace vantrel {

void UseQtDialogsLanguage(const QString& code) {
    static std::unique_ptr<QTranslator> installed;
    // The earlier translator is always removed first, so English or a failed load leaves none
    // installed.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (code == QLatin1String("en")) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

}  // namespace vantrel

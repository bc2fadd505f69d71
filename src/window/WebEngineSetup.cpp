#include "window/WebEngineSetup.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QWebEngineUrlScheme>

namespace vantrel {

namespace {

void RegisterResourceScheme() {
    if (QWebEngineUrlScheme::schemeByName(kResourceScheme).name() == kResourceScheme) return;
    QWebEngineUrlScheme scheme(kResourceScheme);
    // "res:///abs/path/RT_HTML/NAME": a path and no host.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Secure so that pages on it are not treated as insecure content; deliberately not local:
    // a local scheme would let page script read file: URLs.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void AppendChromiumFlag(const QByteArray& flag) {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.split(' ').contains(flag)) return;
    if (!flags.isEmpty()) flags += ' ';
    flags += flag;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

}  // namespace

void ConfigureWebEngineProcess() {
    // Chromium will not start its sandbox as root; a normal user always keeps it.
    if (geteuid() == 0) AppendChromiumFlag("--no-sandbox");
    // Lets the views ask for a garbage collection after replacing their documents.
    AppendChromiumFlag("--js-flags=--expose-gc");
    // All views show the program's own pages: one renderer process for all of them starts
    // much faster and takes less memory than one process per view.
    AppendChromiumFlag("--renderer-process-limit=1");
    // The engine would also start a second helper process that only launches helpers without
    // a sandbox, which the views never ask for; the page process comes from the other one.
    // Starting it competes for the processor with everything else at start.
    AppendChromiumFlag("--no-unsandboxed-zygote");
    RegisterResourceScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QString ResourceBaseUrl() {
    QString path = QCoreApplication::applicationFilePath();
    if (!path.startsWith('/')) path.prepend('/');
    return QStringLiteral("res://") + path;
}

}  // namespace vantrel

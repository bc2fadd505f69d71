#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace vantrel {

// The letter `caption` marks as its mnemonic ("&x"; "&&" is a plain "&"), in lower case so that
// captions compare regardless of letter case; a null QChar when it marks none.
QChar MnemonicLetter(const QString& caption);

// The text `caption` shows: without its mnemonic marker, "&&" as a plain "&", and a lone "&" at
// the end dropped.
QString WithoutMnemonic(const QString& caption);

// `caption`, a plain text, as a caption with a mnemonic: "&" before its first letter (in any
// script) whose lower case is not in `taken`, and every "&" of the text doubled so that it
// shows as itself. Without a free letter the caption gets no mnemonic.
QString WithMnemonic(const QString& caption, const QSet<QChar>& taken);

// `captions`, plain texts in the order they choose, each with a mnemonic not in `taken` nor
// chosen by another: each takes its first free letter that still leaves a letter to every
// caption after it (so that one caption's choice does not leave a later one without), and
// otherwise, where the letters do not go round, its first free letter if any.
QStringList WithMnemonics(const QStringList& captions, const QSet<QChar>& taken);

// The mnemonic letters of the captions under `root` (buttons, and labels that lead to a field)
// other than those of `except`. Hidden controls count as well: the letters stay the same while
// a control is shown or hidden, as the language button is once a language is applied.
QSet<QChar> MnemonicsInUse(const QWidget* root, const QList<const QWidget*>& except);

}  // namespace vantrel

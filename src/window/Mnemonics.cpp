/*
 * Reads, strips and assigns the "&" mnemonic markers of captions, where "&" marks the next
 * character and "&&" shows a plain "&". WithMnemonics gives letters to a whole set of captions:
 * first through a backtracking search in ChooseFrom, and otherwise greedily. MnemonicsInUse
 * gathers the letters already held by controls under a widget, for callers to pass as `taken`.
 */
#include "window/Mnemonics.h"

#include <QAbstractButton>
#include <QLabel>

namespace vantrel {

QChar MnemonicLetter(const QString& caption) {
    // The bound i + 1 < size ignores a lone "&" at the end. For example, "Save && &Quit" steps
    // over the "&&" and returns 'q'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toLower();
        ++i;  // "&&" marks nothing
    }
    return {};
}

QString WithoutMnemonic(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The marker is skipped and the character after it kept, so "&&" gives one "&" and "&S"
        // gives "S". A marker that is the last character ends the text.
        if (caption[i] == u'&' && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

QString WithMnemonic(const QString& caption, const QSet<QChar>& taken) {
    QString marked;
    marked.reserve(caption.size() + 2);
    bool chosen = false;
    for (const QChar c : caption) {
        if (c == u'&') {
            marked += QStringLiteral("&&");
            continue;
        }
        if (!chosen && c.isLetter() && !taken.contains(c.toLower())) {
            marked += u'&';
            chosen = true;
        }
        marked += c;
    }
    return marked;
}

namespace {

// Gives captions[index] and every one after it a free letter, each the first that lets the
// rest have one; false, with `chosen` and `taken` as they were, when that is not possible.
bool ChooseFrom(const QStringList& captions, qsizetype index, QSet<QChar>& taken,
                QList<QChar>& chosen) {
    if (index == captions.size()) return true;
    // Letters are tried in the caption's order and undone when a later caption is left with none.
    // For "Ab" then "A", giving 'a' to the first leaves the second nothing, so the first gets 'b'
    // and the second 'a'.
    for (const QChar c : captions[index]) {
        const QChar letter = c.toLower();
        if (!c.isLetter() || taken.contains(letter)) continue;
        taken.insert(letter);
        chosen.append(letter);
        if (ChooseFrom(captions, index + 1, taken, chosen)) return true;
        chosen.removeLast();
        taken.remove(letter);
    }
    return false;
}

}  // namespace

QStringList WithMnemonics(const QStringList& captions, const QSet<QChar>& taken) {
    QStringList marked;
    QSet<QChar> used = taken;
    QList<QChar> chosen;
    if (ChooseFrom(captions, 0, used, chosen)) {
        for (qsizetype i = 0; i < captions.size(); ++i) {
            // Every other letter counts as taken, so that the chosen one is marked.
            QSet<QChar> others;
            // Non-letters in `others` change nothing, since WithMnemonic marks only letters. The
            // first letter whose lower case equals chosen[i] gets the "&".
            for (const QChar c : captions[i]) others.insert(c.toLower());
            others.remove(chosen[i]);
            marked << WithMnemonic(captions[i], others);
        }
        return marked;
    }
    // Reached when no assignment covers every caption. Each caption in turn takes its first free
    // letter, and the letter it got joins `used`.
    used = taken;
    for (const QString& caption : captions) {
        marked << WithMnemonic(caption, used);
        if (const QChar letter = MnemonicLetter(marked.last()); !letter.isNull()) {
            used.insert(letter);
        }
    }
    return marked;
}

QSet<QChar> MnemonicsInUse(const QWidget* root, const QList<const QWidget*>& except) {
    QSet<QChar> letters;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (except.contains(widget)) continue;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            caption = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                   label != nullptr && label->buddy() != nullptr) {
            caption = label->text();
        }
        if (const QChar letter = MnemonicLetter(caption); !letter.isNull()) letters.insert(letter);
    }
    return letters;
}

}  // namespace vantrel

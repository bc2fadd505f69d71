// The choice of a mnemonic for a caption the session composes, and the reading of the letters
// the other captions already use.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include "window/Mnemonics.h"

using namespace vantrel;

namespace {

QSet<QChar> Letters(const QString& letters) {
    QSet<QChar> set;
    for (const QChar c : letters) set.insert(c);
    return set;
}

}  // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT

  private slots:
    // The first letter not taken, compared in lower case, in any script; "&" shows as itself.
    void firstFreeLetterIsMarked_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("marked");
        const auto row = [](const char* name, const char* caption, const char* taken,
                            const char* marked) {
            QTest::newRow(name) << QString::fromUtf8(caption) << QString::fromUtf8(taken)
                                << QString::fromUtf8(marked);
        };
        row("nothing taken", "Down payment (%):", "", "&Down payment (%):");
        row("capital taken in lower case", "Down payment (%):", "d", "D&own payment (%):");
        row("main tab in English", "Purchase price (USD):", "crydtosavpxleh",
            "P&urchase price (USD):");
        row("spaces and signs are no letters", "Loan term (months):", "loan",
            "Loan &term (months):");
        row("digits are no letters", "12 months", "", "12 &months");
        row("accented letter is its own", "Durée du prêt (mois):", "dure",
            "Dur&ée du prêt (mois):");
        row("Cyrillic", "Срок кредита (мес.):", "срок", "Срок кр&едита (мес.):");
        row("ampersand kept", "R&D costs:", "r", "R&&&D costs:");
        row("no free letter", "A&b", "ab", "A&&b");
    }
    void firstFreeLetterIsMarked() {
        QFETCH(QString, caption);
        QFETCH(QString, taken);
        QFETCH(QString, marked);
        QCOMPARE(WithMnemonic(caption, Letters(taken)), marked);
        // The marked caption reads as the caption and marks the letter chosen, in lower case.
        QCOMPARE(WithoutMnemonic(marked), caption);
        const QChar letter = MnemonicLetter(marked);
        QVERIFY(letter.isNull() || !taken.contains(letter));
    }

    // Captions chosen together: in their order, each its first free letter unless that leaves a
    // later one without.
    void captionsChooseInTurn_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("first free letters")
            << QStringList{"Down", "Doom"} << QString() << QStringList{"&Down", "D&oom"};
        QTest::newRow("a later caption's only letter")
            << QStringList{"ab", "A:"} << QString() << QStringList{"a&b", "&A:"};
        QTest::newRow("letters do not go round")
            << QStringList{"a", "A", "b"} << QString() << QStringList{"&a", "A", "&b"};
        // The main tab in Russian with the annuity payment and the term in years.
        QTest::newRow("Russian, term in years")
            << QStringList{QStringLiteral("Аннуит. платеж (USD):"),
                           QStringLiteral("Первонач. взнос (%):"),
                           QStringLiteral("Срок кредита (лет):")}
            << QStringLiteral("валдуоскпеэянт")
            << QStringList{QStringLiteral("Анну&ит. платеж (USD):"),
                           QStringLiteral("Первона&ч. взнос (%):"),
                           QStringLiteral("С&рок кредита (лет):")};
    }
    void captionsChooseInTurn() {
        QFETCH(QStringList, captions);
        QFETCH(QString, taken);
        QFETCH(QStringList, marked);
        QCOMPARE(WithMnemonics(captions, Letters(taken)), marked);
    }

    void letterMarkedByCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("letter");
        QTest::newRow("first") << "&Currency:"
                               << "c";
        QTest::newRow("inside") << "Loan interest &rate(%):"
                                << "r";
        QTest::newRow("after ampersand") << "R&&D &costs:"
                                         << "c";
        QTest::newRow("ampersand only") << "R&&D"
                                        << "";
        QTest::newRow("trailing marker") << "Save as ...&"
                                         << "";
        QTest::newRow("Cyrillic") << QStringLiteral("&Валюта:") << QStringLiteral("в");
        QTest::newRow("plain") << "Options"
                               << "";
    }
    void letterMarkedByCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, letter);
        const QChar marked = MnemonicLetter(caption);
        QCOMPARE(marked.isNull() ? QString() : QString(marked), letter);
    }

    // Buttons and labels that lead to a field count, hidden or not; a plain label and the
    // captions being chosen do not.
    void lettersInUseAreReadFromTheControls() {
        QWidget page;
        auto* field = new QLineEdit(&page);
        auto* currency = new QLabel(QStringLiteral("&Currency:"), &page);
        currency->setBuddy(field);
        new QLabel(QStringLiteral("&Banner"), &page);
        auto* hidden = new QPushButton(QStringLiteral("&Language"), &page);
        hidden->hide();
        new QPushButton(QStringLiteral("Se&t ..."), &page);
        auto* composed = new QLabel(QStringLiteral("&Purchase price:"), &page);
        composed->setBuddy(field);
        QCOMPARE(MnemonicsInUse(&page, {composed}), Letters(QStringLiteral("ctl")));
    }
};

QTEST_MAIN(MnemonicsTest)
#include "MnemonicsTest.moc"

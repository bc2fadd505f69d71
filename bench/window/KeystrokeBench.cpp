// What a key typed into an input costs the window: the typed text is not read (no
// recalculation, no page), only the field and the mark over the loan's views change.
//   BM_KeyInPriceField   a digit and a Backspace typed into the price field
//   BM_KeyInStartDate    a digit typed into the start date, section by section
// Run on the offscreen platform: build/bench/vantrel_keystroke_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "window/DateField.h"
#include "window/MainForm.h"
#include "window/WebEngineSetup.h"

namespace {

std::unique_ptr<vantrel::TMainForm> form;

void TypeKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void BM_KeyInPriceField(benchmark::State& state) {
    auto* price = form->findChild<QLineEdit*>(QStringLiteral("edBaseValue"));
    price->setFocus();
    for (auto _ : state) {
        TypeKey(price, Qt::Key_1, QStringLiteral("1"));
        TypeKey(price, Qt::Key_Backspace, QString());
    }
    benchmark::DoNotOptimize(price->text());
}
BENCHMARK(BM_KeyInPriceField);

void BM_KeyInStartDate(benchmark::State& state) {
    auto* date = form->findChild<vantrel::DateField*>(QStringLiteral("dtpOpenDate"));
    date->setFocus(Qt::TabFocusReason);
    int key = 0;
    for (auto _ : state) {
        const int digit = 1 + key++ % 8;
        TypeKey(date, static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit));
    }
    benchmark::DoNotOptimize(date->text());
}
BENCHMARK(BM_KeyInStartDate);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    form = std::make_unique<vantrel::TMainForm>(vantrel::MakeDate(2009, 1, 15),
                                                vantrel::DocumentFormatSettings{});
    form->ApplyLanguage(QStringLiteral("en"));
    form->show();
    form->FinishStartup({});
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.reset();
    return 0;
}

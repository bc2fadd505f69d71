// Speed and memory of the window, measured on the offscreen platform:
//   refresh   a changed rate field is left -> new result page shown (50 runs)
//   variants  the variants tab of a 360-month loan in annuity-payment input (20 runs)
//   charts    the charts tab of a 360-month loan shown after a recalculation (20 runs)
//   startup   prints the wall-clock time when the first result page is shown, then exits
//   memory    Pss of the process and its browser processes after 200, 1000 and 5000
//             recalculations
//   early     the early repayment tab of a 360-month loan with 50 extra repayments: an entry
//             changed -> new comparison page shown, and the session's part of it (30 runs)
// With --plain a bare ReportView shows the session's pages instead of the main window.
#include <malloc.h>
#include <time.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../BenchLoans.h"
#include "session/LoanSession.h"
#include "window/EarlyRepaymentTab.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/WebEngineSetup.h"

namespace {

using vantrel::ReportView;

long long WallClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

vantrel::Date Today() {
    const QDate today = QDate::currentDate();
    return vantrel::MakeDate(today.year(), today.month(), today.day());
}

// Runs `trigger` and waits for the view's next page; the milliseconds in between, or -1.
double TimeUntilPageShown(ReportView* view, const std::function<void()>& trigger) {
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    auto shown = QObject::connect(view, &ReportView::pageShown, &loop, [&] {
        if (elapsed < 0) elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    // A timer of its own, gone with the wait: a pending single shot would outlive the loop by
    // its full time-out and show up in the memory figures as growth.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(30000);
    clock.start();
    trigger();
    if (elapsed < 0) loop.exec();
    QObject::disconnect(shown);
    return elapsed;
}

// Lets late events of the last run settle outside the measured time.
void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The start of the text the view shows, to tell what was measured.
QString ShownText(ReportView* view, int length) {
    QEventLoop loop;
    QString text;
    view->page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                [&](const QVariant& value) {
                                    text = value.toString();
                                    loop.quit();
                                });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return QString::number(text.size()) + " characters: " + text.left(length).simplified();
}

bool WaitForFirstPage(ReportView* view) {
    return TimeUntilPageShown(view, [] {}) >= 0;
}

void ReportTimes(const char* name, std::vector<double> samples, double targetMs) {
    std::sort(samples.begin(), samples.end());
    const bool failed = samples.empty() || samples.front() < 0;
    const double median = failed ? -1 : samples[samples.size() / 2];
    std::printf("%s: runs %zu, median %.1f ms, min %.1f ms, max %.1f ms, target <= %.0f ms: %s\n",
                name, samples.size(), median, failed ? -1 : samples.front(),
                failed ? -1 : samples.back(), targetMs,
                failed ? "NO PAGE" : (median <= targetMs ? "met" : "MISSED"));
}

// --- Memory of the process tree ----------------------------------------------------------

std::map<int, int> ParentsOfAllProcesses() {
    std::map<int, int> parents;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number) continue;
        std::ifstream stat("/proc/" + entry.toStdString() + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        const auto close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        parents[pid] = parent;
    }
    return parents;
}

// Pss counts a share of the pages a process shares with others, and so changes when other
// programs using the same libraries come and go; so do its clean private pages. The pages it
// wrote and shares with no one are its own: a leak shows there, whatever else runs on the
// machine.
struct MemoryKb {
    long pss = 0;
    long own = 0;  // Private_Dirty
};

MemoryKb MemoryOf(int pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    MemoryKb memory;
    while (rollup >> key) {
        long value = 0;
        if (key == "Pss:" || key == "Private_Dirty:") {
            rollup >> value;
            (key == "Pss:" ? memory.pss : memory.own) += value;
        }
        rollup.ignore(4096, '\n');
    }
    return memory;
}

double Mb(long kb) {
    return static_cast<double>(kb) / 1024;
}

struct ProcessMemory {
    std::string kind;  // "main", or the browser process's type
    MemoryKb memory;
};

// This process and all its descendants, by process id.
std::map<int, ProcessMemory> ProcessTree() {
    const auto parents = ParentsOfAllProcesses();
    std::vector<int> tree{static_cast<int>(getpid())};
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i]) tree.push_back(pid);
    std::map<int, ProcessMemory> processes;
    for (int pid : tree) {
        std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
        std::string text((std::istreambuf_iterator<char>(cmdline)), {});
        const auto type = text.find("--type=");
        processes[pid] = {type == std::string::npos
                              ? "main"
                              : text.substr(type + 7, text.find('\0', type) - type - 7),
                          MemoryOf(pid)};
    }
    return processes;
}

// The summed memory of this process and all its descendants, each shown.
MemoryKb ProcessTreeMemory(int* processes) {
    const auto tree = ProcessTree();
    MemoryKb total;
    for (const auto& [pid, process] : tree) {
        total.pss += process.memory.pss;
        total.own += process.memory.own;
        std::printf("  pid %d %s: %.1f MB Pss, %.1f MB written\n", pid, process.kind.c_str(),
                    Mb(process.memory.pss), Mb(process.memory.own));
    }
    *processes = static_cast<int>(tree.size());
    return total;
}

// The lowest written memory of each process over a stretch of recalculations. A view starts
// a fresh document every hundred pages and the page process collects its garbage when it
// will, so one sample may sit anywhere within two megabytes; the floor of a hundred pages is
// what a leak would lift.
class MemoryFloor {
  public:
    void Sample() {
        for (const auto& [pid, process] : ProcessTree()) {
            auto [entry, added] = lowest_.try_emplace(pid, process);
            if (!added && process.memory.own < entry->second.memory.own)
                entry->second.memory.own = process.memory.own;
        }
    }
    void Print() const {
        std::printf("  lowest written over the last 100 recalculations:");
        for (const auto& [pid, process] : lowest_)
            std::printf(" pid %d %.1f MB", pid, Mb(process.memory.own));
        std::printf("\n");
    }
    void Clear() { lowest_.clear(); }

  private:
    std::map<int, ProcessMemory> lowest_;
};

// --- What is measured: the main window, or a bare view over the session --------------------

class Subject {
  public:
    virtual ~Subject() = default;
    virtual ReportView* ResultView() = 0;
    // Changes the rate to `rate` and leaves the field: the window recalculates.
    virtual void ChangeRate(const QString& rate) = 0;
    // Annuity-payment input, a term of 360 months.
    virtual void PrepareLongAnnuityLoan() = 0;
    virtual ReportView* VariantsView() = 0;
    virtual void ShowVariants() = 0;
    virtual void LeaveVariants() = 0;
    virtual ReportView* ChartsView() = 0;
    virtual void ShowCharts() = 0;
    virtual void LeaveCharts() = 0;
};

class PlainSubject : public Subject {
  public:
    PlainSubject() : session_(Today(), {}) {
        session_.programPath = QCoreApplication::applicationFilePath().toStdString();
        result_.resize(360, 420);
        variants_.resize(744, 450);
        charts_.resize(744, 450);
        result_.show();
        variants_.show();
        charts_.show();
        session_.Recalculate();
        result_.ShowPage(QString::fromStdString(session_.ResultPage().value_or("")));
    }
    ReportView* ResultView() override { return &result_; }
    void ChangeRate(const QString& rate) override {
        session_.form().rateText = rate.toStdString();
        session_.Recalculate();
        if (auto page = session_.ResultPage()) result_.ShowPage(QString::fromStdString(*page));
    }
    void PrepareLongAnnuityLoan() override {
        session_.form().maturityText = "360";
        session_.SwitchToAnnuityValueInput();
    }
    ReportView* VariantsView() override { return &variants_; }
    void ShowVariants() override {
        if (auto page = session_.VariantsPage()) variants_.ShowPage(QString::fromStdString(*page));
    }
    void LeaveVariants() override {}
    ReportView* ChartsView() override { return &charts_; }
    void ShowCharts() override {
        if (auto page = session_.ChartsPage()) charts_.ShowPage(QString::fromStdString(*page));
    }
    void LeaveCharts() override {}

  private:
    vantrel::LoanSession session_;
    ReportView result_;
    ReportView variants_;
    ReportView charts_;
};

class MainFormSubject : public Subject {
  public:
    MainFormSubject() : form_(Today(), {}) {
        form_.ApplyLanguage("en");
        form_.FinishStartup({});
        form_.show();
        form_.activateWindow();
        rate_ = Find<QLineEdit>("edLoanInterestRate");
        maturity_ = Find<QLineEdit>("edMaturityOfLoan");
        baseValue_ = Find<QLineEdit>("edBaseValue");
        tabs_ = Find<QTabWidget>("PageControl1");
        variantsTab_ = Find<QWidget>("tsVariants");
        annuityValue_ = Find<QToolButton>("sbAnnuityValue");
        result_ = Find<ReportView>("wbResult");
        variants_ = Find<ReportView>("wbVariantSet");
        chartsTab_ = Find<QWidget>("tsCharts");
        charts_ = Find<ReportView>("wbCharts");
    }
    bool Complete() const {
        return rate_ && maturity_ && baseValue_ && tabs_ && variantsTab_ && annuityValue_ &&
               result_ && variants_ && chartsTab_ && charts_;
    }
    ReportView* ResultView() override { return result_; }
    void ChangeRate(const QString& rate) override { Type(rate_, rate, baseValue_); }
    void PrepareLongAnnuityLoan() override {
        annuityValue_->click();
        Type(maturity_, "360", rate_);
    }
    ReportView* VariantsView() override { return variants_; }
    void ShowVariants() override { tabs_->setCurrentWidget(variantsTab_); }
    void LeaveVariants() override { tabs_->setCurrentIndex(0); }
    ReportView* ChartsView() override { return charts_; }
    void ShowCharts() override { tabs_->setCurrentWidget(chartsTab_); }
    void LeaveCharts() override { tabs_->setCurrentIndex(0); }

  private:
    template <typename W>
    W* Find(const char* name) {
        W* widget = form_.findChild<W*>(name);
        if (!widget) std::fprintf(stderr, "control %s not found\n", name);
        return widget;
    }
    // Types `text` into `field` as the user would, then moves the focus on.
    static void Type(QLineEdit* field, const QString& text, QWidget* next) {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        field->insert(text);
        next->setFocus(Qt::TabFocusReason);
    }

    vantrel::TMainForm form_;
    QLineEdit *rate_, *maturity_, *baseValue_;
    QTabWidget* tabs_;
    QWidget* variantsTab_;
    QToolButton* annuityValue_;
    ReportView *result_, *variants_;
    QWidget* chartsTab_;
    ReportView* charts_;
};

std::unique_ptr<Subject> MakeSubject(bool plain) {
    if (!plain) {
        auto form = std::make_unique<MainFormSubject>();
        if (form->Complete()) return form;
        std::fprintf(stderr, "main window incomplete\n");
        return nullptr;
    }
    return std::make_unique<PlainSubject>();
}

// Alternates the rate so that every run changes the field; an odd run leaves 17 %. The window
// starts at 16 %, so the runs count from 1: leaving a field unchanged calculates nothing.
QString RateOfRun(int run) {
    return run % 2 == 0 ? QStringLiteral("16") : QStringLiteral("17");
}

int RunRefresh(Subject& subject) {
    std::vector<double> samples;
    for (int run = 1; run <= 50; ++run) {
        samples.push_back(
            TimeUntilPageShown(subject.ResultView(), [&] { subject.ChangeRate(RateOfRun(run)); }));
        Settle(20);
    }
    ReportTimes("refresh after leaving the rate field", samples, 4);
    std::printf("  result page shown: %s\n", qPrintable(ShownText(subject.ResultView(), 400)));
    return 0;
}

int RunVariants(Subject& subject) {
    subject.PrepareLongAnnuityLoan();
    Settle(500);
    std::vector<double> samples;
    for (int run = 0; run < 20; ++run) {
        samples.push_back(
            TimeUntilPageShown(subject.VariantsView(), [&] { subject.ShowVariants(); }));
        Settle(20);
        subject.LeaveVariants();
        Settle(50);
    }
    ReportTimes("variants tab, 360 months, annuity-payment input", samples, 100);
    subject.ShowVariants();
    Settle(300);
    std::printf("  variants page shown: %s\n", qPrintable(ShownText(subject.VariantsView(), 600)));
    return 0;
}

// The charts tab is rebuilt when it is shown, after each recalculation in the loan-terms tab.
int RunCharts(Subject& subject) {
    subject.PrepareLongAnnuityLoan();
    Settle(500);
    std::vector<double> samples;
    for (int run = 1; run <= 20; ++run) {
        subject.ChangeRate(RateOfRun(run));
        Settle(100);
        samples.push_back(TimeUntilPageShown(subject.ChartsView(), [&] { subject.ShowCharts(); }));
        Settle(20);
        subject.LeaveCharts();
        Settle(50);
    }
    ReportTimes("charts tab, 360 months, after a recalculation", samples, 16);
    subject.ShowCharts();
    Settle(300);
    std::printf("  charts page shown: %s\n", qPrintable(ShownText(subject.ChartsView(), 200)));
    return 0;
}

// The main process's heap in use (the window's and the browser's own allocations): growth
// here is memory still held, while growth of the written pages alone may be the allocator's
// spread.
double MainHeapMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

int RunMemory(Subject& subject) {
    // VANTREL_BENCH_LONG=1 goes on to 20,000 recalculations, to tell a leak from a plateau.
    const bool longRun = qEnvironmentVariableIntValue("VANTREL_BENCH_LONG") == 1;
    const std::vector<int> kCheckpoints = longRun ? std::vector<int>{200, 1000, 5000, 10000, 20000}
                                                  : std::vector<int>{200, 1000, 5000};
    const auto growth = [](long now, long then) {
        return 100.0 * static_cast<double>(now - then) / static_cast<double>(then);
    };
    int processes = 0;
    MemoryKb first;
    MemoryKb warm;
    MemoryFloor floor;
    for (int run = 1; run <= kCheckpoints.back(); ++run) {
        if (TimeUntilPageShown(subject.ResultView(), [&] { subject.ChangeRate(RateOfRun(run)); }) <
            0) {
            std::printf("no page after recalculation %d\n", run);
            return 1;
        }
        const bool checkpoint =
            std::find(kCheckpoints.begin(), kCheckpoints.end(), run) != kCheckpoints.end();
        if (run % 10 == 0 && (checkpoint || kCheckpoints.back() - run < 100 ||
                              std::any_of(kCheckpoints.begin(), kCheckpoints.end(),
                                          [&](int at) { return at > run && at - run < 100; }))) {
            floor.Sample();
        }
        if (checkpoint) {
            Settle(500);
            const MemoryKb memory = ProcessTreeMemory(&processes);
            floor.Print();
            floor.Clear();
            std::printf("  main process heap in use: %.2f MB\n", MainHeapMb());
            std::printf(
                "memory after %d recalculations: %.1f MB Pss, %.1f MB written in %d "
                "processes",
                run, Mb(memory.pss), Mb(memory.own), processes);
            if (first.pss > 0) {
                std::printf(", growth since %d: %.1f %% Pss, %.1f %% written", kCheckpoints[0],
                            growth(memory.pss, first.pss), growth(memory.own, first.own));
            }
            // The first thousand pages warm the page process up (compiled script, caches);
            // what follows shows whether it keeps growing.
            if (warm.pss > 0) {
                std::printf(", since %d: %.1f %% Pss, %.1f %% written", kCheckpoints[1],
                            growth(memory.pss, warm.pss), growth(memory.own, warm.own));
            }
            std::printf("\n");
            if (first.pss == 0) {
                first = memory;
            } else if (warm.pss == 0) {
                warm = memory;
            }
        }
    }
    return 0;
}

using vantrel::bench::FiftyExtras;

// The early repayment tab: the first entry's amount is changed and applied, which reads the
// fields, checks the list, computes the comparison and shows its page.
int RunEarly() {
    vantrel::TMainForm form(Today(), {});
    form.ApplyLanguage("en");
    form.FinishStartup({});
    form.show();
    auto* baseValue = form.findChild<QLineEdit*>("edBaseValue");
    auto* maturity = form.findChild<QLineEdit*>("edMaturityOfLoan");
    auto* rate = form.findChild<QLineEdit*>("edLoanInterestRate");
    auto* tabs = form.findChild<QTabWidget*>("PageControl1");
    auto* tab = form.findChild<vantrel::EarlyRepaymentTab*>("tsEarlyRepayment");
    auto* list = form.findChild<QListWidget*>("lwExtras");
    auto* amount = form.findChild<QLineEdit*>("edExtraAmount");
    auto* apply = form.findChild<QPushButton*>("btExtraApply");
    if (!baseValue || !maturity || !rate || !tabs || !tab || !list || !amount || !apply) {
        std::fprintf(stderr, "early repayment tab incomplete\n");
        return 1;
    }
    // 250000 over 360 months: the 50 extra repayments leave most of the schedule in place.
    baseValue->setFocus();
    baseValue->selectAll();
    baseValue->insert(QStringLiteral("250000"));
    maturity->setFocus();
    maturity->selectAll();
    maturity->insert(QStringLiteral("360"));
    rate->setFocus();
    form.Recalculate();
    form.session().extraRepayments().Set(FiftyExtras(form.session().state().inputs.CreditDate));
    if (TimeUntilPageShown(tab->view(), [&] { tabs->setCurrentWidget(tab); }) < 0) {
        std::fprintf(stderr, "the early repayment view showed no page\n");
        return 1;
    }
    Settle(300);
    list->setCurrentRow(0);
    std::vector<double> shown;
    for (int run = 0; run < 30; ++run) {
        amount->setText(run % 2 ? QStringLiteral("1000") : QStringLiteral("1001"));
        shown.push_back(TimeUntilPageShown(tab->view(), [&] { apply->click(); }));
        Settle(20);
    }
    std::vector<double> session;
    for (int run = 0; run < 30; ++run) {
        QElapsedTimer clock;
        clock.start();
        const auto page = form.session().EarlyRepaymentPage();
        session.push_back(page ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : -1);
    }
    // The loan-terms tab with the 50 extra repayments in place: a changed rate is left and the
    // window refreshes, the comparison included.
    tabs->setCurrentIndex(0);
    Settle(300);
    auto* result = form.findChild<ReportView*>("wbResult");
    std::vector<double> refresh;
    for (int run = 1; run <= 30; ++run) {
        refresh.push_back(TimeUntilPageShown(result, [&] {
            rate->setFocus(Qt::TabFocusReason);
            rate->selectAll();
            rate->insert(RateOfRun(run));
            baseValue->setFocus(Qt::TabFocusReason);
        }));
        Settle(20);
    }
    ReportTimes("early repayment page, session part (calculation, document, stylesheet)", session,
                16);
    ReportTimes("early repayment tab, entry applied -> page shown", shown, 30);
    ReportTimes("refresh with 50 extra repayments, rate field left -> result page shown", refresh,
                16);
    std::printf("  early repayment page shown: %s\n", qPrintable(ShownText(tab->view(), 400)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const long long startNs = WallClockNs();
    // The window keeps its settings (the language among them) where the desktop's settings
    // go: the runs keep theirs in a folder of their own, so that the user's stay as they are.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid()) {
        std::fprintf(stderr, "no temporary folder for the settings\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
    vantrel::ConfigureWebEngineProcess();
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    const bool plain = arguments.contains("--plain");
    if (mode != "refresh" && mode != "variants" && mode != "startup" && mode != "memory" &&
        mode != "charts" && mode != "early") {
        std::fprintf(stderr, "usage: %s refresh|variants|startup|memory|charts|early [--plain]\n",
                     argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (mode == "early") return RunEarly();
    auto subject = MakeSubject(plain);
    if (!subject) return 1;
    if (!WaitForFirstPage(subject->ResultView())) {
        std::fprintf(stderr, "the result view showed no page\n");
        return 1;
    }
    if (mode == "startup") {
        const long long shownNs = WallClockNs();
        std::printf("first result page at %lld ns (%.1f ms after main)\n", shownNs,
                    static_cast<double>(shownNs - startNs) / 1e6);
        settingsFolder.remove();
        std::_Exit(0);  // the time to tear down the browser is not start-up time
    }
    Settle(300);
    if (mode == "refresh") return RunRefresh(*subject);
    if (mode == "variants") return RunVariants(*subject);
    if (mode == "charts") return RunCharts(*subject);
    return RunMemory(*subject);
}

// How long the biodata screen takes to open a long diary: the student file
// read, every row listed in the nine columns, the totals summed, the window
// shown and painted.

#include "biodata/biodata_screen.h"
#include "platform/drives.h"
#include "platform/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zib;

namespace {

// A student file of the given number of rows on a drive root of its own.
bool WriteDiary(const QString& root, int rows)
{
    Drives::SetRoot(root);
    QDir().mkpath(root + QStringLiteral("/C/zibora/dba"));
    StudentRecord r;
    FillDefaultStudentRecord(r);
    r.RecordCount = rows;
    QByteArray bytes;
    for (int i = 1; i <= rows; ++i) {
        r.ItemName = QStringLiteral("Item %1").arg(i);
        r.EntryDay = static_cast<int16_t>(1 + i % 28);
        r.PricePerItem = 2.5 * i;
        r.TotalItems = i;
        r.Amount = 11 * i;
        r.PocketMoney = 1000000 + i;
        r.Balance = -i;
        bytes += EncodeStudentRecord(r).Bytes();
    }
    QFile f(Drives::ToNative(QStringLiteral("C:\\zibora\\dba\\zibstu1.dat")));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

void BM_OpenDiary(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir root;
    const QString userRoot = Drives::Root();
    MessageBoxes::UseDialogs(false);
    if (!root.isValid() || !WriteDiary(root.path(), rows)) {
        state.SkipWithError("cannot write the student file");
        Drives::SetRoot(userRoot);
        return;
    }
    int listed = 0;
    for (auto _ : state) {
        fzibinf1& screen = Forms::Show<fzibinf1>();
        QCoreApplication::processEvents();
        listed = screen.cmb[0]->count();
        state.PauseTiming();
        Forms::Unload(&screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (listed != rows)
        state.SkipWithError("not every row was listed");
    state.counters["rows"] = rows;
    Drives::SetRoot(userRoot);
}
BENCHMARK(BM_OpenDiary)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

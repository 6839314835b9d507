// A short fuzz run of the student-file reader: random bytes, truncated and
// damaged files, with a fixed seed and a bounded number of iterations. Every
// operation must end (no hang, no crash; the sanitizer build reports any
// memory or undefined-behaviour fault), and none may lose a record in use.

#include "biodata/biodata_screen.h"
#include "biodata/student_file.h"
#include "platform/runtime.h"
#include "tests/biodata/fixtures.h"

#include <gtest/gtest.h>
#include <random>

using namespace zib;
using namespace biofix;

namespace {

// Fixture for the fuzz runs: a fresh test environment, a clock fixed at 2026-03-07 so that any
// default record the screen writes carries a known date, and no fault hook, so every file
// operation runs without injected failures.
class StudentFileFuzz : public zibtest::Clean {
protected:
    void SetUp() override
    {
        Clean::SetUp();
        SetTodayClock([] { return QDate(2026, 3, 7); });
        SetStudentFileFaultHook({});
    }
    void TearDown() override
    {
        SetTodayClock({});
        Clean::TearDown();
    }
};

// Draws each of the size bytes uniformly from 0 to 255 with the caller's generator, so a fixed
// seed always yields the same bytes.
QByteArray randomBytes(std::mt19937& rng, int size)
{
    QByteArray b(size, '\0');
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>(byte(rng));
    return b;
}

int pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A damaged student file of one of four kinds.
QByteArray damagedFile(std::mt19937& rng)
{
    // Kind 0 is noise of 0 to 2500 bytes, which is up to four whole records plus a part. Kind 1 is
    // a diary of 1 to 5 records cut at a random length, which may leave it empty. Kind 2
    // overwrites 1 to 20 random bytes of such a diary. Kind 3 replaces the master's count with a
    // boundary value.
    const int kind = pick(rng, 0, 3);
    if (kind == 0)
        return randomBytes(rng, pick(rng, 0, 2500));
    QByteArray file = FileOf(Diary(pick(rng, 1, 5)));
    if (kind == 1)
        return file.left(pick(rng, 0, static_cast<int>(file.size())));
    if (kind == 2) {
        for (int n = pick(rng, 1, 20); n > 0; --n)
            file[pick(rng, 0, static_cast<int>(file.size()) - 1)] = static_cast<char>(pick(rng, 0, 255));
        return file;
    }
    // The counts cover zero, negatives, both extremes, one in range, 6 (just past the largest
    // diary of 5), 1000 and one random value.
    const int32_t counts[] = {0, -1, INT32_MIN, INT32_MAX, 2, 6, 1000, pick(rng, INT32_MIN, INT32_MAX)};
    put32(file, 522, counts[pick(rng, 0, 7)]);
    return file;
}

// Pads a master shorter than 600 bytes with zeros, so the count field at offset 522 reads as it
// would from missing bytes. For example, a 300-byte file gives 0.
int32_t storedCount(const QByteArray& file)
{
    QByteArray master = file.left(600);
    master.append(QByteArray(600 - master.size(), '\0'));
    return get32(master, 522);
}

// What a removal of record n must leave: records after n moved down by one,
// the count lowered, the length kept.
QByteArray removedModel(const QByteArray& file, int32_t n, int32_t old)
{
    QByteArray padded = file;
    // Rounds up to whole records: a 601-byte file holds 2.
    const int64_t held = (file.size() + 599) / 600;
    padded.append(QByteArray(held * 600 - file.size(), '\0'));
    QByteArray out = padded;
    int w = 1;
    // Walks records 2 to old, skipping n, and writes each one to the next slot w. For old 4 and n
    // 2, slot 2 gets record 3 and slot 3 gets record 4. Slot 4 keeps its old bytes, which match
    // the compaction test.
    for (int i = 2; i <= old; ++i) {
        if (i == n)
            continue;
        ++w;
        out.replace((w - 1) * 600, 600, padded.mid((i - 1) * 600, 600));
    }
    put32(out, 522, old - 1);
    // Cuts the result back to the original length, so a partial trailing record stays partial.
    return out.left(file.size());
}

} // namespace

TEST_F(StudentFileFuzz, RecordsDecodeAndEncodeBackToTheSameBytes)
{
    std::mt19937 rng(6101);
    for (int i = 0; i < 2000; ++i) {
        const QByteArray bytes = randomBytes(rng, 600);
        // Every 600-byte pattern must survive decode and encode unchanged, so the codec has to
        // keep every byte of the text fields and of the double.
        const StudentRecord r = DecodeStudentRecord(RecordBuffer(bytes));
        ASSERT_EQ(EncodeStudentRecord(r).Bytes(), bytes) << i;
    }
    // A buffer one byte short of a record is refused with an exception rather than read.
    EXPECT_THROW(DecodeStudentRecord(RecordBuffer(QByteArray(599, 'x'))), RuntimeError);
}

TEST_F(StudentFileFuzz, DamagedFilesNeverHangCrashOrLoseRecordsInUse)
{
    std::mt19937 rng(6102);
    constexpr int kIterations = 300;
    for (int it = 0; it < kIterations; ++it) {
        const QByteArray file = damagedFile(rng);
        WriteStudent(file);
        const int64_t held = (file.size() + 599) / 600;
        const int32_t inUse = RecordsInUse(storedCount(file), held);
        SCOPED_TRACE(testing::Message() << "iteration " << it << ", " << file.size() << " bytes, count "
                                        << storedCount(file));

        StudentRecord r;
        int32_t n = 0;
        // Mode 0 reads the master without allocating, and it must succeed even on damaged or empty
        // files.
        ASSERT_EQ(ReadMasterAndAllocate(n, 0, r), 0);
        EXPECT_EQ(r.RecordCount, inUse);
        EXPECT_GE(r.RecordCount, 1);
        // The max with 1 covers an empty file: it holds 0 records, yet the count still reads as at
        // least 1.
        EXPECT_LE(r.RecordCount, std::max<int64_t>(held, 1));
        // Probes the first record, the last in use, one past it, and a random number from -2 to
        // held+3. Any number from 1 up reads (past the end as zeros), and anything below 1 fails
        // with status 1.
        for (int32_t k : {1, inUse, inUse + 1, pick(rng, -2, static_cast<int>(held) + 3)}) {
            int32_t m = k;
            EXPECT_EQ(ReadStudentRecord(m, r), k >= 1 ? 0 : 1);
        }
        ASSERT_EQ(StudentBytes(), file); // reading writes nothing

        // Opening the screen is slow, so it runs only on every twentieth iteration, 15 times in
        // all.
        if (it % 20 == 0) {
            fzibinf1& screen = Forms::Show<fzibinf1>();
            // On an empty file the screen writes one default record, so it shows one row and
            // leaves 600 bytes. On any other file it must show no more rows than are in use and
            // write nothing.
            if (file.isEmpty()) {
                EXPECT_EQ(screen.cmb[0]->count(), 1); // the default record was written
                EXPECT_EQ(StudentBytes().size(), 600);
            } else {
                EXPECT_LE(screen.cmb[0]->count(), inUse);
                EXPECT_EQ(StudentBytes(), file);
            }
            Forms::Unload(&screen);
            zibtest::ProcessEvents();
            // Puts the file back, because in the empty case the screen has just written a default
            // record.
            WriteStudent(file);
        }

        // The range from -1 to inUse+2 hits numbers below 1, the master, the removable records and
        // numbers past the last one in use.
        int32_t victim = pick(rng, -1, inUse + 2);
        // Kept apart because the removal takes victim by reference.
        const int32_t asked = victim;
        // Only records 2 to inUse can be removed. The master and any number outside that range
        // return 1 and leave the bytes untouched.
        if (asked >= 2 && asked <= inUse) {
            ASSERT_EQ(RemoveStudentRecord(victim), 0);
            EXPECT_EQ(StudentBytes(), removedModel(file, asked, inUse));
        } else {
            EXPECT_EQ(RemoveStudentRecord(victim), 1);
            EXPECT_EQ(StudentBytes(), file);
        }

        WriteStudent(file);
        n = 0;
        // Mode 1 hands out inUse+1 and writes only the master's count. A file shorter than one
        // record grows to exactly 600 bytes, and every byte from 600 on stays as it was.
        ASSERT_EQ(ReadMasterAndAllocate(n, 1, r), 0);
        EXPECT_EQ(n, inUse + 1);
        const QByteArray after = StudentBytes();
        EXPECT_EQ(after.size(), std::max<qsizetype>(file.size(), 600));
        EXPECT_EQ(get32(after, 522), inUse + 1);
        EXPECT_EQ(after.mid(600), file.mid(600));
    }
}

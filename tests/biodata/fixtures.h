#pragma once
// Student-file fixtures built straight from the record table, byte by
// byte, without the program's own record code: the tests compare the files
// the program writes with these.

#include "biodata/student_file.h"
#include "tests/common/testenv.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace biofix {

// One record as the table lists it. Texts are Windows-1252 byte strings.
struct Rec {
    int32_t id = 1;
    std::string name, cls, idcard, logo, teacher, item;
    int32_t pocket = 0, amount = 0, balance = 0;
    int16_t day = 0, month = 0, year = 0;
    int32_t count = 0;
    double price = 0;
    int32_t items = 0;
    int32_t longs8[8] = {};
    int32_t longs5[5] = {};
    int16_t ints5[5] = {};
};

inline void put32(QByteArray& b, int at, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

inline void put16(QByteArray& b, int at, int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    b[at] = static_cast<char>(u & 0xFF);
    b[at + 1] = static_cast<char>(u >> 8);
}

inline void putDouble(QByteArray& b, int at, double v)
{
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i)
        b[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

inline void putText(QByteArray& b, int at, int width, const std::string& s)
{
    for (int i = 0; i < width; ++i)
        b[at + i] = i < static_cast<int>(s.size()) ? s[i] : ' ';
}

// The 600 bytes of a record, at the offsets of the table.
inline QByteArray Bytes(const Rec& r)
{
    QByteArray b(600, '\0');
    put32(b, 0, r.id);
    putText(b, 4, 100, r.name);
    putText(b, 104, 100, r.cls);
    putText(b, 204, 50, r.idcard);
    putText(b, 254, 50, r.logo);
    putText(b, 304, 100, r.teacher);
    putText(b, 404, 100, r.item);
    put32(b, 504, r.pocket);
    put32(b, 508, r.amount);
    put32(b, 512, r.balance);
    put16(b, 516, r.day);
    put16(b, 518, r.month);
    put16(b, 520, r.year);
    put32(b, 522, r.count);
    putDouble(b, 526, r.price);
    put32(b, 534, r.items);
    for (int i = 0; i < 8; ++i)
        put32(b, 538 + 4 * i, r.longs8[i]);
    for (int i = 0; i < 5; ++i)
        put32(b, 570 + 4 * i, r.longs5[i]);
    for (int i = 0; i < 5; ++i)
        put16(b, 590 + 2 * i, r.ints5[i]);
    return b;
}

inline int32_t get32(const QByteArray& b, int at)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

// The entry fields of a record: its date and one purchase.
struct Entry {
    int16_t day = 0, month = 0, year = 0;
    std::string item;
    double price = 0;
    int32_t items = 0, amount = 0, pocket = 0, balance = 0;
};

inline void SetEntry(Rec& r, const Entry& e)
{
    r.day = e.day;
    r.month = e.month;
    r.year = e.year;
    r.item = e.item;
    r.price = e.price;
    r.items = e.items;
    r.amount = e.amount;
    r.pocket = e.pocket;
    r.balance = e.balance;
}

// The default record, dated d.
inline Rec Default(const QDate& d)
{
    Rec r;
    r.id = 1;
    r.name = "Enter Your Name";
    r.cls = "ZIB";
    r.teacher = "Enter Your Class Teacher Name";
    r.idcard = "C:\\zibora\\idcard.jpg";
    r.logo = "C:\\zibora\\school.jpg";
    SetEntry(r, {.day = static_cast<int16_t>(d.day()),
                 .month = static_cast<int16_t>(d.month()),
                 .year = static_cast<int16_t>(d.year()),
                 .item = "I Bought ZIB Cd ",
                 .price = 100,
                 .items = 1,
                 .amount = 100,
                 .pocket = 100,
                 .balance = 0});
    r.count = 1;
    return r;
}

// A diary of n records as the screen builds one: record 1 is the master with
// count n; record i (i >= 2) is a copy of record 1 as it was when i was
// added (count i) with its own entry.
inline std::vector<Rec> Diary(int n, const QDate& d = QDate(2026, 3, 7))
{
    std::vector<Rec> recs;
    Rec master = Default(d);
    master.name = "Asha Rao";
    master.cls = "UKG B";
    master.teacher = "Mrs Mehta";
    master.longs8[2] = 77; // reserved fields are carried along
    master.ints5[4] = -3;
    for (int i = 1; i <= n; ++i) {
        Rec r = master;
        r.count = i;
        SetEntry(r, {.day = static_cast<int16_t>(i),
                     .month = static_cast<int16_t>(1 + i % 12),
                     .year = 2026,
                     .item = "Item " + std::to_string(i),
                     .price = 10.0 * i + 0.5,
                     .items = i,
                     .amount = 11 * i,
                     .pocket = 100 + i,
                     .balance = 100 + i - 11 * i});
        recs.push_back(r);
    }
    recs[0].count = n;
    return recs;
}

inline QByteArray FileOf(const std::vector<Rec>& recs)
{
    QByteArray all;
    for (const Rec& r : recs)
        all += Bytes(r);
    return all;
}

inline QString StudentNative() { return zibtest::Native(QStringLiteral("C:\\zibora\\dba\\zibstu1.dat")); }

inline QByteArray StudentBytes()
{
    QFile f(StudentNative());
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline void WriteStudent(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(StudentNative()).path());
    QFile f(StudentNative());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

inline QByteArray RecordOf(const QByteArray& file, int n) { return file.mid((n - 1) * 600, 600); }

// The day the tests' clock says it is.
inline const QDate kToday(2026, 3, 7);

// A clean start with the test clock and no failures injected.
class StudentClean : public zibtest::Clean {
protected:
    void SetUp() override
    {
        Clean::SetUp();
        zib::SetTodayClock([] { return kToday; });
        zib::SetStudentFileFaultHook({});
    }
    void TearDown() override
    {
        zib::SetStudentFileFaultHook({});
        zib::SetTodayClock({});
        Clean::TearDown();
    }
};

} // namespace biofix

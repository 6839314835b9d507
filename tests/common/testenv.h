#pragma once
// Test environment: every test program runs on the offscreen platform with a
// 1024 x 768 screen, a temporary drive root (with drive C: ready) and a
// message-box recorder; ending the program is recorded, not done.

#include <QString>
#include <gtest/gtest.h>

namespace zibtest {

// The temporary drive root of this test program.
QString DriveRoot();
// The native path of a program path ("C:\zibora\dba\zibstu1.dat").
QString Native(const QString& programPath);
// How many times the program was asked to end.
int EndRequests();

// A fixture that starts each test from a clean state: no window loaded, no
// message recorded, drive C: empty, the 1024 x 768 screen, media players
// that only record.
class Clean : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Runs the event loop briefly (posted events, deferred deletes).
void ProcessEvents();

// While it lives, no file this process writes may grow past the given
// size, as on a disk that fills: a write that would is cut short there,
// and writing on fails with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_old = 0;
    void (*m_oldSignal)(int) = nullptr;
};

} // namespace zibtest

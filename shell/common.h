#pragma once
// Services the shell windows and the biodata screen share: the screen-layout
// record, the data-file table, the file-existence test, the routine that
// unloads every window, and the message routine with its error log.

#include <QString>
#include <cstdint>

namespace zib {

// The layout record a window fills from the screen size when it loads.
struct ScreenLayout {
    int32_t ScreenHeight = 0; // usable height in twips: screen height x 19.98 / 20, rounded
    int32_t ScreenWidth = 0;  // usable width in twips
    int32_t UnitY = 0;        // ScreenHeight / 100, rounded
    int32_t UnitX = 0;        // ScreenWidth / 200, rounded
    int32_t TempTop = 0;      // working top of the start screen's layout
    int32_t LoopIndex = 0;    // loop counter of the start screen's layout
    uint8_t ScaleModeValue = 0; // the scale mode windows take before sizing: 1 = twips
};

// One data-file lookup: the caller sets TableIndex, PopFileData fills the rest.
struct FileDescriptor {
    QString FileName;
    int32_t RecordLength = 0;
    int32_t FileNumber = 0;
    int16_t TableIndex = 0;
};

// The error context every trapping procedure keeps.
struct ErrContext {
    QString Location; // the procedure's tag; neither shown nor logged
    QString Message;  // what to show and log
    int16_t Result = 0;
    QString Reply;
};

// Data-file table indexes the program uses.
constexpr int16_t ErrorLogFile = 12;
constexpr int16_t StudentFile = 18;
constexpr int ErrorLogRecordLength = 150;

int16_t InitScreenLayout(ScreenLayout& layout);
int16_t PopFileData(FileDescriptor& fd);
int16_t IsFileMissing(const QString& path);
int16_t UnloadAllForms();

int16_t MessageBoxRoutine(ErrContext& ctx);
int16_t ErrorReport(ErrContext& ctx);

// The data-file table entry for an index (an empty path and 0 outside the
// two entries in use); the table is built afresh on every call.
struct DataFileEntry {
    QString Path;
    int16_t RecordLength = 0;
};
DataFileEntry DataFileTable(int index);

} // namespace zib

#pragma once
// Drive letters. The program names its files as on the PCs it was designed
// for ("C:\zibora\dba\zibstu1.dat"); each drive letter is a folder under one
// drive root: <root>/C/zibora/dba/zibstu1.dat. A letter whose folder does not
// exist is a drive that is not ready. Native absolute paths (a picture the
// user picks) pass through unchanged.

#include <QString>

namespace zib {

class Drives {
public:
    // The folder that holds one folder per drive letter. Defaults to the
    // user's data folder + "/zibora/drives".
    static QString Root();
    static void SetRoot(const QString& folder);
    static QString DefaultRoot();

    // Maps a path to a native one. "X:\a\b" becomes <root>/X/a/b; a path
    // without a drive letter is relative to the current folder when it is
    // relative in the Windows sense ("a\b"), rooted at the current drive when
    // it starts with "\" and passes through unchanged when it is a native
    // absolute path ("/home/..."). Returns an empty text when the path cannot
    // name a file (a drive that is not ready, ".." leaving the drive). Names
    // are matched without regard to case.
    static QString ToNative(const QString& path);

    // True when the drive's folder exists.
    static bool IsReady(QChar letter);

    // Current drive ("C:") and folder ("C:\").
    static QString CurrentDrive();
    static QString CurrentFolder();
    static void ChDrive(const QString& drive);
    static void ChDir(const QString& folder);
};

} // namespace zib

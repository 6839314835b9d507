#pragma once

namespace zib {

// Makes the windows that can be opened by name known, then opens the frame
// with the start screen inside it.
void RegisterWindows();
// Makes the compiled-in pictures available (the program and every tool or
// test that shows windows calls it once).
void InitAssets();
void StartProgram();
// Names the program for the system (its data folders follow the name).
void NameApplication();

} // namespace zib

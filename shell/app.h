#pragma once

namespace zib {

// Makes the windows that can be opened by name known, then opens the frame
// with the start screen inside it.
void RegisterWindows();
void StartProgram();

} // namespace zib

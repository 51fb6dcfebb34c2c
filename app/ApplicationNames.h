#pragma once
// The names the application object carries: the program's name and version
// and its icon on every window.
namespace vm {

// Set once the application object exists, before any window is shown. No
// display name is given: the window system would add it to every window's
// title, and the main window's caption already begins with the program's name.
void NameApplication();

}  // namespace vm

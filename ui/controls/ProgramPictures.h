#pragma once
// The program's own pictures, carried inside the program: its icon and the
// pictures of menu commands.
#include <QIcon>
#include <QString>
#include <array>

namespace vm {

// Where each picture lies among the program's resources.
inline constexpr std::array<const char*, 4> kProgramIconFiles{
    ":/pictures/vellomar-16.png", ":/pictures/vellomar-32.png", ":/pictures/vellomar-48.png",
    ":/pictures/vellomar-256.png"};
inline constexpr std::array<const char*, 2> kPrintPictureFiles{":/pictures/print-16.png", ":/pictures/print-32.png"};

// The icon of the program's windows, at 16, 32, 48 and 256 pixels.
QIcon ProgramIcon();
// The picture of a "Print" menu item, at 16 and 32 pixels.
QIcon PrintPicture();

}  // namespace vm

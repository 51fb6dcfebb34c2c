#include "ui/controls/ProgramPictures.h"

#include <QFile>

// The pictures are compiled into a static library, whose resources register
// only when asked by name (outside any namespace).
static void RegisterProgramPictures() { Q_INIT_RESOURCE(vellomar_pictures); }

namespace vm {
namespace {

template <std::size_t N>
QIcon IconOf(const std::array<const char*, N>& files) {
    static const bool registered = [] {
        RegisterProgramPictures();
        return true;
    }();
    (void)registered;
    QIcon icon;
    for (const char* file : files) icon.addFile(QString::fromLatin1(file));
    return icon;
}

}  // namespace

QIcon ProgramIcon() { return IconOf(kProgramIconFiles); }

QIcon PrintPicture() { return IconOf(kPrintPictureFiles); }

}  // namespace vm

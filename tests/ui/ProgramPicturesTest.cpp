#include "ui/controls/ProgramPictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vm {
namespace {

// Every picture the program carries loads at the size its name gives, and
// is not blank.
TEST(ProgramPictures, EveryPictureLoadsAtItsSize) {
    (void)ProgramIcon();  // makes the pictures known
    struct Case { const char* file; int size; };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < kProgramIconFiles.size(); ++i)
        cases.push_back({kProgramIconFiles[i], std::array{16, 32, 48, 256}[i]});
    for (std::size_t i = 0; i < kPrintPictureFiles.size(); ++i)
        cases.push_back({kPrintPictureFiles[i], std::array{16, 32}[i]});
    for (const Case& c : cases) {
        const QImage image(QString::fromLatin1(c.file));
        ASSERT_FALSE(image.isNull()) << c.file;
        EXPECT_EQ(image.size(), QSize(c.size, c.size)) << c.file;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque += image.pixelColor(x, y).alpha() > 200;
        EXPECT_GT(opaque, c.size * c.size / 3) << c.file;
    }
}

TEST(ProgramPictures, IconsHoldEverySize) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
    const QIcon print = PrintPicture();
    ASSERT_FALSE(print.isNull());
    EXPECT_EQ(print.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    // The spade of the icon is drawn in black on a white card.
    const QImage small = icon.pixmap(16, 16).toImage();
    int black = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) black += small.pixelColor(x, y).lightness() < 40;
    EXPECT_GT(black, 20);
}

}  // namespace
}  // namespace vm

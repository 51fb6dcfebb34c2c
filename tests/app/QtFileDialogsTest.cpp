#include "app/QtFileDialogs.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(QtFileDialogs, FiltersOfferBothCasesOfEachPattern) {
    EXPECT_EQ(QtFileDialogs::QtFilter("Bridge File|*.PBN;*.SQL").toStdString(),
              "Bridge File (*.PBN *.pbn *.SQL *.sql)");
    EXPECT_EQ(QtFileDialogs::QtFilter("PBN Bridge File|*.pbn|SQL Bridge File|*.sql").toStdString(),
              "PBN Bridge File (*.pbn *.PBN);;SQL Bridge File (*.sql *.SQL)");
    EXPECT_EQ(QtFileDialogs::QtFilter("").toStdString(), "");
}

}  // namespace
}  // namespace vm

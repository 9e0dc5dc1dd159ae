/*
 * Checks that the Qt clock's long time omits the zone abbreviation, compared after GBK conversion,
 * and leaves no trailing blank.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/qt/QtClock.h"
#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

TEST(QtClock, LongTimeCarriesNoTimeZone) {
  const LocalTimeText now = QtClock().Now();
  const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
  // An empty abbreviation is found at position 0 of any text, so the find check needs one.
  ASSERT_FALSE(zone.isEmpty());
  EXPECT_EQ(now.longTime.find(ToGbk(zone)), std::string::npos) << now.longTime;
  EXPECT_FALSE(now.shortDate.empty());
  EXPECT_FALSE(now.longTime.empty());
  EXPECT_NE(now.longTime.back(), ' ') << "no blank left where the zone was";
}

}  // namespace
}  // namespace platform::qt

#include "platform/qt/QtClock.h"

#include <QDateTime>
#include <QLocale>

#include "platform/qt/TextConversion.h"

namespace platform::qt {

LocalTimeText QtClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  return {ToGbk(locale.toString(now.date(), QLocale::ShortFormat)),
          ToGbk(locale.toString(now.time(), QLocale::LongFormat))};
}

}  // namespace platform::qt

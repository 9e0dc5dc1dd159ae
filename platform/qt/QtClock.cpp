#include "platform/qt/QtClock.h"

#include <QDateTime>
#include <QLocale>

#include "platform/qt/TextConversion.h"

namespace platform::qt {

LocalTimeText QtClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  // Qt's long time carries the time zone; the regional long time the log was made for has none.
  QString longTime = locale.timeFormat(QLocale::LongFormat);
  longTime.remove(QLatin1Char('t'));
  return {ToGbk(locale.toString(now.date(), QLocale::ShortFormat)),
          ToGbk(locale.toString(now.time(), longTime.trimmed()))};
}

}  // namespace platform::qt

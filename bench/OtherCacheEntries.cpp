/*
 * Fills and empties a disk URL cache with stand-alone picture entries, so that benchmarks can time
 * the cache when it holds many entries that are not pages. Each entry's address is host plus
 * "/pictures/N.jpg", so the same host and range reach the same entries in both functions.
 */
#include "bench/OtherCacheEntries.h"

#include <QDateTime>
#include <QIODevice>
#include <QNetworkCacheMetaData>
#include <stdexcept>

namespace bench {
namespace {

QUrl Picture(const std::string& host, int number) {
  return QUrl(QString::fromStdString(host + "/pictures/" + std::to_string(number) + ".jpg"));
}

}  // namespace

void StorePictures(platform::qt::DiskUrlCache& cache, const std::string& host, int first, int end) {
  for (int number = first; number < end; ++number) {
    QNetworkCacheMetaData metaData;
    metaData.setUrl(Picture(host, number));
    metaData.setRawHeaders({{"Content-Type", "image/jpeg"}});
    metaData.setExpirationDate(QDateTime::currentDateTime().addDays(1));
    QIODevice* device = cache.prepare(metaData);
    // A null device means the cache refused the entry, and the fill stops with an exception.
    if (!device) throw std::runtime_error("the cache takes no entry");
    device->write(QByteArray(2048, 'p'));
    cache.insert(device);
  }
}

void RemovePictures(platform::qt::DiskUrlCache& cache, const std::string& host, int first,
                    int end) {
  for (int number = first; number < end; ++number) cache.remove(Picture(host, number));
}

}  // namespace bench

#pragma once

#include <string>

#include "platform/qt/DiskUrlCache.h"

namespace bench {

// Stores the pictures numbered from first up to before end (2 KB each, fresh for a day) under
// host's address in cache, as a seller's cache fills with them while the program runs for days.
void StorePictures(platform::qt::DiskUrlCache& cache, const std::string& host, int first, int end);
// Removes those pictures again.
void RemovePictures(platform::qt::DiskUrlCache& cache, const std::string& host, int first, int end);

}  // namespace bench

#pragma once

#include <string>

class QDate;
class QLocale;

namespace quarvel {

// The date of a record as the records file holds it: the short date of `locale`, or
// yyyy/MM/dd when that has characters the file's code page lacks.
std::string RecordDate(const QLocale& locale, const QDate& date);

} // namespace quarvel

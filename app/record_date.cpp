#include "record_date.h"

#include "core/errors.h"
#include "files/cp932.h"

#include <QDate>
#include <QLocale>

namespace quarvel {

// The user's short date, where the records file's code page can hold it; otherwise (digits
// of other scripts, for one) plain digits, so that the record is written all the same.
std::string RecordDate(const QLocale& locale, const QDate& date)
{
    const std::string shortDate = locale.toString(date, QLocale::ShortFormat).toStdString();
    try {
        Utf8ToCp932(shortDate);
        return shortDate;
    } catch (const ConvertError&) {
        return date.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    }
}

} // namespace quarvel

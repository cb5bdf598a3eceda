#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace quarvel {

// The words of the catalogue's techniques (solver/technique.h), as a guide for this puzzle
// names and explains them. A technique without words of its own is named by its Id and
// explained by nothing, so that a technique added to the catalogue shows before it is worded.
class TTechniqueText {
    Q_DECLARE_TR_FUNCTIONS(TTechniqueText)

public:
    static QString Name(std::string_view id);
    static QString Explanation(std::string_view id);
};

} // namespace quarvel

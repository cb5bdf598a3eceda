#pragma once

#include <QString>

#include <string_view>

namespace quarvel {

// The words of the catalogue's techniques (solver/technique.h): a short name for the hint's
// line and the guide, and a sentence or two on why the technique holds.
class TTechniqueText {
public:
    static QString Name(std::string_view id);
    static QString Why(std::string_view id);
};

} // namespace quarvel

#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace quarvel {

class TCommandActions;

// The help window's pages, in the user's language: the rules, the mouse, every key, new
// games, hints and displays, codes, the editor, and records and files. The keys page is
// made from the commands' own keys, so it cannot tell other keys than the window takes.
class THelpSections {
    Q_DECLARE_TR_FUNCTIONS(THelpSections)

public:
    struct TSection {
        QString Title;
        QString Html;
    };
    static std::vector<TSection> Sections(const TCommandActions& commands);

private:
    static QString KeysPage(const TCommandActions& commands);
};

} // namespace quarvel

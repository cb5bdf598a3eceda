#include "command_line.h"

#include <QCommandLineParser>

namespace quarvel {

namespace {

const QString kLang = QStringLiteral("lang");

// Both the reading and the help describe the options, so the help speaks the language
// installed when it is asked for.
void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(TCommandLine::tr("線を引いて一つの輪を作るパズル"));
    parser.addHelpOption();
    parser.addOption(QCommandLineOption(kLang,
        TCommandLine::tr("この起動での画面の言語：ja（日本語）か "
                         "en（英語）。ないときは画面で選んだ言語，それもなければシステムの言語に従う。"),
        QStringLiteral("ja|en")));
}

} // namespace

TCommandLine TCommandLine::Read(const QStringList& arguments)
{
    QCommandLineParser parser;
    Describe(parser);
    TCommandLine line;
    if (!parser.parse(arguments)) {
        line.Error = parser.errorText();
        return line;
    }
    line.Help = parser.isSet(QStringLiteral("help"));
    if (parser.isSet(kLang)) {
        const QString name = parser.value(kLang);
        line.Language = LanguageNamed(name);
        if (!line.Language)
            line.Error = tr("--lang には ja か en を指定してください（“%1”は使えません）").arg(name);
    }
    return line;
}

QString TCommandLine::HelpText()
{
    QCommandLineParser parser;
    Describe(parser);
    return parser.helpText();
}

} // namespace quarvel

#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <vector>

namespace quarvel {

namespace {

// "ja_JP.UTF-8", "ja_JP@...", "C.UTF-8": the language is what stands before the territory,
// the code set and the modifier.
TLanguage LanguageOfLocale(const QString& name)
{
    static const QRegularExpression kLanguageEnd(QStringLiteral("[_.@]"));
    const QString language = name.section(kLanguageEnd, 0, 0);
    const bool japanese = language == QLatin1String("ja") || language == QLatin1String("C")
        || language == QLatin1String("POSIX");
    return japanese ? TLanguage::Japanese : TLanguage::English;
}

// Owned by the application, so that none outlives it.
std::vector<QPointer<QTranslator>>& Installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

void Install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        qWarning("No translation %s in %s: those texts stay as they were written", qPrintable(name),
            qPrintable(folder));
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    Installed().push_back(translator);
}

// The system's own locale where it speaks the language; otherwise the language's, in the
// user's territory where there is such a locale.
QLocale LocaleOf(TLanguage language)
{
    const QLocale system = QLocale::system();
    const QLocale::Language wanted = language == TLanguage::Japanese ? QLocale::Japanese : QLocale::English;
    if (system.language() == wanted) return system;
    if (language == TLanguage::Japanese) return QLocale(QLocale::Japanese, QLocale::Japan);
    return QLocale(QLocale::English, system.territory());
}

} // namespace

TLocaleVariables LocaleVariablesOfProcess()
{
    return {
        qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

TLanguage ChooseLanguage(const TLocaleVariables& locale, std::optional<TLanguage> asked)
{
    if (asked) return *asked;
    for (const QString* name : {&locale.LcAll, &locale.LcMessages, &locale.Lang})
        if (!name->isEmpty()) return LanguageOfLocale(*name);
    return TLanguage::Japanese;
}

std::optional<TLanguage> LanguageNamed(const QString& name)
{
    if (name == QLatin1String("ja")) return TLanguage::Japanese;
    if (name == QLatin1String("en")) return TLanguage::English;
    return std::nullopt;
}

namespace {
TLanguage& InUse()
{
    static TLanguage language = TLanguage::Japanese;
    return language;
}
} // namespace

TLanguage LanguageInUse()
{
    return InUse();
}

// The window's texts are written in Japanese; Qt's are in English.
void UseLanguage(TLanguage language)
{
    InUse() = language;
    for (const QPointer<QTranslator>& translator : Installed())
        delete translator; // which removes it
    Installed().clear();
    if (language == TLanguage::English)
        Install(QStringLiteral("quarvel_en"), QStringLiteral(":/i18n"));
    else
        Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QLocale::setDefault(LocaleOf(language));
}

} // namespace quarvel

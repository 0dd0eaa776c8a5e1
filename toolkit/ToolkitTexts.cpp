#include "toolkit/ToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace toolkit {

QString toolkitTextsDirectory()
{
#ifdef STARODAVKI_EMBEDDED_TOOLKIT_TEXTS
    return QStringLiteral(":/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool useToolkitTexts(const QString& language, const QString& directory)
{
    static QPointer<QTranslator> installed;
    static QString installedLanguage;
    if (installed && installedLanguage == language)
        return true;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + language, directory))
        return false;
    delete installed;
    QCoreApplication::installTranslator(translator.get());
    installed = translator.release();
    installedLanguage = language;
    return true;
}

} // namespace toolkit

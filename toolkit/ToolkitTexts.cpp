/*
 * Keeps at most one translator installed through this code, remembered in function statics with
 * the name and directory it came from.
 */
#include "toolkit/ToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace toolkit {

QString qtTranslationsDirectory() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool useToolkitTexts(const QString& name, const QString& directory)
{
    // Turns null when the application, its parent, destroys the translator, so the same name then
    // loads afresh.
    static QPointer<QTranslator> installed;
    static QString installedName;
    static QString installedDirectory;
    if (installed && installedName == name && installedDirectory == directory)
        return true;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(name, directory))
        return false;
    // Deleted only after the new file has loaded; its destructor also removes it from the
    // application.
    delete installed;
    QCoreApplication::installTranslator(translator.get());
    installed = translator.release();
    installedName = name;
    installedDirectory = directory;
    return true;
}

} // namespace toolkit

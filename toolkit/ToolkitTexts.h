#pragma once

#include <QLibraryInfo>
#include <QString>

namespace toolkit {

// Installs Qt's own translation (qtbase_<language>) for the texts Qt shows
// itself, such as the edit boxes' context menus, whatever the user's locale.
// Returns false, and changes nothing, when the translation is not installed.
// Calling it again for the same language keeps the one already loaded.
bool useToolkitTexts(const QString& language,
                     const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace toolkit

#pragma once

#include <QString>

namespace toolkit {

// Where Qt's own translations are: Qt's folder, or the program itself where it
// carries its own Qt (the Windows build).
QString toolkitTextsDirectory();

// Installs Qt's own translation (qtbase_<language>) for the texts Qt shows
// itself, such as the edit boxes' context menus, whatever the user's locale.
// Returns false, and changes nothing, when the translation is not installed.
// Calling it again for the same language keeps the one already loaded.
bool useToolkitTexts(const QString& language, const QString& directory = toolkitTextsDirectory());

} // namespace toolkit

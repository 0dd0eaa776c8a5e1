#pragma once

#include <QString>

namespace toolkit {

// Qt's own folder of translations, where a program that loads Qt's libraries
// finds the translations of Qt's texts.
QString qtTranslationsDirectory();

// Installs a translation of the texts Qt shows itself, such as the edit boxes'
// context menus, whatever the user's locale: the translation file `name` (for
// instance "qtbase_ru"; ".qm" may be left out) in `directory`, a folder or a
// resource folder (":/..."). Returns false, and changes nothing, when there is
// no such translation. Installing the one installed already keeps it; another
// takes its place.
bool useToolkitTexts(const QString& name, const QString& directory);

} // namespace toolkit

#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// A font by face name and character height in pixels, regular, taking nothing
// from its parent's font. Where the system lacks the face, the installed face
// nearest to its widths that still shows every letter of the program's texts
// (Cyrillic, ѣ, the Latin i, ¼ ½ ¾, ⁄, « », ³, ≈) stands in, at its own widths.
QFont fontFor(const QString& family, int pixelHeight);

// The installed face that fontFor draws with for a face name.
QString installedFaceFor(const QString& family);

// A font the system keeps for a kind of control (QStatusBar, QMenuBar...),
// marked as set, so that it wins over the window font its parent passes on.
QFont systemFontOf(const char* className);

// Where the stand-ins come with the program (the web), those that only the
// windows other than the main one use are added by this, before those windows
// are built; elsewhere it does nothing.
void addOtherWindowsFaces();

} // namespace toolkit

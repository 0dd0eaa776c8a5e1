#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// A font by face name and character height in pixels. Where the system lacks
// the face, the nearest installed face that still shows every letter of the
// program's texts (Cyrillic, ѣ, ¼ ½ ¾, « ») stands in: a serif face for serif
// faces, a sans-serif one otherwise.
QFont fontFor(const QString& family, int pixelHeight);

// The installed face that fontFor uses for a face name.
QString installedFaceFor(const QString& family);

// A font the system keeps for a kind of control (QStatusBar, QMenuBar...),
// marked as set, so that it wins over the window font its parent passes on.
QFont systemFontOf(const char* className);

} // namespace toolkit

#include "toolkit/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

#include <initializer_list>

namespace toolkit {

namespace {

// Faces drawn narrower than the common sans-serif stand-in; a condensed
// stand-in keeps texts laid out for them inside their boxes.
bool isNarrowFace(const QString& family)
{
    return family.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) == 0;
}

bool isSerifFace(const QString& family)
{
    static const QStringList serifFaces = {QStringLiteral("Georgia"), QStringLiteral("Times New Roman"),
                                           QStringLiteral("Cambria"), QStringLiteral("Constantia")};
    return serifFaces.contains(family, Qt::CaseInsensitive);
}

// Faces that carry every letter our texts use; DejaVu comes with nearly every
// Linux desktop, FreeFont with many others.
QString firstInstalled(std::initializer_list<const char*> candidates, const QString& otherwise)
{
    for (const char* candidate : candidates) {
        const QString face = QString::fromLatin1(candidate);
        if (QFontDatabase::hasFamily(face))
            return face;
    }
    return otherwise;
}

QString resolveFace(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    if (isSerifFace(family))
        return firstInstalled({"DejaVu Serif", "FreeSerif"}, family);
    return firstInstalled({"DejaVu Sans", "FreeSans"}, family);
}

} // namespace

QString installedFaceFor(const QString& family)
{
    // Every window asks for the same few faces; the font database is slow to ask.
    static QHash<QString, QString> resolved;
    auto known = resolved.constFind(family);
    if (known != resolved.constEnd())
        return *known;
    const QString face = resolveFace(family);
    resolved.insert(family, face);
    return face;
}

QFont fontFor(const QString& family, int pixelHeight)
{
    QFont font(installedFaceFor(family));
    font.setPixelSize(pixelHeight);
    font.setStyleHint(isSerifFace(family) ? QFont::Serif : QFont::SansSerif);
    if (isNarrowFace(family) && font.family() != family)
        font.setStretch(QFont::Condensed); // falls back to the normal width where no condensed cut exists
    return font;
}

QFont systemFontOf(const char* className)
{
    QFont font = QApplication::font(className);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace toolkit

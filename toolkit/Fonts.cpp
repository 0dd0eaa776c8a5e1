#include "toolkit/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

#include <initializer_list>

namespace toolkit {

namespace {

struct StandIns {
    const char* face;
    std::initializer_list<const char*> candidates; // nearest first
    QFont::StyleHint hint;
};

// Each layout face's stand-ins, nearest first, chosen by measuring the texts
// laid out in that face (bench/font-widths.sh): the nearest widths among the
// faces that carry every letter of our texts. Each is used at its own widths:
// a squeezed face would no longer be the face measured. The later ones keep
// the program whole where the nearer ones are not installed; DejaVu comes with
// nearly every Linux desktop, FreeFont with many others.
const StandIns standInTable[] = {
    {"Lucida Sans Unicode", {"Inter", "DejaVu Sans", "FreeSans"}, QFont::SansSerif},
    {"Tahoma", {"Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans", "FreeSans"}, QFont::SansSerif},
    {"Georgia", {"PT Serif", "DejaVu Serif", "FreeSerif"}, QFont::Serif},
};
const StandIns otherSansSerif{"", {"DejaVu Sans", "FreeSans"}, QFont::SansSerif};

const StandIns& standInsFor(const QString& family)
{
    for (const StandIns& entry : standInTable)
        if (family.compare(QLatin1String(entry.face), Qt::CaseInsensitive) == 0)
            return entry;
    return otherSansSerif;
}

#ifdef Q_OS_WASM
// A browser shows a page none of the system's fonts: the stand-ins the layouts
// take come embedded (toolkit/CMakeLists.txt). Qt's web platform brings DejaVu
// Sans itself. Registering a face costs start-up time, so the main window's
// face comes first and those only the other windows use once they are built
// (addOtherWindowsFaces).
void addFaces(std::initializer_list<const char*> files)
{
    for (const char* file : files)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}
#endif

// A stand-in counts where it is installed under its own name. The list of
// families is read once (again only when faces are added): hasFamily would
// first pass each name through the system's font configuration, which costs
// as much as laying out a label.
QStringList installedFamilies()
{
#ifdef Q_OS_WASM
    addFaces({":/faces/Inter-Regular.otf"});
#endif
    return QFontDatabase::families();
}

QStringList& installed()
{
    static QStringList families = installedFamilies();
    return families;
}

bool isInstalled(const QString& face) { return installed().contains(face, Qt::CaseInsensitive); }

// The face itself where installed (or where the system's font configuration
// names an installed face for it), followed by its nearest installed stand-in
// for the letters it may lack (ѣ); without it, the nearest installed stand-in
// alone. A stand-in carries every letter of our texts, so no face after it is
// ever drawn from; and naming one costs, since Qt has the font configuration
// sort every installed face into a fallback list for a font that names more
// than one. Letters no named face has, which only a user can type, come from
// the system's own fallbacks, looked up when first needed.
QStringList resolveFaces(const QString& family)
{
    QStringList faces;
    if (QFontDatabase::hasFamily(family))
        faces.append(family);
    for (const char* candidate : standInsFor(family).candidates) {
        const QString face = QString::fromLatin1(candidate);
        if (isInstalled(face)) {
            faces.append(face);
            break;
        }
    }
    if (faces.isEmpty())
        faces.append(family); // the system's own substitute, whatever it is
    return faces;
}

// Every window asks for the same few faces; the font database is slow to ask.
QHash<QString, QStringList>& resolvedFaces()
{
    static QHash<QString, QStringList> resolved;
    return resolved;
}

QStringList installedFacesFor(const QString& family)
{
    QHash<QString, QStringList>& resolved = resolvedFaces();
    auto known = resolved.constFind(family);
    if (known != resolved.constEnd())
        return *known;
    const QStringList faces = resolveFaces(family);
    resolved.insert(family, faces);
    return faces;
}

} // namespace

void addOtherWindowsFaces()
{
#ifdef Q_OS_WASM
    installed(); // the main window's face first, as at start
    addFaces({":/faces/LiberationSans-Regular.ttf", ":/faces/PTF55F.ttf"});
    installed() = QFontDatabase::families();
    // A face resolved before may have a nearer stand-in now.
    resolvedFaces().clear();
#endif
}

QString installedFaceFor(const QString& family) { return installedFacesFor(family).constFirst(); }

QFont fontFor(const QString& family, int pixelHeight)
{
    QFont font;
    font.setFamilies(installedFacesFor(family));
    font.setPixelSize(pixelHeight);
    font.setStyleHint(standInsFor(family).hint);
    // A font named by the layout is whole: it takes no width, weight or style
    // from the font of the window it sits in.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QFont systemFontOf(const char* className)
{
    QFont font = QApplication::font(className);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace toolkit

// Measures the texts whose boxes are sized by their font in each candidate
// stand-in face, at the character height of the layout, and checks that each
// face has a glyph of its own for every character the texts in that face use.
//   font-widths [--wine-tahoma FILE]
// Prints one table per layout face: face, text, width laid out, width measured.
// Where the layout gives no width, the row shows the room the text has ("<= N")
// or, for Tahoma, the width of Wine's Tahoma, which has Tahoma's widths.
#include "conversion/core/MeasureTables.h"
#include "reference/texts/PageTexts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QTextStream>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// Shared by the printing functions and main, which flushes it at the end.
QTextStream out(stdout);

// The kind decides how a row is printed, what its width is compared with and whether it counts
// towards the mean error.
enum class Kind {
    Width,   // the layout gives the label's width
    Room,    // the text has this much room before something else begins
    Wrapped, // a fixed-width label: lines at that width, as laid out
};

// One text to measure. The meaning of size depends on kind, so the two have to be set together.
struct Sized {
    QString what;
    // Character height in pixels, as given to QFont::setPixelSize.
    int pixels;
    QString text;
    Kind kind;
    int size;      // width laid out, room, or wrapping width
    int lines = 0; // lines laid out, for wrapped labels
};

// One face of the layout with the faces that might replace it. The coverage text is kept apart
// from the measured texts because it also takes in pages whose widths are not checked.
struct LayoutFace {
    QString name;
    QStringList candidates;
    std::vector<Sized> texts;
    QString coverage; // every text the windows show in this face
};

// A string view need not end in a zero, so its length is passed along.
QString fromCore(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

// Runs the lines together without separators: the result serves only as a set of characters, not
// as text to show.
QString joined(std::initializer_list<starodavki::pages::PageLines> pages)
{
    QString all;
    for (const auto& page : pages)
        for (std::u16string_view line : page)
            all += fromCore(line);
    return all;
}

QStringList radioNames(const starodavki::MeasureTable& table)
{
    QStringList names;
    for (std::size_t k = 0; k < table.size(); ++k)
        names.append(fromCore(table.radioName(k)));
    return names;
}

// Takes both forms of each name, since a letter may occur in one and not in the other.
QString allNames(const starodavki::MeasureTable& table)
{
    QString all;
    for (std::size_t k = 0; k < table.size(); ++k)
        all += fromCore(table.listName(k)) + fromCore(table.radioName(k));
    return all;
}

QFont faceAt(const QString& face, int pixels)
{
    QFont font(face);
    // A height in pixels keeps the results independent of the screen's resolution, which a point
    // size would not.
    font.setPixelSize(pixels);
    return font;
}

// A label as the program sizes it: to its text, or wrapped at a fixed width.
QSize labelSize(const QFont& font, const QString& text, std::optional<int> wrapWidth = std::nullopt)
{
    // A real label is measured, not the bare text, so that whatever the label and the style add is
    // included.
    QLabel label(text);
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    if (!wrapWidth) {
        label.adjustSize();
        return label.size();
    }
    label.setWordWrap(true);
    // The width is handed back as given; only the height is worked out.
    return {*wrapWidth, label.heightForWidth(*wrapWidth)};
}

QString missingCharacters(const QString& face, const QString& text)
{
    // Any size would do, since the set of glyphs does not depend on it.
    const QRawFont raw = QRawFont::fromFont(faceAt(face, 11), QFontDatabase::Cyrillic);
    // Qt quietly gives another family when the wanted one is absent. Without this comparison the
    // check would report on the glyphs of that other face.
    if (!raw.isValid() || raw.familyName().compare(face, Qt::CaseInsensitive) != 0)
        return QStringLiteral("(face not installed)");
    QSet<char32_t> seen;
    QString missing;
    // Works on whole code points, so a character stored as two UTF-16 units is looked up once and
    // not as two halves.
    for (char32_t c : text.toUcs4()) {
        // Skips spaces, control characters and repeats: for "аба " only а and б are looked up.
        if (c <= 0x20 || seen.contains(c))
            continue;
        seen.insert(c);
        // Asks this face alone. Text drawn through QFont would borrow a missing glyph from another
        // face and hide the gap.
        if (!raw.supportsCharacter(c))
            missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

// Where the program's radio items begin their text (as classic ones do), and
// how far before its column's end an item's text is cut off.
constexpr int radioTextLeft = 17;
constexpr int radioGapBeforeNextColumn = 3;

QString laidOut(const Sized& sized, std::optional<int> reference)
{
    switch (sized.kind) {
    case Kind::Width:
        return QString::number(sized.size);
    case Kind::Room:
        // With a reference width of 150 and room for 166 the cell reads "~150 (<=166)"; without a
        // reference it reads "<=166".
        return reference ? QStringLiteral("~%1 (<=%2)").arg(*reference).arg(sized.size)
                         : QStringLiteral("<=%1").arg(sized.size);
    case Kind::Wrapped:
        return QStringLiteral("%1 lines at %2").arg(sized.lines).arg(sized.size);
    }
    // Not reached by the three kinds above; it gives the function a value on every path.
    return {};
}

QString measured(const QFont& font, const Sized& sized)
{
    if (sized.kind != Kind::Wrapped) {
        const QSize size = labelSize(font, sized.text);
        return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    }
    const QSize size = labelSize(font, sized.text, sized.size);
    // The number of lines is inferred from the height. With a line spacing of 15 a label 46 high
    // gives 3.07, which rounds to 3, so a few extra pixels do no harm.
    const int lines = int(std::lround(double(size.height()) / QFontMetrics(font).lineSpacing()));
    return QStringLiteral("%1 lines, %2 high").arg(lines).arg(size.height());
}

// Prints a row for each pair of candidate and text, then a summary line for the candidate. An
// empty reference means that there is no face to take missing widths from.
void printFace(const LayoutFace& layout, const QString& reference)
{
    out << "\n== " << layout.name << " ==\n";
    // Negative field widths align to the left. The rows below use the same widths, so heading and
    // columns line up.
    out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
               .arg(QStringLiteral("face"), -22)
               .arg(QStringLiteral("text"), -34)
               .arg(QStringLiteral("px"), 3)
               .arg(QStringLiteral("laid out"), -18)
               .arg(QStringLiteral("measured"));
    for (const QString& face : layout.candidates) {
        // Starts afresh for each candidate, so the means can be compared between faces.
        double widthError = 0;
        int widthRows = 0;
        for (const Sized& sized : layout.texts) {
            std::optional<int> referenceWidth;
            // Rows of kind Width have a target of their own and wrapped rows are judged by lines,
            // so only Room rows need the reference.
            if (!reference.isEmpty() && sized.kind == Kind::Room)
                referenceWidth = labelSize(faceAt(reference, sized.pixels), sized.text).width();
            const QFont font = faceAt(face, sized.pixels);
            QString row = measured(font, sized);
            // The unwrapped width. For wrapped rows it is computed but takes no part in what
            // follows.
            const int width = labelSize(font, sized.text).width();
            if (sized.kind == Kind::Width || referenceWidth) {
                // The layout's own width comes first; the reference is read only where it was
                // measured just above.
                const int target = sized.kind == Kind::Width ? sized.size : *referenceWidth;
                // A minus sign comes with the number, a plus has to be added: 370 against 362
                // gives "(+8)", 355 gives "(-7)".
                row += QStringLiteral(" (%1%2)").arg(width >= target ? "+" : "").arg(width - target);
                // Absolute values, so that a text too wide and one too narrow do not cancel out in
                // the mean.
                widthError += std::abs(width - target);
                ++widthRows;
            }
            // Compared with the room even where a reference exists. A text that fills the room
            // exactly still fits.
            if (sized.kind == Kind::Room && width > sized.size)
                row += QStringLiteral(" TOO WIDE");
            out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                       .arg(face, -22)
                       .arg(sized.what.left(34), -34)
                       .arg(sized.pixels, 3)
                       .arg(laidOut(sized, referenceWidth), -18)
                       .arg(row);
        }
        // Done once per face over all its texts, since coverage does not change with size.
        const QString missing = missingCharacters(face, layout.coverage);
        // The mean of errors 8 and 3 is 5.5. With no row to compare, as for Georgia, the division
        // is skipped and the line says 0.0 over 0 rows.
        out << QStringLiteral("%1 | mean |error| %2 px over %3 rows; missing glyphs: %4\n")
                   .arg(face, -22)
                   .arg(widthRows ? widthError / widthRows : 0.0, 0, 'f', 1)
                   .arg(widthRows)
                   .arg(missing.isEmpty() ? QStringLiteral("none") : missing);
    }
}

// Radio items wider than their column are clipped; count them per face.
void printRadioFit(const QStringList& faces)
{
    // Refers to the table without copying it; the groups live only as long as this call.
    struct Group {
        const char* what;
        const starodavki::MeasureTable& table;
        int columns;
    };
    const Group groups[] = {{"small span, 3 columns", starodavki::SmallSpanMeasures, 3},
                            {"large span, 2 columns", starodavki::LargeSpanMeasures, 2},
                            {"volume, 3 columns", starodavki::VolumeMeasures, 3}};
    out << "\n== radio items (Tahoma 11 px): items whose text runs past its column ==\n";
    for (const QString& face : faces) {
        // Bare text advance is used here, because the space taken by the radio mark is already
        // subtracted from the room.
        const QFontMetrics metrics(faceAt(face, 11));
        QStringList rows;
        for (const Group& group : groups) {
            // Whole-number division: three columns give 295 / 3 = 98, less 17 and 3, so 78 pixels;
            // two columns give 147 - 20 = 127.
            const int room = (305 - 10) / group.columns - radioTextLeft - radioGapBeforeNextColumn;
            QStringList over;
            for (const QString& name : radioNames(group.table))
                if (metrics.horizontalAdvance(name) > room)
                    over.append(QStringLiteral("%1 %2").arg(name).arg(metrics.horizontalAdvance(name) - room));
            // The number after each name in the list is how many pixels it runs over.
            rows.append(QStringLiteral("%1 (room %2): %3").arg(QLatin1String(group.what)).arg(room)
                            .arg(over.isEmpty() ? QStringLiteral("none") : over.join(QStringLiteral(", "))));
        }
        out << QStringLiteral("%1 | %2\n").arg(face, -22).arg(rows.join(QStringLiteral("; ")));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any font is looked up or label made. It also takes Qt's own options, such
    // as the platform, from the command line.
    QApplication application(argc, argv);
    QString reference;
    const QStringList arguments = QApplication::arguments();
    const qsizetype wineAt = arguments.indexOf(QStringLiteral("--wine-tahoma"));
    // Index 0 is the program and -1 means not given; the second test makes sure that a file name
    // follows the option.
    if (wineAt > 0 && wineAt + 1 < arguments.size()) {
        // A file that cannot be loaded gives -1. The reference then stays empty and the run goes
        // on without it, as if the option had not been given.
        const int id = QFontDatabase::addApplicationFont(arguments.at(wineAt + 1));
        if (id >= 0)
            reference = QFontDatabase::applicationFontFamilies(id).value(0);
    }

    using namespace starodavki;
    // Kept in a variable because it is both measured and added to the coverage text.
    const QString slogan = QStringLiteral("Переводчикъ въ западный порядокъ меръ и обратно");
    // The figures repeat the windows' layout and have to follow it: the banner's room is the
    // band's 633 less its x of 91, so 542, and the wrap widths 386, 284 and 227 are those of the
    // about and contact windows. The contact line is measured with the address written here; a
    // longer one may wrap differently.
    LayoutFace lucida{
        QStringLiteral("Lucida Sans Unicode"),
        {QStringLiteral("DejaVu Sans"), QStringLiteral("PT Sans"), QStringLiteral("PT Sans Caption"),
         QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Open Sans"),
         QStringLiteral("FreeSans"), QStringLiteral("Cantarell"), QStringLiteral("Inter")},
        {
            {QStringLiteral("headline Пядевыя меры длины и разстоянiя"), 21,
             QStringLiteral("Пядевыя меры длины и разстоянiя"), Kind::Width, 362},
            {QStringLiteral("headline Меры времени"), 21, QStringLiteral("Меры времени"), Kind::Width, 154},
            {QStringLiteral("headline Меры объема"), 21, QStringLiteral("Меры объема"), Kind::Width, 142},
            {QStringLiteral("headline Меры веса"), 21, QStringLiteral("Меры веса"), Kind::Width, 111},
            {QStringLiteral("headline Древнерусская азбука"), 21, QStringLiteral("Древнерусская азбука"),
             Kind::Width, 233},
            {QStringLiteral("banner Стародавки (x 91 of 633)"), 47, QStringLiteral("Стародавки"), Kind::Room,
             633 - 91},
            {QStringLiteral("slogan (x 66 of 633)"), 20, slogan, Kind::Room, 633 - 66},
            {QStringLiteral("about Label1"), 13,
             QStringLiteral("Стародавки - вычислительный переводчикъ современныхъ меръ длины, веса, объема, "
                            "времени на старыя древнiя русскiя и наоборотъ. "),
             Kind::Wrapped, 386, 3},
            {QStringLiteral("about Label3"), 13,
             QStringLiteral("Въ настоящее время переводчикъ находится въ положенiи разработки, прошу Васъ "
                            "проявить свое терпенiе и ожиданiе новыхъ выпусковъ переводчика."),
             Kind::Wrapped, 386, 3},
            {QStringLiteral("contact Label1"), 13,
             QStringLiteral("Письмо разработчику Вы можете отправити по почте staro@example.org"), Kind::Wrapped,
             284, 2},
            {QStringLiteral("contact Label3"), 13,
             QStringLiteral("Буду вельми радъ получити любыя замечанiя да пожеланiя по работе даннаго "
                            "переводчика."),
             Kind::Wrapped, 227, 3},
        },
        joined({pages::spanMeasures(), pages::volumeMeasures(), pages::weightNotes(), pages::timeMeasures()}) +
            slogan + QStringLiteral("Пядевыя меры длины и разстоянiя Древнерусская азбука Деньги русскiя Другiя")};

    // The two headings differ in the last word alone, centimetres or kilometres, but each needs
    // its own width.
    const QString upperSmall = QStringLiteral("Тутъ Вы можете перевести наши стародавки въ западные сантиметры.");
    const QString upperLarge = QStringLiteral("Тутъ Вы можете перевести наши стародавки въ западные километры.");
    const QString lower = QStringLiteral("Тутъ Вы можете вычислять количества меръ относительно другъ друга.");
    const QString instruction = QStringLiteral(
        "Выбирайте изходную меру и ея количество, а затемъ нажимайте кнопку переводъ для вычисленiя ея количества "
        "въ мере на выходе.");
    QStringList tahomaFaces;
    // Put first among the candidates, the reference is compared with itself, so its rows should
    // show +0 and serve as a check on the method.
    if (!reference.isEmpty())
        tahomaFaces.append(reference);
    tahomaFaces += {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"), QStringLiteral("PT Sans"),
                    QStringLiteral("PT Sans Narrow"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Noto Sans"),
                    QStringLiteral("Open Sans"), QStringLiteral("FreeSans")};
    // No row here has a width from the layout, so errors are counted only when a reference is
    // loaded. Most rooms are distances between neighbours, such as 182 - 16 = 166 up to the next
    // heading; the buttons allow their width less 8, and the radio items use the 78 pixels that
    // printRadioFit works out for three columns.
    LayoutFace tahoma{
        QStringLiteral("Tahoma"),
        tahomaFaces,
        {
            {QStringLiteral("upper heading, cm (in the frame)"), 13, upperSmall, Kind::Room, 510 - 16},
            {QStringLiteral("upper heading, km (in the frame)"), 13, upperLarge, Kind::Room, 510 - 16},
            {QStringLiteral("lower heading"), 13, lower, Kind::Room, 628 - 16},
            {QStringLiteral("Древнерусская мера (to next)"), 13, QStringLiteral("Древнерусская мера"), Kind::Room,
             182 - 16},
            {QStringLiteral("Количество (to next)"), 13, QStringLiteral("Количество"), Kind::Room, 369 - 182},
            {QStringLiteral("Миллилитры"), 13, QStringLiteral("Миллилитры"), Kind::Room, 510 - 369},
            {QStringLiteral("instruction (622 x 36)"), 13, instruction, Kind::Wrapped, 622, 2},
            {QStringLiteral("source caption"), 11, QStringLiteral("Стародавки - исходная мера"), Kind::Room,
             305 - 16},
            {QStringLiteral("tab Небольшiя пядевыя меры"), 11, QStringLiteral("Небольшiя пядевыя меры"),
             Kind::Room, 300},
            {QStringLiteral("tab Меры сыпучихъ телъ"), 11, QStringLiteral("Меры сыпучихъ телъ"), Kind::Room, 300},
            {QStringLiteral("button Очистить все (91)"), 11, QStringLiteral("Очистить все"), Kind::Room, 91 - 8},
            {QStringLiteral("button Переводъ (80)"), 13, QStringLiteral("Переводъ"), Kind::Room, 80 - 8},
            {QStringLiteral("radio Средняя чарочка"), 11, QStringLiteral("Средняя чарочка"), Kind::Room,
             (305 - 10) / 3 - radioTextLeft - radioGapBeforeNextColumn},
            {QStringLiteral("radio Большая ложка"), 11, QStringLiteral("Большая ложка"), Kind::Room,
             (305 - 10) / 3 - radioTextLeft - radioGapBeforeNextColumn},
        },
        joined({pages::weightList(), pages::timeMeasuresTabbed(), pages::money(), pages::otherLength(),
                pages::otherLiquids(), pages::otherDryGoods(), pages::otherCubic(), pages::otherApothecary()}) +
            allNames(SmallSpanMeasures) + allNames(LargeSpanMeasures) + allNames(VolumeMeasures) + upperSmall +
            upperLarge + lower + instruction + QStringLiteral("Небольшiя Большiя Аптекарскiй Деньги русскiя")};

    // The one text in this face is the contact window's button, so coverage needs no more than its
    // letters.
    LayoutFace georgia{QStringLiteral("Georgia"),
                       {QStringLiteral("DejaVu Serif"), QStringLiteral("PT Serif"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Noto Serif"), QStringLiteral("FreeSerif"), QStringLiteral("Charis SIL")},
                       {{QStringLiteral("button Написать (75)"), 11, QStringLiteral("Написать"), Kind::Room, 75 - 8}},
                       QStringLiteral("Написать")};

    // Both can change the measured sizes, so they are printed for comparing one run with another.
    out << "platform " << QGuiApplication::platformName() << ", style " << application.style()->name() << "\n";
    if (reference.isEmpty())
        out << "Wine's Tahoma not loaded: Tahoma rows show the room only\n";
    printFace(lucida, {});
    // Only this table gets the reference; the other two are printed with an empty one.
    printFace(tahoma, reference);
    printFace(georgia, {});
    // Uses the same list, so the reference face, when loaded, appears here too.
    printRadioFit(tahomaFaces);
    out.flush();
    // The exit code does not reflect the findings: texts marked TOO WIDE and missing glyphs have
    // to be read from the tables.
    return 0;
}

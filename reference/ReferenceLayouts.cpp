/*
 * Builds and places the controls of the reference windows and returns plain pointers to them. The
 * three window builders first set the window's background and font, then add the controls. Widgets
 * created here end up with a Qt parent that deletes them, so a caller must not. Pages of text pass
 * through newPageTextBox, which sets up the box and fills it with showPageText. In a tabbed window
 * buildPageControl has to run first, since addTabPage appends to the control it returns.
 */
#include "reference/ReferenceLayouts.h"

#include "toolkit/Fonts.h"
#include "toolkit/ImageBox.h"
#include "toolkit/PageControl.h"
#include "toolkit/SoftBevel.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace starodavki {

namespace {

// Headlines use this face in the picture layout too, although that window's own font is
// kTabbedFace.
const QString kDialogFace = QStringLiteral("Lucida Sans Unicode");
const QString kTabbedFace = QStringLiteral("Tahoma");
constexpr int kTextHeight = 11;
constexpr int kHeadlineHeight = 21;
constexpr int kHeadlineTop = 8;
constexpr int kDialogTextTop = 39;
constexpr int kBevelEdgeWidth = 3;

QLabel* addHeadline(toolkit::Form& form, const QString& text, int left)
{
    auto* label = new QLabel(text, &form);
    label->setObjectName(QStringLiteral("Label1"));
    // Without this Qt guesses the format, and a headline that looks like markup would be shown as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(toolkit::fontFor(kDialogFace, kHeadlineHeight));
    // The size follows from the font, so the font must be set first or the larger headline could
    // be cut off.
    label->adjustSize();
    label->move(left, kHeadlineTop);
    return label;
}

QTextEdit* newPageTextBox(QWidget& parent, int number, const QString& face, pages::PageLines lines,
                          Scrolling scrolling)
{
    auto* box = new QTextEdit(&parent);
    box->setObjectName(QStringLiteral("RichEdit%1").arg(number));
    box->setFont(toolkit::fontFor(face, kTextHeight));
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setAcceptRichText(false);
    // The Tab key leaves the box, as in the other text boxes of the program,
    // rather than typing a tab into the page.
    box->setTabChangesFocus(true);
    // Lines wrap at the box's edge, which is why the horizontal bar can stay off.
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With Scrolling::None the bar stays hidden even if the text is taller than the box.
    box->setVerticalScrollBarPolicy(scrolling == Scrolling::VerticalAsNeeded ? Qt::ScrollBarAsNeeded
                                                                             : Qt::ScrollBarAlwaysOff);
    // Tab stops every half inch, as text boxes usually place them.
    box->setTabStopDistance(box->logicalDpiX() / 2.0);
    showPageText(*box, lines);
    return box;
}

} // namespace

void showPageText(QTextEdit& box, pages::PageLines lines)
{
    QStringList paragraphs;
    paragraphs.reserve(qsizetype(lines.size()));
    for (const std::u16string_view line : lines)
        paragraphs.append(QStringView(line.data(), qsizetype(line.size())).toString());
    // Each line break starts a paragraph: the lines "a", "" and "b" join with two breaks in a row
    // and give three paragraphs.
    box.setPlainText(paragraphs.join(QLatin1Char('\n')));
}

ReferenceDialogControls buildReferenceDialog(toolkit::Form& form, const QString& headline, int headlineLeft,
                                             pages::PageLines lines, Bevel bevel)
{
    toolkit::fillBackground(form, QPalette::Base);
    form.setFont(toolkit::fontFor(kDialogFace, kTextHeight));
    QLabel* label = addHeadline(form, headline, headlineLeft);
    QTextEdit* text = newPageTextBox(form, 1, kDialogFace, lines, Scrolling::VerticalAsNeeded);
    // A reader of the screen names the page by the window it fills.
    text->setAccessibleName(form.windowTitle());
    // The text takes what the headline leaves: in a form 443 high it starts at 39 and is 404 high.
    // The geometry is set once, with no layout to make it follow a later resize.
    text->setGeometry(0, kDialogTextTop, form.width(), form.height() - kDialogTextTop);
    if (bevel == Bevel::Soft)
        toolkit::addSoftBevel(*text, kBevelEdgeWidth);
    return {label, text};
}

QTabWidget* buildPageControl(toolkit::Form& form, QPalette::ColorRole background)
{
    toolkit::fillBackground(form, background);
    form.setFont(toolkit::fontFor(kTabbedFace, kTextHeight));
    return toolkit::addPageControl(form);
}

TabPage addTabPage(QTabWidget& pageControl, int sheetNumber, const QString& caption, int textNumber,
                   pages::PageLines lines, Scrolling scrolling)
{
    // Created without a parent; addTab below hands it to the tab control, which then owns it and
    // the text inside.
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(sheetNumber));
    QTextEdit* text = newPageTextBox(*sheet, textNumber, kTabbedFace, lines, scrolling);
    text->setAccessibleName(caption);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    pageControl.addTab(sheet, caption);
    return {sheet, text};
}

PictureReferenceControls buildPictureReference(toolkit::Form& form, const QString& headline, int headlineLeft,
                                               const QString& picture, QRect pictureBox)
{
    toolkit::fillBackground(form, QPalette::Base);
    form.setFont(toolkit::fontFor(kTabbedFace, kTextHeight));
    QLabel* label = addHeadline(form, headline, headlineLeft);
    auto* image = new toolkit::ImageBox(QStringLiteral("Image1"), picture, &form);
    image->setGeometry(pictureBox);
    image->setAccessibleName(headline);
    return {label, image};
}

} // namespace starodavki

#pragma once

#include "reference/texts/PageTexts.h"
#include "toolkit/Form.h"
#include "toolkit/ImageBox.h"

#include <QPalette>
#include <QRect>
#include <QString>

class QLabel;
class QTabWidget;
class QTextEdit;
class QWidget;

// The three layouts the reference windows repeat: a fixed dialog with a headline
// over a page of text, a sizeable window of tabbed pages, and a headline over a
// picture. Each function builds the controls into the given window and hands
// them back for the window to keep under its own names.
namespace starodavki {

enum class Bevel { None, Soft };
enum class Scrolling { VerticalAsNeeded, None };

struct ReferenceDialogControls {
    QLabel* headline;
    QTextEdit* text;
};

ReferenceDialogControls buildReferenceDialog(toolkit::Form& form, const QString& headline, int headlineLeft,
                                             pages::PageLines lines, Bevel bevel);

// A tab control that fills the window and follows its size.
QTabWidget* buildPageControl(toolkit::Form& form, QPalette::ColorRole background);

struct TabPage {
    QWidget* sheet;
    QTextEdit* text;
};

// Appends TabSheet<sheetNumber> holding RichEdit<textNumber>, which fills the page.
TabPage addTabPage(QTabWidget& pageControl, int sheetNumber, const QString& caption, int textNumber,
                   pages::PageLines lines, Scrolling scrolling);

struct PictureReferenceControls {
    QLabel* headline;
    toolkit::ImageBox* picture;
};

// The picture is drawn at its natural size from the box's top-left corner,
// clipped to the box, which keeps its place whatever the window's size.
PictureReferenceControls buildPictureReference(toolkit::Form& form, const QString& headline, int headlineLeft,
                                               const QString& picture, QRect pictureBox);

// One paragraph per line, an empty line an empty paragraph, nothing formatted.
void showPageText(QTextEdit& box, pages::PageLines lines);

} // namespace starodavki

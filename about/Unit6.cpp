/*
 * Builds the window that tells what the program is and on what terms it comes. All the work is
 * done in the constructor: a picture button on top and three wrapped texts below it, at fixed
 * places in a 435 by 314 client area. No signal is connected here, so the window has no behaviour
 * beyond that of its toolkit::Form base.
 */
#include "about/Unit6.h"

#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/PictureButton.h"

#include <QLabel>

namespace starodavki {

// Set when the windows are created; the main window's N4Click goes through it.
TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm()
    : toolkit::Form(QStringLiteral("AboutForm"), QStringLiteral("О переводчике"), QSize(435, 314), toolkit::Frame::Dialog)
{
    toolkit::fillBackground(*this, QPalette::Base);
    setFont(toolkit::fontFor(QStringLiteral("Lucida Sans Unicode"), 11));

    // The same picture as on the main window's length button; pressing it does nothing.
    BitBtn1 = new toolkit::PictureButton(QStringLiteral("BitBtn1"), QStringLiteral(":/pictures/glyph1.bmp"), this);
    BitBtn1->setGeometry(176, 8, 75, 74);
    // It has no caption; a reader of the screen names it by the program it stands for.
    BitBtn1->setAccessibleName(QStringLiteral("Стародавки"));

    const QFont textFont = toolkit::fontFor(QStringLiteral("Lucida Sans Unicode"), 13);
    Label1 = toolkit::wrappedLabel(QStringLiteral("Label1"),
                                   QStringLiteral("Стародавки - вычислительный переводчикъ современныхъ меръ длины, "
                                                  "веса, объема, времени на старыя древнiя русскiя и наоборотъ. "),
                                   QRect(24, 88, 386, 72), textFont, this);
    // Label1's box runs from 88 to 160 and this one starts at 142, so they overlap by 18 pixels. A
    // longer text or a larger font in either needs a look at both.
    Label2 = toolkit::wrappedLabel(QStringLiteral("Label2"),
                                   QStringLiteral("Переводчикъ распространяется безплатно \"какъ есть\", и вся "
                                                  "ответственность за его изпользованiе лежитъ на одномъ лишь "
                                                  "пользователе. "),
                                   QRect(24, 142, 386, 51), textFont, this);
    Label3 = toolkit::wrappedLabel(QStringLiteral("Label3"),
                                   QStringLiteral("Въ настоящее время переводчикъ находится въ положенiи разработки, "
                                                  "прошу Васъ проявить свое терпенiе и ожиданiе новыхъ выпусковъ "
                                                  "переводчика."),
                                   QRect(24, 199, 386, 54), textFont, this);

    BitBtn1->setFocus();
}

} // namespace starodavki

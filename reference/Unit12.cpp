/*
 * Builds the alphabet window: the constructor names and sizes the form, lets buildPictureReference
 * place a headline over a picture in it, and keeps the two controls handed back as Label1 and
 * Image1.
 */
#include "reference/Unit12.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

TBukvitsaForm* BukvitsaForm = nullptr;

TBukvitsaForm::TBukvitsaForm()
    : toolkit::Form(QStringLiteral("BukvitsaForm"), QStringLiteral("Древнерусская азбука"), QSize(633, 509), toolkit::Frame::Sizeable)
{
    // The picture box covers x 72 to 568 and y 40 to 500, inside the form's 633 by 509.
    const auto controls = buildPictureReference(*this, QStringLiteral("Древнерусская азбука"), 200,
                                                QStringLiteral(":/pictures/alphabet.jpg"), QRect(72, 40, 497, 461));
    Label1 = controls.headline;
    Image1 = controls.picture;
    Image1->setAccessibleDescription(QStringLiteral(
        "Таблица изъ 49 клетокъ, семь строкъ по семи: въ каждой клетке буква древнерусской азбуки и подъ нею ея "
        "имя, отъ Азъ до Ижа"));
    // The window's one control: a reader reaches it by Tab and hears the description.
    Image1->setFocusPolicy(Qt::TabFocus);
}

} // namespace starodavki

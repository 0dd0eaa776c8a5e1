#include "reference/Unit12.h"

#include "reference/ReferenceLayouts.h"
#include "toolkit/access/SpokenForm.h"

namespace starodavki {

TBukvitsaForm* BukvitsaForm = nullptr;

TBukvitsaForm::TBukvitsaForm()
    : toolkit::Form(QStringLiteral("BukvitsaForm"), QStringLiteral("Древнерусская азбука"), QSize(633, 509), toolkit::Frame::Sizeable)
{
    const auto controls = buildPictureReference(*this, QStringLiteral("Древнерусская азбука"), 200,
                                                QStringLiteral(":/pictures/alphabet.jpg"), QRect(72, 40, 497, 461));
    Label1 = controls.headline;
    Image1 = controls.picture;
    Image1->setAccessibleDescription(QStringLiteral(
        "Таблица изъ 49 клетокъ, семь строкъ по семи: въ каждой клетке буква древнерусской азбуки и подъ нею ея "
        "имя, отъ Азъ до Ижа"));
    // Whoever reads about the old alphabet wants its letters.
    toolkit::keepWrittenDescription(*Image1);
}

} // namespace starodavki

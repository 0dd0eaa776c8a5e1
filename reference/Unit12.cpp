#include "Unit12.h"

namespace starodavki {

TBukvitsaForm* BukvitsaForm = nullptr;

TBukvitsaForm::TBukvitsaForm()
    : toolkit::Form(QStringLiteral("BukvitsaForm"), QStringLiteral("Древнерусская азбука"), QSize(633, 509), toolkit::Frame::Sizeable)
{
}

} // namespace starodavki

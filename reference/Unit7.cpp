#include "Unit7.h"

namespace starodavki {

TTabVremyaForm* TabVremyaForm = nullptr;

TTabVremyaForm::TTabVremyaForm()
    : toolkit::Form(QStringLiteral("TabVremyaForm"), QStringLiteral("Меры времени"), QSize(635, 443), toolkit::Frame::Dialog)
{
}

} // namespace starodavki

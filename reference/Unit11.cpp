#include "Unit11.h"

namespace starodavki {

TTabVesForm* TabVesForm = nullptr;

TTabVesForm::TTabVesForm()
    : toolkit::Form(QStringLiteral("TabVesForm"), QStringLiteral("Меры веса"), QSize(635, 443), toolkit::Frame::Dialog)
{
}

} // namespace starodavki

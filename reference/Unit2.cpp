#include "Unit2.h"

namespace starodavki {

TTabMeraForm* TabMeraForm = nullptr;

TTabMeraForm::TTabMeraForm()
    : toolkit::Form(QStringLiteral("TabMeraForm"), QStringLiteral("Пядевыя меры"), QSize(635, 443), toolkit::Frame::Dialog)
{
}

} // namespace starodavki

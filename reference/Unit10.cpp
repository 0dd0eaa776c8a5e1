#include "Unit10.h"

namespace starodavki {

TTabObjemForm* TabObjemForm = nullptr;

TTabObjemForm::TTabObjemForm()
    : toolkit::Form(QStringLiteral("TabObjemForm"), QStringLiteral("Меры объема"), QSize(635, 443), toolkit::Frame::Dialog)
{
}

} // namespace starodavki

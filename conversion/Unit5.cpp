#include "Unit5.h"

namespace starodavki {

TObjemForm* ObjemForm = nullptr;

TObjemForm::TObjemForm()
    : toolkit::Form(QStringLiteral("ObjemForm"), QStringLiteral("Меры объема"), QSize(633, 436), toolkit::Frame::Sizeable)
{
}

} // namespace starodavki

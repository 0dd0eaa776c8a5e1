#include "Unit9.h"

namespace starodavki {

TDengaForm* DengaForm = nullptr;

TDengaForm::TDengaForm()
    : toolkit::Form(QStringLiteral("DengaForm"), QStringLiteral("Деньги русскiя"), QSize(633, 441), toolkit::Frame::Sizeable)
{
}

} // namespace starodavki

#include "Unit4.h"

namespace starodavki {

TVremyaForm* VremyaForm = nullptr;

TVremyaForm::TVremyaForm()
    : toolkit::Form(QStringLiteral("VremyaForm"), QStringLiteral("Меры времени"), QSize(633, 441), toolkit::Frame::Sizeable)
{
}

} // namespace starodavki

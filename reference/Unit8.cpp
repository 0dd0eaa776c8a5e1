#include "Unit8.h"

namespace starodavki {

TVesForm* VesForm = nullptr;

TVesForm::TVesForm()
    : toolkit::Form(QStringLiteral("VesForm"), QStringLiteral("Меры веса"), QSize(633, 441), toolkit::Frame::Sizeable)
{
}

} // namespace starodavki

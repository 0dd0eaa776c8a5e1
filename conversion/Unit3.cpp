#include "Unit3.h"

namespace starodavki {

TDlinaForm* DlinaForm = nullptr;

TDlinaForm::TDlinaForm()
    : toolkit::Form(QStringLiteral("DlinaForm"), QStringLiteral("Пядевые меры"), QSize(636, 436), toolkit::Frame::Sizeable)
{
}

} // namespace starodavki

#include "Unit1.h"

namespace starodavki {

TEmailForm* EmailForm = nullptr;

TEmailForm::TEmailForm()
    : toolkit::Form(QStringLiteral("EmailForm"), QStringLiteral("Письмо разработчику"), QSize(433, 207), toolkit::Frame::Dialog)
{
}

} // namespace starodavki

#include "Unit6.h"

namespace starodavki {

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm()
    : toolkit::Form(QStringLiteral("AboutForm"), QStringLiteral("О переводчике"), QSize(435, 314), toolkit::Frame::Dialog)
{
}

} // namespace starodavki

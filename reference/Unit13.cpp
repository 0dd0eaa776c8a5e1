#include "Unit13.h"

namespace starodavki {

TDrugieMeryForm* DrugieMeryForm = nullptr;

TDrugieMeryForm::TDrugieMeryForm()
    : toolkit::Form(QStringLiteral("DrugieMeryForm"), QStringLiteral("Другiя меры"), QSize(633, 441), toolkit::Frame::Sizeable)
{
}

} // namespace starodavki

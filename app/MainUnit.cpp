#include "MainUnit.h"

namespace starodavki {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Стародавки 2.0"));
}

} // namespace starodavki

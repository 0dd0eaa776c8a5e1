#pragma once

#include "Form.h"

class QLabel;

namespace starodavki {

class TBukvitsaForm : public toolkit::Form {
    Q_OBJECT
public:
    TBukvitsaForm();

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
};

extern TBukvitsaForm* BukvitsaForm;

} // namespace starodavki

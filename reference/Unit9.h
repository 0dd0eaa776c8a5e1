#pragma once

#include "Form.h"

namespace starodavki {

class TDengaForm : public toolkit::Form {
    Q_OBJECT
public:
    TDengaForm();
};

extern TDengaForm* DengaForm;

} // namespace starodavki

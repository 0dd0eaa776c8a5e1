#pragma once

#include "Form.h"

namespace starodavki {

class TDlinaForm : public toolkit::Form {
    Q_OBJECT
public:
    TDlinaForm();
};

extern TDlinaForm* DlinaForm;

} // namespace starodavki

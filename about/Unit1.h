#pragma once

#include "Form.h"

namespace starodavki {

class TEmailForm : public toolkit::Form {
    Q_OBJECT
public:
    TEmailForm();
};

extern TEmailForm* EmailForm;

} // namespace starodavki

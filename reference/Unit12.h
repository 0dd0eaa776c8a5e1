#pragma once

#include "Form.h"

namespace starodavki {

class TBukvitsaForm : public toolkit::Form {
    Q_OBJECT
public:
    TBukvitsaForm();
};

extern TBukvitsaForm* BukvitsaForm;

} // namespace starodavki

#pragma once

#include "Form.h"

namespace starodavki {

class TTabObjemForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabObjemForm();
};

extern TTabObjemForm* TabObjemForm;

} // namespace starodavki

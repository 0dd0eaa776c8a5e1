#pragma once

#include "Form.h"

namespace starodavki {

class TVesForm : public toolkit::Form {
    Q_OBJECT
public:
    TVesForm();
};

extern TVesForm* VesForm;

} // namespace starodavki

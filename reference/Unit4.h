#pragma once

#include "Form.h"

namespace starodavki {

class TVremyaForm : public toolkit::Form {
    Q_OBJECT
public:
    TVremyaForm();
};

extern TVremyaForm* VremyaForm;

} // namespace starodavki

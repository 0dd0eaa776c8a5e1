#pragma once

#include "Form.h"

namespace starodavki {

class TTabVesForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabVesForm();
};

extern TTabVesForm* TabVesForm;

} // namespace starodavki

#pragma once

#include "Form.h"

namespace starodavki {

class TTabVremyaForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabVremyaForm();
};

extern TTabVremyaForm* TabVremyaForm;

} // namespace starodavki

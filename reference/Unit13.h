#pragma once

#include "Form.h"

namespace starodavki {

class TDrugieMeryForm : public toolkit::Form {
    Q_OBJECT
public:
    TDrugieMeryForm();
};

extern TDrugieMeryForm* DrugieMeryForm;

} // namespace starodavki

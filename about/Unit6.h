#pragma once

#include "Form.h"

namespace starodavki {

class TAboutForm : public toolkit::Form {
    Q_OBJECT
public:
    TAboutForm();
};

extern TAboutForm* AboutForm;

} // namespace starodavki

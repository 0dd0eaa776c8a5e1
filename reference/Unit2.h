#pragma once

#include "Form.h"

namespace starodavki {

class TTabMeraForm : public toolkit::Form {
    Q_OBJECT
public:
    TTabMeraForm();
};

extern TTabMeraForm* TabMeraForm;

} // namespace starodavki

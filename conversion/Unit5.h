#pragma once

#include "Form.h"

namespace starodavki {

class TObjemForm : public toolkit::Form {
    Q_OBJECT
public:
    TObjemForm();
};

extern TObjemForm* ObjemForm;

} // namespace starodavki

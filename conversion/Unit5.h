#pragma once

#include "toolkit/Form.h"

class QTabWidget;

namespace starodavki {

class ConversionTab;

// The volume window: measures of volume into millilitres and into one another.
class TObjemForm : public toolkit::Form {
    Q_OBJECT
public:
    TObjemForm();

private:
    void Button1Click();
    void Button3Click();
    void Button5Click();

    ConversionTab* TabSheet1;
    QTabWidget* PageControl1;
};

extern TObjemForm* ObjemForm;

} // namespace starodavki

#pragma once

#include "toolkit/Form.h"

class QTabWidget;

namespace starodavki {

class ConversionTab;

// The length window: small span measures into centimetres on the first tab,
// large span measures into kilometres on the second.
class TDlinaForm : public toolkit::Form {
    Q_OBJECT
public:
    TDlinaForm();

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    ConversionTab* TabSheet1;
    ConversionTab* TabSheet2;
    QTabWidget* PageControl1;
};

extern TDlinaForm* DlinaForm;

} // namespace starodavki

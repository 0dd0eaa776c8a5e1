/*
 * Declares a sizeable window with one tab about money, keeping pointers to its controls.
 */
#pragma once

#include "toolkit/Form.h"

class QTabWidget;
class QTextEdit;
class QWidget;

namespace starodavki {

class TDengaForm : public toolkit::Form {
    Q_OBJECT
public:
    TDengaForm();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

extern TDengaForm* DengaForm;

} // namespace starodavki
